#pragma once

#include "editors/DispenserStatement.h"
#include "editors/EditorWindow.h"

class QComboBox;
class QLineEdit;

// "Eigenschaften Wunderspender": the spell a wonder dispenser hands out, the village
// centre it belongs to and its recharge time. OK stores its creation statement.
class WonderDispenserEditor : public EditorWindow {
    Q_OBJECT

public:
    explicit WonderDispenserEditor(Program& program);

protected:
    void restore() override;

private:
    void ok();

    QComboBox* spell_;
    QComboBox* centre_;
    QLineEdit* rechargeTime_;
    // Shared by all wonder dispensers for the whole run, like the window itself.
    DispenserMemory memory_;
};
