#include "editors/AbodeEditor.h"

AbodeEditor::AbodeEditor(Program& program, AbodeKind kind)
    : EditorWindow(program, QStringLiteral("AForm7"), QStringLiteral("Eigenschaften Hütte"))
{
    Q_UNUSED(kind);
}

void AbodeEditor::restore() {}
