#include "files/FileReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileReading)
};

constexpr qint64 kPiece = 1024 * 1024;

QString notRegular()
{
    return Texts::tr("Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
}

} // namespace

FileContent readWholeFile(const QString& path, const FileLimit& limit)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {std::nullopt, Texts::tr("Das ist ein Ordner, keine Datei.")};
    // Opening a pipe would wait for a writer, and a device never ends: neither is opened.
    if (info.exists() && !info.isFile())
        return {std::nullopt, notRegular()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return {std::nullopt, Texts::tr("Die Datei gibt es nicht (mehr).")};
        return {std::nullopt, Texts::tr("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
    }
    // What was opened may have been put in place of what was looked at.
    if (file.isSequential())
        return {std::nullopt, notRegular()};
    if (file.size() > limit.bytes)
        return {std::nullopt, limit.tooLarge(file.size())};
    QByteArray bytes;
    // Room for the last, empty read as well: the bytes are never moved.
    bytes.reserve(file.size() + kPiece);
    // A file that grows while it is read stops at its limit all the same.
    for (;;) {
        const qint64 piece = std::min(kPiece, limit.bytes + 1 - bytes.size());
        const qsizetype had = bytes.size();
        bytes.resize(had + piece);
        const qint64 got = file.read(bytes.data() + had, piece);
        if (got < 0)
            return {std::nullopt, Texts::tr("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
        bytes.resize(had + got);
        if (bytes.size() > limit.bytes)
            return {std::nullopt, limit.tooLarge(bytes.size())};
        if (got == 0)
            break;
    }
    return {std::move(bytes), {}};
}
