#pragma once

#include "landscape/Ground.h"

#include <QByteArray>
#include <functional>
#include <vector>

// A landscape file to write: what the game's files hold, in the amounts a test needs.
struct SampleLandscape {
    struct Block {
        int bx = 0;
        int bz = 0;
        Ground::Block corners{};
    };
    std::vector<Block> blocks;             // numbered 1, 2, … in this order
    std::vector<Ground::Country> countries;
    std::vector<quint16> materialTexels;   // one material each, every texel this value
    int lowResTextures = 1;
    QByteArray trailing;                   // after the bump map
};

// Where the sections of a written file begin.
struct WrittenLandscape {
    QByteArray bytes;
    qsizetype lowResAt = 0;
    qsizetype blocksAt = 0;
    qsizetype countriesAt = 0;
    qsizetype materialsAt = 0;
    qsizetype noiseAt = 0;
};

WrittenLandscape writeLandscape(const SampleLandscape& landscape);

// A country showing material `first` over `second`, `firstShare` of 256, at every altitude.
Ground::Country plainCountry(quint32 first, quint32 second, quint32 firstShare);

// Blocks over columns bx0 … bx0 + columns - 1 and rows bz0 … bz0 + rows - 1, each corner
// (i, j) of the 512 x 512 grid given by `cornerAt`, row and column 16 of a block the
// neighbour's first ones; two countries of two materials.
SampleLandscape sampleLandscape(int bx0, int bz0, int columns, int rows,
                                const std::function<Ground::Corner(int i, int j)>& cornerAt);
