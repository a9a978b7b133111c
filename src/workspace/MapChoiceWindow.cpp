#include "workspace/MapChoiceWindow.h"

#include "store/SettingsStore.h"
#include "workspace/Controls.h"
#include "workspace/Program.h"
#include "workspace/Reporter.h"
#include "workspace/WindowActivation.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MapChoiceWindow::MapChoiceWindow(Program& program) : program_(program)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Kartenwahl"));

    QLabel* label = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Karte:"));
    combo_ = makeDropDown(this, QStringLiteral("Combo1"),
                          {QStringLiteral("ThreeGods"), QStringLiteral("TwoGods"), QStringLiteral("FourGods")},
                          QStringLiteral("FourGods"));
    QPushButton* ok = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    QPushButton* cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Abbrechen"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(combo_, 0, 1, 1, 2);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(cancel, 1, 2);

    connect(ok, &QPushButton::clicked, this, &MapChoiceWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &MapChoiceWindow::reject);
    WindowActivation::watch(this);
}

void MapChoiceWindow::confirm()
{
    const WriteResult result =
        program_.store().write(QStringLiteral("mapoption"), QStringLiteral("scape"), combo_->currentText());
    if (!result) {
        program_.reporter().error(result.error);
        return;
    }
    hide();
    program_.showMainWindow();
}

void MapChoiceWindow::reject()
{
    program_.end();
}
