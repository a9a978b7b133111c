#include "workspace/MapChoiceWindow.h"

#include "workspace/Controls.h"
#include "workspace/WindowActivation.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MapChoiceWindow::MapChoiceWindow()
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

    connect(ok, &QPushButton::clicked, this, [this] { Q_EMIT chosen(combo_->currentText()); });
    connect(cancel, &QPushButton::clicked, this, &MapChoiceWindow::reject);
    WindowActivation::watch(this);
}

void MapChoiceWindow::reject()
{
    Q_EMIT cancelled();
}
