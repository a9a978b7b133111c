#pragma once

#include "editors/EditorWindow.h"
#include "statements/TownStatements.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

// "Eigenschaften des Dorfes": owner, tribe, six spells and the four players' beliefs of
// a village centre. OK stores its town, spell and belief statements.
class VillageCentreEditor : public EditorWindow {
    Q_OBJECT

public:
    VillageCentreEditor(MapDocument& document, Reporter& reporter);

protected:
    void restore() override;
    Composed compose() override;
    void markProblems() override;

private:
    void relabel();
    TownTexts shownTexts() const;

    QComboBox* owner_;
    QComboBox* tribe_;
    std::array<QComboBox*, 6> spells_;
    std::array<QLineEdit*, 4> beliefs_;
    std::array<QLabel*, 4> beliefLabels_;
};
