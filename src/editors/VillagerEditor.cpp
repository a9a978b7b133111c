#include "editors/VillagerEditor.h"

VillagerEditor::VillagerEditor(Program& program) : EditorWindow(program, QStringLiteral("AForm6"), QStringLiteral("Eigenschaften des Dorfbewohners")) {}

void VillagerEditor::restore() {}
