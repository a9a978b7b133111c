/*
 * A window that lists the known landscapes in a combo box. choose() preselects one. OK hides the
 * window and emits chosen() with the shown name, while Abbrechen only hides it.
 */
#include "workspace/LandscapeWindow.h"

#include "script/ScriptLayout.h"
#include "widgets/Controls.h"
#include "widgets/WindowActivation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QStringList landscapeNames()
{
    QStringList names;
    for (const Landscape& landscape : kLandscapes)
        names.append(landscape.name.toString());
    return names;
}

} // namespace

LandscapeWindow::LandscapeWindow()
{
    setObjectName(QStringLiteral("frmLandschaft"));
    setWindowTitle(tr("Landschaft"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("cboLandschaft"));
    combo_->addItems(landscapeNames());
    // The combo box is the label's buddy, so messages about the box use the label's caption.
    QLabel* label = makeLabel(this, QStringLiteral("lblLandschaft"), tr("Landschaft:"), combo_);
    QPushButton* ok = makeButton(this, QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = makeButton(this, QStringLiteral("cmdCancel"), tr("Abbrechen"));
    ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(combo_, 0, 1, 1, 2);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(cancel, 1, 2);

    connect(ok, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT chosen(combo_->currentText());
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    WindowActivation::watch(this);
}

void LandscapeWindow::choose(const QString& landscape)
{
    const int index = combo_->findText(landscape, Qt::MatchFixedString);
    // Matching ignores letter case. A name not in the list selects the first landscape rather than
    // leaving nothing selected.
    combo_->setCurrentIndex(index < 0 ? 0 : index);
}
