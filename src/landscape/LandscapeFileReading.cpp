/*
 * Turns a path into the file's bytes or a one-sentence German reason. It first checks that the
 * path names an existing regular file, then opens it and refuses a sequential device, then reads
 * it in 1 MB pieces. The size check before reading only turns away a file already too large; the
 * loop's own count is what bounds memory, since the file may grow while it is read.
 */
#include "landscape/LandscapeFileReading.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kNotRegular = QStringLiteral("Sie ist keine gewöhnliche Datei.");

} // namespace

LandscapeBytes readLandscapeFile(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("Es gibt sie nicht (mehr).")};
    // Checked before opening: opening a pipe waits for a writer.
    if (!info.isFile())
        return {std::nullopt, kNotRegular};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
    // Something else put in its place since the check.
    if (file.isSequential())
        return {std::nullopt, kNotRegular};
    const QString tooLarge = QStringLiteral("Sie ist größer als %1 MB; so groß ist keine Landschaft.")
                                 .arg(limit / (1024 * 1024));
    if (file.size() > limit)
        return {std::nullopt, tooLarge};
    constexpr qint64 kPiece = 1024 * 1024;
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    for (;;) {
        const qsizetype at = bytes.size();
        // Asks for at most one byte beyond the limit, so a file that grew is caught after reading
        // limit + 1 bytes rather than all of it; with limit 64 MB and 64 MB already read, wanted
        // is 1.
        const qint64 wanted = std::min(kPiece, limit + 1 - at);
        bytes.resize(at + qsizetype(wanted));
        const qint64 got = file.read(bytes.data() + at, wanted);
        if (got < 0)
            return {std::nullopt, QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
        // Shrinks back to what was really read, so the buffer never ends in zeros that were not in
        // the file.
        bytes.resize(at + qsizetype(got));
        if (bytes.size() > limit)
            return {std::nullopt, tooLarge};
        if (got == 0)
            return {std::move(bytes), {}};
    }
}
