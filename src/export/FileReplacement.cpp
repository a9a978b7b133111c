#include "export/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Every byte is checked: unbuffered, a write that stops short is repeated until it
// writes all or fails with its reason.
// Empty when every byte is written and on disk; otherwise why not.
QString writeAll(QFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return file.errorString();
        done += n;
    }
    if (::fsync(file.handle()) != 0)
        return lastSystemError();
    return {};
}

// A short name of its own: QSaveFile derives its temporary name from the target's, and
// for a target name near the file system's limit that name is too long.
QString temporaryName(const QDir& folder)
{
    return folder.filePath(
        QStringLiteral(".tolmarix-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

// The file a name stands for: a link's target, following links as far as they go, so
// that a linked script stays linked.
QString linkedPath(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

} // namespace

WriteResult replaceFile(const QString& path, const QByteArray& bytes)
{
    // The system would cut the name there and write another file.
    if (path.contains(QChar(0)))
        return WriteResult::failed(QStringLiteral("Ein Dateiname kann das Nullzeichen (U+0000) nicht enthalten."));
    const QString target = linkedPath(path);
    const QDir folder = QFileInfo(target).absoluteDir();
    if (!folder.exists())
        return WriteResult::failed(QStringLiteral("Den Ordner „%1“ gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(folder.path())));

    // A write-protected script is not replaced behind its protection.
    const QFileInfo earlier(target);
    if (earlier.exists() && !earlier.isWritable())
        return WriteResult::failed(QStringLiteral("Sie ist schreibgeschützt."));

    QFile file(temporaryName(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht anlegen (%1).").arg(file.errorString()));
    if (earlier.exists())
        file.setPermissions(earlier.permissions()); // as the earlier file had them
    const QString writeFailure = writeAll(file, bytes);
    file.close();
    if (!writeFailure.isEmpty()) {
        file.remove();
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht schreiben (%1).").arg(writeFailure));
    }
    // rename() puts the complete file in the earlier one's place in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = lastSystemError();
        file.remove();
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht unter diesem Namen ablegen (%1).").arg(why));
    }
    return WriteResult::done();
}
