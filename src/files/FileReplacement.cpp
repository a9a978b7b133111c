#include "files/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileReplacement)
};

// QSaveFile puts its temporary file beside the target under the target's name and
// ".XXXXXX": a name that leaves no room for those seven characters cannot be written.
constexpr qsizetype kTemporarySuffix = 7;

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
    // The system would cut the name there and write another file.
    if (path.contains(QChar(0)))
        return WriteResult::failed(Texts::tr("Ein Dateiname kann das Nullzeichen (U+0000) nicht enthalten."));
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return WriteResult::failed(Texts::tr("Den Ordner „%1“ gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(folder.path())));
    const long longest = ::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX);
    const qsizetype length = QFile::encodeName(target.fileName()).size();
    if (longest > 0 && length + kTemporarySuffix > longest) {
        return WriteResult::failed(Texts::tr("Der Dateiname ist zu lang: %1 Bytes, hier sind höchstens %2 "
                                             "möglich. Bitte einen kürzeren Kartennamen wählen.")
                                       .arg(length)
                                       .arg(longest - kTemporarySuffix));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::failed(Texts::tr("Sie ließ sich nicht anlegen (%1).").arg(file.errorString()));
    const QString writeFailure = writeAll(file, bytes);
    if (!writeFailure.isEmpty()) // not committed: the temporary file goes with `file`
        return WriteResult::failed(Texts::tr("Sie ließ sich nicht schreiben (%1).").arg(writeFailure));
    if (!file.commit()) {
        // All bytes are on disk, but the finished file cannot take the name.
        return WriteResult::failed(
            Texts::tr("Sie ließ sich nicht unter diesem Namen ablegen (%1).").arg(file.errorString()));
    }
    return WriteResult::done();
}
