#pragma once

#include "model/TypeKey.h"

#include <functional>

class EditorWindow;
class MapDocument;
class Reporter;

// Acts on the type key last derived (derivedTypeKey) for the current object: shows the
// property editor of that type, or, for a type that has none yet, removes the object
// again and says so. Any other text does nothing. `editorOf` gives the window of a type,
// nullptr for a type without one.
void dispatchEditor(MapDocument& document, Reporter& reporter, const std::function<EditorWindow*(TypeKey)>& editorOf);
