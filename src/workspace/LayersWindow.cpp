/*
 * A tool window with one row per object kind and two check boxes per row, visible and locked. Each
 * box writes straight into the shared KindLayers and emits changed() on every toggle.
 */
#include "workspace/LayersWindow.h"

#include "model/KindLayers.h"
#include "model/ObjectKinds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

LayersWindow::LayersWindow(QWidget* owner, KindLayers& layers) : QWidget(owner, Qt::Tool)
{
    setObjectName(tr("Ebenen"));
    setWindowTitle(tr("Ebenen"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("sichtbar"), this), 0, 1);
    grid->addWidget(new QLabel(tr("gesperrt"), this), 0, 2);
    int row = 1;
    for (const ObjectKind& kind : objectKinds()) {
        const TypeKey type = kind.type;
        grid->addWidget(new QLabel(kindText(kind.name), this), row, 0);
        auto* shown = new QCheckBox(this);
        shown->setObjectName(QStringLiteral("Sichtbar") + kind.key.toString());
        // The box starts from the layers' current state; it is set before connect, so this emits
        // nothing.
        shown->setChecked(!layers.isHidden(type));
        // The lambdas keep a reference to layers, which must therefore outlive this window.
        connect(shown, &QCheckBox::toggled, this, [this, &layers, type](bool on) {
            layers.setHidden(type, !on);
            Q_EMIT changed();
        });
        auto* locked = new QCheckBox(this);
        locked->setObjectName(QStringLiteral("Gesperrt") + kind.key.toString());
        locked->setChecked(layers.isLocked(type));
        connect(locked, &QCheckBox::toggled, this, [this, &layers, type](bool on) {
            layers.setLocked(type, on);
            Q_EMIT changed();
        });
        grid->addWidget(shown, row, 1, Qt::AlignHCenter);
        grid->addWidget(locked, row, 2, Qt::AlignHCenter);
        ++row;
    }
}
