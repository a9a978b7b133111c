/*
 * Declares the citadel editor: an EditorWindow with a label whose question names the player, and
 * an editable creature drop-down.
 */
#pragma once

#include "editors/EditorWindow.h"
#include "statements/CitadelStatements.h"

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
