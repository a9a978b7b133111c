#include "landscape/Ground.h"

#include <cmath>

namespace {

// The corner grid index of a game coordinate, or -1 off the map (NaN included).
int cornerIndex(double coordinate)
{
    const double index = std::floor(coordinate / Ground::kQuadSize);
    return index >= 0 && index < Ground::kCornersPerSide ? int(index) : -1;
}

} // namespace

const Ground::Block* Ground::block(int bx, int bz) const
{
    if (bx < 0 || bz < 0 || bx >= kBlocksPerSide || bz >= kBlocksPerSide)
        return nullptr;
    const int number = blockTable[std::size_t(bx * kBlocksPerSide + bz)];
    return number == 0 ? nullptr : &blocks[std::size_t(number - 1)];
}

const Ground::Corner* Ground::corner(int i, int j) const
{
    const Block* found = block(i >> 4, j >> 4);
    if (!found || i < 0 || j < 0)
        return nullptr;
    return &(*found)[std::size_t((i & 15) * kCornersPerBlockSide + (j & 15))];
}

bool Ground::isWater(double x, double z) const
{
    const int i = cornerIndex(x);
    const int j = cornerIndex(z);
    const Corner* found = i < 0 || j < 0 ? nullptr : corner(i, j);
    return !found || found->hasWater();
}

double Ground::heightAt(double x, double z) const
{
    const int i = cornerIndex(x);
    const int j = cornerIndex(z);
    const Block* found = i < 0 || j < 0 ? nullptr : block(i >> 4, j >> 4);
    if (!found)
        return 0;
    // The game takes all four corners from the quad's own block record, its row 16 included.
    const auto at = [&](int dx, int dz) -> const Corner& {
        return (*found)[std::size_t(((i & 15) + dx) * kCornersPerBlockSide + (j & 15) + dz)];
    };
    int v00 = at(0, 0).altitude;
    int v01 = at(0, 1).altitude;
    int v10 = at(1, 0).altitude;
    int v11 = at(1, 1).altitude;
    // The shore is flattened to the sea: low corners count as 0 beside a low base corner.
    if (v00 <= 4) {
        for (int* v : {&v00, &v01, &v10, &v11})
            *v = *v <= 3 ? 0 : *v;
    }
    // Fractions in 256ths, as the game's fixed point has them.
    const int fx = int(std::floor((x / kQuadSize - i) * 256));
    const int fz = int(std::floor((z / kQuadSize - j) * 256));
    // The split bit chooses the diagonal; the corner beyond it, on the far side from the
    // point, is moved into the plane of the other three, so the blend below is that plane.
    if (at(0, 0).properties & Corner::kSplit) {
        if (fx + fz <= 256)
            v11 = v10 + v01 - v00;
        else
            v00 = v10 + v01 - v11;
    } else if (fx >= fz) {
        v01 = v00 + v11 - v10;
    } else {
        v10 = v00 + v11 - v01;
    }
    const qint64 blended = qint64(v00) * (256 - fx) * (256 - fz) + qint64(v10) * fx * (256 - fz)
        + qint64(v01) * (256 - fx) * fz + qint64(v11) * fx * fz;
    return double(blended) / 65536.0 * kUnitsPerAltitude;
}
