/*
 * Builds the Objekte dock: a type filter above a table view over an ObjectList model. A filter
 * change narrows the model to one type or clears the filter. Selection changes in the view are
 * reported as sorted record indices, and a single newly selected row, a click or Enter also
 * reports that one object as chosen. showSelection pushes a selection from outside into the view,
 * and a flag keeps that push from being reported back as if the user had chosen it.
 */
#include "workspace/ObjectsPane.h"

#include "document/ObjectList.h"
#include "model/ObjectKinds.h"
#include "widgets/EnterOpens.h"

#include <QComboBox>
#include <QItemSelection>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

ObjectsPane::ObjectsPane(const MapDocument& document)
{
    setObjectName(tr("Objekte"));
    setWindowTitle(tr("Objekte"));
    list_ = new ObjectList(document, this);

    auto* content = new QWidget(this);
    filter_ = new QComboBox(content);
    filter_->setObjectName(QStringLiteral("Typfilter"));
    filter_->setToolTip(tr("Zeigt nur die Objekte eines Typs."));
    filter_->addItem(tr("Alle Typen"));
    for (TypeKey type : allTypeKeys())
        filter_->addItem(kindText(objectKind(type).name), int(type));
    // Row 0 ("Alle Typen") carries no data, so its currentData is invalid and the filter is
    // cleared; every other row carries its type key as an int.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant type = filter_->currentData();
        list_->setTypeFilter(type.isValid() ? std::optional(TypeKey(type.toInt())) : std::nullopt);
    });

    view_ = new QTableView(content);
    view_->setObjectName(QStringLiteral("Objektliste"));
    view_->setModel(list_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    // Fixed heights and widths: nothing is measured over all rows of a full map.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // The widest texts in either language: the type and the state are the list's own words.
    const QString widest[] = {QStringLiteral("GrHütte 999"), kindText(objectKind(TypeKey::WSpender).name),
                              ObjectList::tr("nie bestätigt"), QStringLiteral("1654.28,3291.23")};
    // Each column is as wide as its sample text plus 10 pixels; widest is indexed by column, so it
    // needs an entry for every column up to ColumnCount.
    for (int column = 0; column < ObjectList::ColumnCount; ++column)
        view_->setColumnWidth(column, view_->fontMetrics().horizontalAdvance(widest[column]) + 10);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Reports the record index stored under kIndexRole, not the view row, so the same object gives
    // the same index whatever the filter hides.
    const auto choose = [this](const QModelIndex& row) {
        if (row.isValid())
            Q_EMIT objectChosen(row.data(ObjectList::kIndexRole).toInt());
    };
    // Chosen is one row selected, with the mouse or the arrow keys; the row that merely
    // takes the focus when the list does is not.
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, choose](const QItemSelection& selected) {
                // A selection set by showSelection is not echoed back as a user choice.
                if (showing_)
                    return;
                const QModelIndexList rows = view_->selectionModel()->selectedRows();
                std::vector<int> indices;
                indices.reserve(std::size_t(rows.size()));
                for (const QModelIndex& row : rows)
                    indices.push_back(row.data(ObjectList::kIndexRole).toInt());
                // Sorted so receivers get the indices in ascending order, whatever order the rows
                // were picked in.
                std::sort(indices.begin(), indices.end());
                Q_EMIT selectionChosen(indices);
                // `selected` holds only the newly added ranges, so a deselection that leaves one
                // row does not choose that row again.
                if (rows.size() == 1 && !selected.isEmpty())
                    choose(rows.first());
            });
    // A click on the row chosen already shows it again.
    connect(view_, &QTableView::clicked, this, choose);
    // choose is also handed to openWithEnter, which covers the keyboard side of choosing.
    openWithEnter(view_, choose);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(filter_);
    layout->addWidget(view_);
    setWidget(content);
}

void ObjectsPane::showSelection(const std::vector<int>& indices)
{
    // Rows next to each other go in as one range: all objects are a single one.
    QItemSelection rows;
    std::optional<int> first;
    // last starts at -2 so that the first row, even row 0, never counts as following it (0 is not
    // -1).
    int last = -2;
    const auto close = [&] {
        if (first)
            rows.select(list_->index(*first, 0), list_->index(last, ObjectList::ColumnCount - 1));
    };
    // Runs of rows become ranges, e.g. rows 3, 4, 5, 9 give 3 to 5 and 9 to 9; indices the filter
    // hides have no row and are skipped.
    for (const int index : indices) {
        const std::optional<int> row = list_->rowOf(index);
        if (!row)
            continue;
        if (*row != last + 1) {
            close();
            first = *row;
        }
        last = *row;
    }
    // Closes the range still open when the loop ends.
    close();
    // showing_ makes the selectionChanged handler return early; ClearAndSelect with an empty
    // selection simply clears the view.
    showing_ = true;
    view_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    showing_ = false;
}

QSize ObjectsPane::sizeHint() const
{
    int columns = 0;
    for (int column = 0; column < ObjectList::ColumnCount; ++column)
        columns += view_->columnWidth(column);
    // Room for the frame on both sides, a vertical scroll bar and 8 pixels of slack; the height
    // stays the dock's own.
    const int around = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width() + 8;
    return {columns + around, QDockWidget::sizeHint().height()};
}
