#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of a landscape file, or in German why they cannot be had (one sentence,
// without the file's name).
struct LandscapeBytes {
    std::optional<QByteArray> bytes;
    QString problem;
};

// A landscape is a few megabytes; anything far larger is no landscape.
inline constexpr qint64 kLandscapeFileLimit = 64 * 1024 * 1024;

// Reads only a regular file (never a device or a pipe, which could block or never end),
// in pieces, and refuses one that grows beyond `limit` bytes while it is read.
LandscapeBytes readLandscapeFile(const QString& path, qint64 limit = kLandscapeFileLimit);
