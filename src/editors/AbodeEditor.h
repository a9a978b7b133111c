#pragma once

#include "editors/EditorWindow.h"

enum class AbodeKind { Hut, BigHut, Graveyard, Field };

// The editors that attach a hut, big hut, graveyard or field to a village centre.
class AbodeEditor : public EditorWindow {
    Q_OBJECT

public:
    AbodeEditor(Program& program, AbodeKind kind);

protected:
    void restore() override;
};
