#pragma once

#include "statements/StrewnScenery.h"

#include <QDockWidget>

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;

// "Streuen": the pane where the brush is set: trees or rocks, which kinds, how many
// objects each dab sets, the size range and whether they are turned at random.
class StrewPanel : public QDockWidget {
    Q_OBJECT

public:
    StrewPanel();

    BrushChoice choice() const;

private:
    void listKinds();

    QComboBox* what_;
    QListWidget* kinds_;
    QSpinBox* perDab_;
    QSpinBox* smallest_;
    QSpinBox* largest_;
    QCheckBox* turned_;
};
