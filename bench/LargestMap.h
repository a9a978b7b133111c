#pragma once

#include "model/SharedState.h"
#include "store/StoreBatch.h"

// The largest map the table holds, with every statement an editor could have stored,
// village centres with all six spell slots at level 2 among them: the map the benchmarks
// of the export, the map files and the history measure.
// Fills `state` with its 32767 records and returns its entries, "mapoption" included.
StoreBatch fillLargestMap(SharedState& state);
