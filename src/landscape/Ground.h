#pragma once

#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The ground of a game landscape as its .lnd file describes it: 32 x 32 blocks of 16 x 16
// quads, each quad 10 game units wide, with a height, a water flag, a country and a baked
// light at every corner. Game x and z grow with the corner indices from (0, 0).
class Ground {
public:
    static constexpr int kBlocksPerSide = 32;
    static constexpr int kQuadsPerBlock = 16;
    static constexpr int kCornersPerBlockSide = kQuadsPerBlock + 1;
    static constexpr int kCornersPerSide = kBlocksPerSide * kQuadsPerBlock;
    static constexpr double kQuadSize = 10.0;
    static constexpr double kUnitsPerAltitude = 0.67;

    // One corner record of a block, as the file holds it.
    struct Corner {
        quint8 luminosity = 0; // baked light 0..255
        quint8 altitude = 0;   // height in steps of kUnitsPerAltitude
        quint8 properties = 0; // country in the low nibble, then the flags below

        static constexpr quint8 kCountryMask = 0x0F;
        static constexpr quint8 kHasWater = 0x10;
        static constexpr quint8 kSplit = 0x80;

        int country() const { return properties & kCountryMask; }
        bool hasWater() const { return (properties & kHasWater) != 0; }
    };

    // A block's 17 x 17 corners; the corner cx steps along x and cz along z is at cx * 17 + cz.
    // Row and column 16 repeat the neighbours' first ones.
    using Block = std::array<Corner, kCornersPerBlockSide * kCornersPerBlockSide>;

    // A country's ground by altitude: two materials and how much of the first one shows (0..256).
    struct Layer {
        quint32 first = 0;
        quint32 second = 0;
        quint32 firstShare = 0;
    };
    using Country = std::array<Layer, 256>;

    // Filled by the reader, which has checked that every number points where it may.
    std::array<quint8, kBlocksPerSide * kBlocksPerSide> blockTable{}; // block number at bx * 32 + bz; 0 none
    std::vector<Block> blocks;                                        // block number n at n - 1
    std::vector<Country> countries;
    std::vector<quint32> materialColours; // each material's mean colour, 0xRRGGBB

    // The block at block column bx, row bz; none off the map or where no block lies.
    const Block* block(int bx, int bz) const;
    // The corner (i, j) of the 512 x 512 grid, with i = x / 10 and j = z / 10.
    const Corner* corner(int i, int j) const;

    // What the game counts as water at (x, z): off the map, where no block lies, or a
    // corner that carries the water flag.
    bool isWater(double x, double z) const;
    // The ground's height at (x, z) in game units, from the four corners of its quad as the
    // game blends them; 0 off the map and where no block lies.
    double heightAt(double x, double z) const;
};
