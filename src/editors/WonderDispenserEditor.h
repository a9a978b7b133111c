#pragma once

#include "editors/EditorWindow.h"
#include "statements/DispenserStatement.h"

class QComboBox;
class QLineEdit;

// "Eigenschaften Wunderspender": the spell a wonder dispenser hands out, the village
// centre it belongs to and its recharge time. OK stores its creation statement.
class WonderDispenserEditor : public EditorWindow {
    Q_OBJECT

public:
    WonderDispenserEditor(MapDocument& document, Reporter& reporter);

protected:
    void showLists() override;
    void restore() override;
    Composed compose() override;
    void showCarried() override;
    QStringList carriedNames() const override;

private:

    QComboBox* spell_;
    QComboBox* centre_;
    QLineEdit* rechargeTime_;
};
