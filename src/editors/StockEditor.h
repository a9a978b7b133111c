#pragma once

#include "editors/EditorWindow.h"

enum class StockKind { StoragePit, Workshop };

// The storage pit and workshop editors.
class StockEditor : public EditorWindow {
    Q_OBJECT

public:
    StockEditor(Program& program, StockKind kind);

protected:
    void restore() override;
};
