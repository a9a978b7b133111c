/*
 * Shows, in the Eigenschaften dock, the editor form for the objects handed to showObjects, or a
 * text saying why there is none. refresh cuts the shown indices down to live, editable records,
 * takes the form of their single type and hands it those records to edit together. It runs again
 * on document changes, on replacement, when the pane is shown and when new indices arrive, and it
 * does nothing while the pane is hidden. Forms are created on first use, one per type, and kept in
 * the stack.
 */
#include "workspace/PropertyPane.h"

#include "document/MapDocument.h"
#include "editors/EditorCatalogue.h"
#include "editors/EditorWindow.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

PropertyPane::PropertyPane(MapDocument& document, Reporter& reporter) : document_(document), reporter_(reporter)
{
    setObjectName(tr("Eigenschaften"));
    setWindowTitle(tr("Eigenschaften"));

    auto* content = new QWidget;
    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("EigenschaftenObjekt"));
    stack_ = new QStackedWidget(content);
    stack_->setObjectName(QStringLiteral("EigenschaftenFormular"));
    nothing_ = new QLabel(stack_);
    nothing_->setObjectName(QStringLiteral("EigenschaftenNichts"));
    nothing_->setWordWrap(true);
    nothing_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stack_->addWidget(nothing_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(title_);
    layout->addWidget(stack_);
    layout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setWidget(scroll);

    // Deleting, moving back or undoing a placement, and another map, change what can be edited.
    connect(&document_, &MapDocument::changed, this, &PropertyPane::refresh);
    // For another map the old indices are dropped before refreshing.
    connect(&document_, &MapDocument::replaced, this, [this] {
        shown_.clear();
        refresh();
    });
    refresh();
}

void PropertyPane::showObjects(const QList<int>& indices)
{
    // The same list needs no refresh.
    if (indices == shown_)
        return;
    shown_ = indices;
    refresh();
}

void PropertyPane::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Refreshes here because refresh does nothing while the pane is hidden.
    refresh();
}

void PropertyPane::refresh()
{
    if (!isVisible())
        return;
    const ObjectTable& objects = document_.objects();
    QList<int> editable;
    std::optional<TypeKey> type;
    bool oneType = true;
    for (const int index : std::as_const(shown_)) {
        // Missing and deleted records, and Zitadelle 1, are never editable here.
        if (!objects.contains(index) || objects[index].deleted || objects[index].name == QLatin1String("Zitadelle 1"))
            continue;
        const std::optional<TypeKey> its = typeOfName(objects[index].name);
        // Records of a type without a form are skipped as well.
        if (!its || !form(*its))
            continue;
        // oneType turns false as soon as a record's type differs from the one before it; types A,
        // A, B make it false.
        oneType = oneType && (editable.isEmpty() || its == type);
        type = its;
        editable << index;
    }
    if (editable.isEmpty()) {
        // With nothing editable, the title names a record only when exactly one index was shown
        // and that record exists.
        const bool one = shown_.size() == 1 && objects.contains(shown_.first());
        title_->setText(one ? objects[shown_.first()].name : QString());
        if (shown_.isEmpty())
            showNothing(tr("Kein Objekt gewählt."));
        else if (!one)
            showNothing(tr("Die gewählten Objekte sind gelöscht oder haben keine Eigenschaften."));
        else if (objects[shown_.first()].deleted)
            showNothing(tr("„%1“ ist gelöscht: Es gibt nichts zu bearbeiten.").arg(title_->text()));
        else
            showNothing(tr("„%1“ hat keine Eigenschaften.").arg(title_->text()));
        return;
    }
    if (!oneType) {
        title_->setText(tr("%1 Objekte").arg(editable.size()));
        showNothing(tr("Nur Objekte eines Typs lassen sich zusammen bearbeiten."));
        return;
    }
    // A single record is titled by its name, several records by their count and type.
    title_->setText(editable.size() == 1 ? objects[editable.first()].name
                                         : tr("%1 Objekte vom Typ %2").arg(editable.size()).arg(typeKeyText(*type)));
    EditorWindow* editor = form(*type);
    // Shown already: what the user typed stays.
    if (stack_->currentWidget() == editor && editor->together() == editable && editor->isVisibleTo(this))
        return;
    stack_->setCurrentWidget(editor);
    editor->editTogether(editable);
}

void PropertyPane::showNothing(const QString& why)
{
    nothing_->setText(why);
    stack_->setCurrentWidget(nothing_);
}

EditorWindow* PropertyPane::form(TypeKey type)
{
    EditorWindow*& slot = forms_[std::size_t(type)];
    if (!slot) {
        // The pane takes ownership of the released form, and the stack becomes its parent; a null
        // result leaves the slot empty, so later calls try again.
        slot = createEditor(type, document_, reporter_).release();
        if (!slot)
            return nullptr;
        slot->placeInPane();
        stack_->addWidget(slot);
    }
    return slot;
}
