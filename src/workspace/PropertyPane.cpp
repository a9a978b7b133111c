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
    setObjectName(QStringLiteral("Eigenschaften"));
    setWindowTitle(QStringLiteral("Eigenschaften"));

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
    connect(&document_, &MapDocument::replaced, this, [this] {
        shown_.clear();
        refresh();
    });
    refresh();
}

void PropertyPane::showObjects(const QList<int>& indices)
{
    if (indices == shown_)
        return;
    shown_ = indices;
    refresh();
}

void PropertyPane::refresh()
{
    const ObjectTable& objects = document_.objects();
    const int index = shown_.isEmpty() ? 0 : shown_.first();
    if (index == 0 || !objects.contains(index)) {
        title_->clear();
        showNothing(QStringLiteral("Kein Objekt gewählt."));
        return;
    }
    const ObjectRecord& object = objects[index];
    title_->setText(object.name);
    const std::optional<TypeKey> type = typeOfName(object.name);
    EditorWindow* editor = type && object.name != QLatin1String("Zitadelle 1") ? form(*type) : nullptr;
    if (!editor) {
        showNothing(QStringLiteral("„%1“ hat keine Eigenschaften.").arg(object.name));
        return;
    }
    if (object.deleted) {
        showNothing(QStringLiteral("„%1“ ist gelöscht: Es hat nichts zu bearbeiten.").arg(object.name));
        return;
    }
    // Shown already: what the user typed stays.
    if (stack_->currentWidget() == editor && editor->objectIndex() == index && editor->isVisibleTo(this))
        return;
    stack_->setCurrentWidget(editor);
    editor->openFor(index);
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
        slot = createEditor(type, document_, reporter_).release();
        if (!slot)
            return nullptr;
        slot->placeInPane();
        stack_->addWidget(slot);
    }
    return slot;
}
