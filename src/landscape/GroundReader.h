#pragma once

#include "landscape/Ground.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// The sizes of a landscape file's records, which its header repeats as a check.
namespace LandscapeLayout {
inline constexpr qsizetype kHeaderSize = 1052;
inline constexpr qsizetype kTableOffset = 4;
inline constexpr qsizetype kMaterialCountOffset = 1028;
inline constexpr qsizetype kCountryCountOffset = 1032;
inline constexpr qsizetype kBlockSizeOffset = 1036;
inline constexpr qsizetype kMaterialSizeOffset = 1040;
inline constexpr qsizetype kCountrySizeOffset = 1044;
inline constexpr qsizetype kLowResCountOffset = 1048;
inline constexpr qsizetype kLowResHeaderSize = 20;
inline constexpr qsizetype kBlockSize = 2520;
inline constexpr qsizetype kCornerSize = 8;
inline constexpr qsizetype kCountrySize = 3076;
inline constexpr qsizetype kMaterialSize = 131074;
inline constexpr qsizetype kNoiseAndBumpSize = 2 * 65536;
// A block's number is a byte of the table; 0 means none.
inline constexpr qsizetype kMostBlocks = 255;
} // namespace LandscapeLayout

// The ground read from a landscape file's bytes, or in German what is wrong with them
// (one sentence, without the file's name).
struct GroundReading {
    std::optional<Ground> ground;
    QString problem;
};

// Every count and offset is checked against the bytes before it is used; bytes after the
// bump map are allowed.
GroundReading readGround(QByteArrayView bytes);
