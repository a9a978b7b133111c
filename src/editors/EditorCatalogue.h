#pragma once

#include "model/TypeKey.h"

#include <memory>

class EditorWindow;
class MapDocument;
class Reporter;

// The property editor of each object type, as its row of the kinds table names it: one
// case per window, so a kind that uses an existing window needs none of its own. nullptr
// for the types that have none.
std::unique_ptr<EditorWindow> createEditor(TypeKey key, MapDocument& document, Reporter& reporter);
