#pragma once

#include "editors/EditorWindow.h"

// The creature and citadel editor.
class CitadelEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit CitadelEditor(Program& program);

protected:
    void restore() override;
};
