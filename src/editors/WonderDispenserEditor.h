#pragma once

#include "editors/EditorWindow.h"

// The wonder dispenser editor.
class WonderDispenserEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit WonderDispenserEditor(Program& program);

protected:
    void restore() override;
};
