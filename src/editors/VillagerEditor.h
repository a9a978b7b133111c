#pragma once

#include "editors/EditorWindow.h"

// The villager editor.
class VillagerEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit VillagerEditor(Program& program);

protected:
    void restore() override;
};
