#pragma once

#include "editors/CitadelStatements.h"
#include "editors/EditorWindow.h"

class QComboBox;
class QLabel;

// The creature and citadel editor.
class CitadelEditor : public EditorWindow {
    Q_OBJECT

public:
    CitadelEditor(MapDocument& document, Reporter& reporter);

protected:
    void restore() override;
    Composed compose() override;
    void markProblems() override;

private:

    QLabel* question_;
    QComboBox* creature_;
};
