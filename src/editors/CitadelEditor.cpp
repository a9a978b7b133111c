#include "editors/CitadelEditor.h"

CitadelEditor::CitadelEditor(Program& program) : EditorWindow(program, QStringLiteral("AForm1"), QStringLiteral("Eigenschaften")) {}

void CitadelEditor::restore() {}
