#include "editors/WonderDispenserEditor.h"

WonderDispenserEditor::WonderDispenserEditor(Program& program) : EditorWindow(program, QStringLiteral("AForm11"), QStringLiteral("Eigenschaften Wunderspender")) {}

void WonderDispenserEditor::restore() {}
