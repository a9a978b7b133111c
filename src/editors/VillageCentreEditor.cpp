#include "editors/VillageCentreEditor.h"

VillageCentreEditor::VillageCentreEditor(Program& program) : EditorWindow(program, QStringLiteral("AForm4"), QStringLiteral("Eigenschaften des Dorfes")) {}

void VillageCentreEditor::restore() {}
