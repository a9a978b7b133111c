/*
 * Keeps drawn landscape pictures as files named by the SHA-1 of a key. The key is built from the
 * landscape file's absolute path, size and last change time, the height-lines choice and the
 * drawing version. An entry holds an 8-byte magic, four little-endian words (width, height, key
 * size, zero), the key itself, the RGB32 pixels and an 8-byte checksum of them. find accepts an
 * entry only when each of these agrees with what it expects. keep writes through QSaveFile, so a
 * failed write leaves no half-written entry in place.
 */
#include "landscape/PictureCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'T', 'L', 'M', 'X', 'B', 'I', 'L', 'D'};
// Raised whenever the drawing changes: older pictures are then no longer found.
constexpr quint32 kDrawingVersion = 1;
constexpr qsizetype kHeaderSize = sizeof(kMagic) + 4 * 4;

// What a kept picture must have been drawn from.
QByteArray keyOf(const QFileInfo& file, bool heightLines)
{
    return QStringLiteral("%1\n%2\n%3\n%4\n%5")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(heightLines ? 1 : 0)
        .arg(kDrawingVersion)
        .toUtf8();
}

// Catches a file cut short or changed on disk.
quint64 checksum(const uchar* data, qsizetype size)
{
    // An FNV-1a style mix, first over 8-byte words and then over the remaining single bytes. The
    // words are read in the machine's byte order, so an entry checked on a machine of the other
    // order fails and is drawn anew.
    quint64 sum = 0xcbf29ce484222325ULL;
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word;
        std::memcpy(&word, data + at, 8);
        sum = (sum ^ word) * 0x100000001b3ULL;
    }
    for (; at < size; ++at)
        sum = (sum ^ data[at]) * 0x100000001b3ULL;
    return sum;
}

void putU32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

} // namespace

QString PictureCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/tolmarix/landschaften");
}

PictureCache::PictureCache(QString folder) : folder_(std::move(folder)) {}

QString PictureCache::entryPath(const QByteArray& key) const
{
    return folder_ + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".bild");
}

QImage PictureCache::find(const QFileInfo& file, bool heightLines) const
{
    const QByteArray key = keyOf(file, heightLines);
    QFile entry(entryPath(key));
    if (!QFileInfo(entry.fileName()).isFile() || !entry.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = entry.read(kHeaderSize);
    if (header.size() != kHeaderSize || std::memcmp(header.data(), kMagic, sizeof(kMagic)) != 0)
        return {};
    const auto field = [&](int n) { return qFromLittleEndian<quint32>(header.data() + sizeof(kMagic) + 4 * n); };
    const quint32 width = field(0);
    const quint32 height = field(1);
    const quint32 keySize = field(2);
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || keySize != quint32(key.size()))
        return {};
    // For a 1676 x 1521 picture this is 10,196,784 bytes. The entry must then be exactly 24 + key
    // size + that + 8 bytes long, so a file that is cut short or padded is refused before any
    // pixels are read.
    const qint64 pixelBytes = qint64(width) * height * 4;
    if (entry.size() != kHeaderSize + keySize + pixelBytes + 8 || entry.read(keySize) != key)
        return {};
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull() || picture.sizeInBytes() != pixelBytes
        || entry.read(reinterpret_cast<char*>(picture.bits()), pixelBytes) != pixelBytes)
        return {};
    quint64 kept = 0;
    if (entry.read(reinterpret_cast<char*>(&kept), 8) != 8
        || qFromLittleEndian(kept) != checksum(picture.constBits(), pixelBytes))
        return {};
    return picture;
}

void PictureCache::keep(const QFileInfo& file, bool heightLines, const QImage& picture) const
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Rows without padding: a width in 32-bit pixels always is.
    const qsizetype pixelBytes = pixels.sizeInBytes();
    const QByteArray key = keyOf(file, heightLines);
    QByteArray head(kMagic, sizeof(kMagic));
    putU32(head, quint32(pixels.width()));
    putU32(head, quint32(pixels.height()));
    putU32(head, quint32(key.size()));
    putU32(head, 0);
    head.append(key);
    char sum[8];
    qToLittleEndian(checksum(pixels.constBits(), pixelBytes), sum);
    // The checksum is taken from the converted pixels, the same bytes that are written, so find
    // compares like with like.
    if (!QDir().mkpath(folder_))
        return;
    QSaveFile entry(entryPath(key));
    if (!entry.open(QIODevice::WriteOnly))
        return;
    entry.write(head);
    entry.write(reinterpret_cast<const char*>(pixels.constBits()), pixelBytes);
    entry.write(sum, 8);
    entry.commit();
}
