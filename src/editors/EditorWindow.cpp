#include "editors/EditorWindow.h"

#include "document/MapDocument.h"
#include "workspace/Controls.h"
#include "workspace/Reporter.h"
#include "workspace/WindowActivation.h"

#include <QKeyEvent>
#include <QPushButton>

EditorWindow::EditorWindow(MapDocument& document, Reporter& reporter, const QString& name, const QString& caption)
    : document_(document), reporter_(reporter), caption_(caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    WindowActivation::watch(this, [this] { restore(); });

    connect(&document_, &MapDocument::objectRemoved, this, [this](int index) {
        if (index == objectIndex_)
            release();
    });
    connect(&document_, &MapDocument::entriesChanged, this, [this](const QString& changed) {
        if ((isVisible() || inPane_) && objectIndex_ != 0 && changed == section())
            restore();
    });
    connect(&document_, &MapDocument::carriedChanged, this, [this](const QStringList& names) {
        const QStringList mine = carriedNames();
        if (std::any_of(names.begin(), names.end(), [&](const QString& name) { return mine.contains(name); }))
            showCarried();
    });
    connect(&document_, &MapDocument::replaced, this, [this] {
        release();
        showCarried();
    });
}

void EditorWindow::openFor(int index)
{
    objectIndex_ = index;
    if (inPane_) {
        show();
        restore();
        return;
    }
    // Which object the window edits stands in its title.
    setWindowTitle(caption_ + QStringLiteral(" – ") + object().name);
    show();
    raise();
    activateWindow();
    // Opening loads the object at once: a window that kept the platform's focus while it
    // was hidden, or is active already, gets no activation. One that does follow only
    // loads the same texts again.
    restore();
}

void EditorWindow::release()
{
    hide();
    objectIndex_ = 0;
    setWindowTitle(caption_);
}

const ObjectRecord& EditorWindow::object() const
{
    return document_.objects()[objectIndex_];
}

QString EditorWindow::section() const
{
    return object().name;
}

float EditorWindow::gameX() const
{
    return document_.state().gameX(objectIndex_);
}

float EditorWindow::gameZ() const
{
    return document_.state().gameZ(objectIndex_);
}

bool EditorWindow::confirm(const StoreBatch& batch, const CarriedValues& carried, Afterwards afterwards)
{
    // A deleted object is in no script: what was confirmed for it would be lost unseen.
    if (object().deleted) {
        refuse(QStringLiteral("„%1“ ist gelöscht; seine Eigenschaften lassen sich nicht ändern. "
                              "„Rückgängig“ oder „Verschieben“ im kleinen Fenster bringt es zurück auf die Karte.")
                   .arg(section()));
        return false;
    }
    if (const QString refusal = boxTextsRefusal(this); !refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    if (!reporter_.tell(document_.confirm(section(), batch, carried)))
        return false;
    if (inPane_)
        return true;
    hide();
    if (afterwards == Afterwards::HideAndShowMainWindow)
        Q_EMIT mainWindowWanted();
    return true;
}

void EditorWindow::refuse(const QString& why)
{
    reporter_.error(why);
}

void EditorWindow::markBox(QWidget* box, const std::optional<BoxProblem>& problem)
{
    static const char* const kOwnTip = "ownToolTip";
    if (!box->property(kOwnTip).isValid())
        box->setProperty(kOwnTip, box->toolTip());
    box->setProperty("checkProblem", problem ? problem->text : QString());
    box->setToolTip(problem ? problem->text : box->property(kOwnTip).toString());
    box->setStyleSheet(problem ? QStringLiteral("%1 { border: 2px solid #d00000; }").arg(
                                     QLatin1String(box->metaObject()->className()))
                               : QString());
}

QPushButton* EditorWindow::confirmButton(const QString& name, const QString& caption)
{
    confirmButton_ = makeButton(this, name, caption);
    return confirmButton_;
}

void EditorWindow::placeInPane()
{
    inPane_ = true;
    setWindowFlags(Qt::Widget);
    setWindowTitle(QString());
    confirmButton_->setText(QStringLiteral("&Übernehmen"));
    confirmButton_->setObjectName(QStringLiteral("Uebernehmen"));
    // Enter in the pane confirms the form, as in the window.
    confirmButton_->setDefault(true);
}

bool EditorWindow::event(QEvent* event)
{
    // Enter in the pane belongs to its form, not to the main window's "Erstellen".
    if (inPane_ && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void EditorWindow::reject()
{
    if (inPane_)
        restore();
    else
        QDialog::reject();
}
