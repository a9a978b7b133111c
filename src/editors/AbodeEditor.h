#pragma once

#include "editors/EditorWindow.h"
#include "statements/AbodeStatement.h"

class QComboBox;

// The editors that attach a hut, big hut, graveyard or field to a village centre.
class AbodeEditor : public EditorWindow {
    Q_OBJECT

public:
    AbodeEditor(MapDocument& document, Reporter& reporter, AbodeKind kind);

protected:
    void showLists() override;
    void restore() override;
    Composed compose() override;
    void markProblems() override;

private:

    AbodeKind kind_;
    QComboBox* centre_;
};
