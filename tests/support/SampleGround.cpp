/*
 * Provides the sample island: sampleCorner derives each corner from its indices, sampleIsland lays
 * 3 x 3 blocks with it, and sampleIslandFile writes that landscape to bytes.
 */
#include "support/SampleGround.h"

#include <algorithm>

Ground::Corner sampleCorner(int i, int j)
{
    const int altitude = std::clamp(i - 190 + j - 210, 0, 255);
    Ground::Corner corner;
    corner.altitude = quint8(altitude);
    corner.luminosity = quint8(100 + i % 50);
    // Corner (195, 208) gives altitude 5 - 2 = 3, below 5, so the water bit is set; j even leaves
    // country bit 0.
    corner.properties = quint8((j % 2) | (altitude < 5 ? Ground::Corner::kHasWater : 0));
    return corner;
}

SampleLandscape sampleIsland()
{
    return sampleLandscape(12, 13, 3, 3, sampleCorner);
}

WrittenLandscape sampleIslandFile()
{
    return writeLandscape(sampleIsland());
}
