#pragma once

#include "editors/EditorWindow.h"

// The village centre editor.
class VillageCentreEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit VillageCentreEditor(Program& program);

protected:
    void restore() override;
};
