#include "editors/StockEditor.h"

StockEditor::StockEditor(Program& program, StockKind kind)
    : EditorWindow(program, kind == StockKind::StoragePit ? QStringLiteral("AForm2") : QStringLiteral("AForm3"),
                   kind == StockKind::StoragePit ? QStringLiteral("Eigenschaften des Lagers")
                                                 : QStringLiteral("Eigenschaften der Werkstätte"))
{
}

void StockEditor::restore() {}
