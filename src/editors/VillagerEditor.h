#pragma once

#include "editors/EditorWindow.h"
#include "editors/VillagerStatement.h"

class QComboBox;
class QSlider;

// The villager editor.
class VillagerEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit VillagerEditor(Program& program);

protected:
    void restore() override;

private:
    void ok();

    QComboBox* tribe_;
    QComboBox* profession_;
    QSlider* age_;
    QComboBox* centre_;
    QComboBox* hut_;
    VillagerMemory memory_;
};
