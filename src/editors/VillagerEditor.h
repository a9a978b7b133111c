/*
 * Declares the villager window, which carries the last confirmed age to the next villager and
 * fills its centre and hut lists from the document's counters.
 */
#pragma once

#include "editors/EditorWindow.h"
#include "statements/VillagerStatement.h"

class QComboBox;
class QSlider;

// The villager editor.
class VillagerEditor : public EditorWindow {
    Q_OBJECT

public:
    VillagerEditor(MapDocument& document, Reporter& reporter);

protected:
    void showLists() override;
    void restore() override;
    Composed compose() override;
    void markProblems() override;
    void showCarried() override;
    QStringList carriedNames() const override;

private:

    QComboBox* tribe_;
    QComboBox* profession_;
    QSlider* age_;
    QComboBox* centre_;
    QComboBox* hut_;
};
