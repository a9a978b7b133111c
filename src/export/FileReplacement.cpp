#include "export/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// QSaveFile (Qt 6.4) commits whatever reached the disk, even after a short or failed
// write, and ignores a failed sync. So every byte is checked here: unbuffered, a write
// that stops short is repeated until it writes all or fails with its reason.
// Empty when every byte is written and on disk; otherwise why not.
QString writeAll(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return file.errorString();
        done += n;
    }
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

WriteResult replaceFile(const QString& path, const QByteArray& bytes)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists())
        return WriteResult::failed(QStringLiteral("Den Ordner „%1“ gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(folder.path())));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht anlegen (%1).").arg(file.errorString()));
    const QString writeFailure = writeAll(file, bytes);
    if (!writeFailure.isEmpty()) // not committed: the temporary file goes with `file`
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht schreiben (%1).").arg(writeFailure));
    if (!file.commit()) {
        // All bytes are on disk, but the finished file cannot take the name.
        return WriteResult::failed(
            QStringLiteral("Sie ließ sich nicht unter diesem Namen ablegen (%1).").arg(file.errorString()));
    }
    return WriteResult::done();
}
