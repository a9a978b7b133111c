#pragma once

#include "landscape/LandscapeWriter.h"

// A landscape of 3 x 3 blocks at block columns 12-14 and rows 13-15, inside the map's
// picture: corner (i, j) has altitude i - 190 + j - 210 (clamped to 0..255), water where
// that is below 5, light 100 + i % 50, country 1 where j is odd.
Ground::Corner sampleCorner(int i, int j);
SampleLandscape sampleIsland();

// The same as file bytes.
WrittenLandscape sampleIslandFile();
