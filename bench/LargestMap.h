#pragma once

#include "document/MapContent.h"
#include "document/MapDocument.h"
#include "model/SharedState.h"
#include "store/StoreBatch.h"

// The largest map the table holds, with every statement its editors store, village
// centres with all six spell slots at level 2 among them: the map the benchmarks of the
// export, the import, the map files and the history measure.
// Places its 32767 objects in `document` and returns their entries, "mapoption" included.
StoreBatch fillLargestMap(MapDocument& document);

// The same map as a map file holds it.
MapContent largestMapContent();
