#include "landscape/GroundPicture.h"

#include "landscape/Ground.h"
#include "model/Coordinates.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kGridSide = Ground::kCornersPerSide + 1;

// A colour with 8 fractional bits per channel, for blending without rounding on the way.
struct Shade {
    int red = 0;
    int green = 0;
    int blue = 0;
};

Shade blend(const Shade& a, const Shade& b, int share) // share of b in 256ths
{
    return {a.red + (((b.red - a.red) * share) >> 8), a.green + (((b.green - a.green) * share) >> 8),
            a.blue + (((b.blue - a.blue) * share) >> 8)};
}

// The brightness of a baked light level, close to the game's neutral noon: dark corners
// keep a third of their colour, the brightest nearly all of it.
int lightOf(int luminosity)
{
    return 77 + luminosity * 171 / 255;
}

Shade cornerShade(const Ground& ground, const Ground::Corner& corner)
{
    const Ground::Layer& layer = ground.countries[std::size_t(corner.country())][corner.altitude];
    const quint32 first = ground.materialColours[layer.first];
    const quint32 second = ground.materialColours[layer.second];
    const int share = int(layer.firstShare);
    const int light = lightOf(corner.luminosity);
    const auto channel = [&](int shift) {
        const int mixed = int((first >> shift) & 0xFF) * share + int((second >> shift) & 0xFF) * (256 - share);
        return mixed / 256 * light;
    };
    return {channel(16), channel(8), channel(0)};
}

// The shade of every corner of the 513 x 513 grid that a block holds. A block's row and
// column 16 stand in for the neighbour's first ones only where no neighbour is.
std::vector<Shade> cornerShades(const Ground& ground)
{
    std::vector<Shade> shades(std::size_t(kGridSide) * kGridSide);
    std::vector<bool> own(shades.size());
    for (int slot = 0; slot < Ground::kBlocksPerSide * Ground::kBlocksPerSide; ++slot) {
        const int number = ground.blockTable[std::size_t(slot)];
        if (number == 0)
            continue;
        const Ground::Block& block = ground.blocks[std::size_t(number - 1)];
        const int bx = slot / Ground::kBlocksPerSide;
        const int bz = slot % Ground::kBlocksPerSide;
        for (int cx = 0; cx < Ground::kCornersPerBlockSide; ++cx) {
            for (int cz = 0; cz < Ground::kCornersPerBlockSide; ++cz) {
                const bool edge = cx == Ground::kQuadsPerBlock || cz == Ground::kQuadsPerBlock;
                const std::size_t at = std::size_t((bx * Ground::kQuadsPerBlock + cx) * kGridSide
                                                   + bz * Ground::kQuadsPerBlock + cz);
                if (edge && own[at])
                    continue;
                shades[at] = cornerShade(ground, block[std::size_t(cx * Ground::kCornersPerBlockSide + cz)]);
                own[at] = !edge;
            }
        }
    }
    return shades;
}

// The picture lies inside the map: every pixel has a quad.
static_assert(kGameXOrigin >= 0 && kGameXOrigin + kPictureWidth < Ground::kCornersPerSide * Ground::kQuadSize);
static_assert(kGameZOrigin >= 0 && kGameZOrigin + kPictureHeight < Ground::kCornersPerSide * Ground::kQuadSize);

// Where a game coordinate falls in the corner grid: the corner below it and the fraction
// beyond it in 256ths.
struct GridPlace {
    int index = 0;
    int fraction = 0;
};

GridPlace gridPlace(double coordinate)
{
    const double scaled = coordinate / Ground::kQuadSize;
    const double index = std::floor(scaled);
    return {int(index), int((scaled - index) * 256)};
}

QRgb rgb(const Shade& shade)
{
    return qRgb(shade.red >> 8, shade.green >> 8, shade.blue >> 8);
}

void drawHeightLines(const Ground& ground, QImage& picture)
{
    constexpr double kSpacing = 10.0;
    std::vector<int> above(kPictureWidth, -1);
    std::vector<int> levels(kPictureWidth);
    for (int row = 0; row < kPictureHeight; ++row) {
        const double z = kGameZOrigin + kPictureHeight - row;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < kPictureWidth; ++column) {
            const double x = column + kGameXOrigin;
            const bool water = ground.isWater(x, z);
            levels[std::size_t(column)] = water ? -1 : int(ground.heightAt(x, z) / kSpacing);
            const int level = levels[std::size_t(column)];
            const bool crossed = level >= 0
                && ((column > 0 && levels[std::size_t(column) - 1] >= 0 && levels[std::size_t(column) - 1] != level)
                    || (above[std::size_t(column)] >= 0 && above[std::size_t(column)] != level));
            if (crossed) {
                const QRgb p = line[column];
                line[column] = qRgb(qRed(p) * 9 / 20, qGreen(p) * 9 / 20, qBlue(p) * 9 / 20);
            }
        }
        std::swap(above, levels);
    }
}

} // namespace

QImage groundPicture(const Ground& ground, bool heightLines)
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    const std::vector<Shade> shades = cornerShades(ground);
    std::vector<GridPlace> columns(kPictureWidth);
    for (int column = 0; column < kPictureWidth; ++column)
        columns[std::size_t(column)] = gridPlace(column + kGameXOrigin);
    // Per row: the corners' shades blended along z, and whether each corner is water.
    std::vector<Shade> rowShades(kGridSide);
    std::vector<char> rowWater(kGridSide);
    for (int row = 0; row < kPictureHeight; ++row) {
        const GridPlace place = gridPlace(kGameZOrigin + kPictureHeight - row);
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        const int j = place.index;
        for (int i = columns.front().index; i <= columns.back().index + 1; ++i) {
            const std::size_t at = std::size_t(i * kGridSide + j);
            rowShades[std::size_t(i)] = blend(shades[at], shades[at + 1], place.fraction);
            const Ground::Corner* corner = ground.corner(i, j);
            rowWater[std::size_t(i)] = !corner || corner->hasWater();
        }
        for (int column = 0; column < kPictureWidth; ++column) {
            const GridPlace& at = columns[std::size_t(column)];
            if (rowWater[std::size_t(at.index)]) {
                line[column] = kSeaColour;
                continue;
            }
            const std::size_t i = std::size_t(at.index);
            line[column] = rgb(blend(rowShades[i], rowShades[i + 1], at.fraction));
        }
    }
    if (heightLines)
        drawHeightLines(ground, picture);
    return picture;
}
