/*
 * Keeps a table model in step with a MapDocument. rows_ lists the shown record indices in
 * ascending order, indexOfName_ maps names to indices for entry changes, and confirmed_ caches for
 * each record whether its section has a non-empty entry. Document signals update these step by
 * step, relying on placements appending and on removals taking only the last record. A replaced
 * document or a new filter rebuilds everything inside a model reset.
 */
#include "document/ObjectList.h"

#include "document/MapDocument.h"
#include "model/NumberText.h"
#include "model/ObjectKinds.h"

#include <algorithm>

ObjectList::ObjectList(const MapDocument& document, QObject* parent) : QAbstractTableModel(parent), document_(document)
{
    rebuild();
    connect(&document_, &MapDocument::objectAdded, this, &ObjectList::added);
    connect(&document_, &MapDocument::objectRemoved, this, &ObjectList::removed);
    // A change of an object refreshes the State and Position columns of its row, when it is shown.
    connect(&document_, &MapDocument::objectChanged, this,
            [this](int index) { rowChanged(index, State, Position); });
    connect(&document_, &MapDocument::entriesChanged, this, &ObjectList::entriesChanged);
    connect(&document_, &MapDocument::replaced, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
}

void ObjectList::setTypeFilter(std::optional<TypeKey> type)
{
    beginResetModel();
    filter_ = type;
    rebuild();
    endResetModel();
}

// Binary search, valid because rows_ stays in ascending index order: with rows_ = {2, 5, 9}, index
// 5 gives row 1 and index 6 gives none.
std::optional<int> ObjectList::rowOf(int index) const
{
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), index);
    if (it == rows_.end() || *it != index)
        return std::nullopt;
    return int(it - rows_.begin());
}

bool ObjectList::shows(int index) const
{
    return !filter_ || typeOfName(document_.objects()[index].name) == filter_;
}

void ObjectList::rebuild()
{
    const ObjectTable& objects = document_.objects();
    rows_.clear();
    indexOfName_.clear();
    // Record indices run from 1 to count(). confirmed_ gets count()+1 slots so that an index
    // addresses its slot directly, with slot 0 unused.
    for (int index = 1; index <= objects.count(); ++index) {
        indexOfName_.insert(objects[index].name, index);
        if (shows(index))
            rows_.push_back(index);
    }
    confirmed_.assign(std::size_t(objects.count()) + 1, std::nullopt);
}

void ObjectList::added(int index)
{
    indexOfName_.insert(document_.objects()[index].name, index);
    // Resizing to index+1 makes room for the new record, whose state starts unknown.
    confirmed_.resize(std::size_t(index) + 1);
    confirmed_[std::size_t(index)].reset();
    if (!shows(index))
        return;
    // A placement appends: its row is the last.
    beginInsertRows({}, int(rows_.size()), int(rows_.size()));
    rows_.push_back(index);
    endInsertRows();
}

void ObjectList::removed(int index)
{
    // The record is gone already: only the last one is ever taken away.
    const auto name = std::find(indexOfName_.begin(), indexOfName_.end(), index);
    if (name != indexOfName_.end())
        indexOfName_.erase(name);
    confirmed_.resize(std::size_t(index));
    // Since only the last record goes, it can only be the last row; a record hidden by the filter
    // has no row to remove.
    if (rows_.empty() || rows_.back() != index)
        return;
    beginRemoveRows({}, int(rows_.size()) - 1, int(rows_.size()) - 1);
    rows_.pop_back();
    endRemoveRows();
}

void ObjectList::rowChanged(int index, Column first, Column last)
{
    if (const std::optional<int> row = rowOf(index))
        Q_EMIT dataChanged(this->index(*row, first), this->index(*row, last));
}

void ObjectList::entriesChanged(const QString& section)
{
    // Sections whose name is no object's name change no row.
    const auto it = indexOfName_.constFind(section);
    if (it == indexOfName_.cend())
        return;
    confirmed_[std::size_t(*it)].reset();
    rowChanged(*it, State, State);
}

bool ObjectList::confirmed(int index) const
{
    // Worked out on first display and kept until entriesChanged or added resets it.
    std::optional<bool>& known = confirmed_[std::size_t(index)];
    if (!known) {
        // An entry taken back by an undo may stay in the store as the empty text, which
        // reads as no entry.
        const auto entries = document_.entries().entriesOf(document_.objects()[index].name);
        known = std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return !entry.second.isEmpty(); });
    }
    return *known;
}

int ObjectList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ObjectList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ObjectList::data(const QModelIndex& index, int role) const
{
    // The record is checked against the table before use; kIndexRole answers for every column.
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const int record = rows_[std::size_t(index.row())];
    if (!document_.objects().contains(record))
        return {};
    if (role == kIndexRole)
        return record;
    if (role != Qt::DisplayRole)
        return {};
    const ObjectRecord& object = document_.objects()[record];
    switch (Column(index.column())) {
    case Name:
        return object.name;
    case Type: {
        const std::optional<TypeKey> type = typeOfName(object.name);
        return type ? kindText(objectKind(*type).name) : QString();
    }
    case Position:
        // A deleted object lies far outside the landscape: it has no place in the game.
        if (object.deleted)
            return QString();
        return coordinateText(document_.state().gameX(record)) + QLatin1Char(',')
            + coordinateText(document_.state().gameZ(record));
    case State:
        if (object.deleted)
            return tr("gelöscht");
        return confirmed(record) ? tr("bestätigt") : tr("nie bestätigt");
    case ColumnCount:
        break;
    }
    return {};
}

QVariant ObjectList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (Column(section)) {
    case Name:
        return tr("Name");
    case Type:
        return tr("Typ");
    case State:
        return tr("Zustand");
    case Position:
        return tr("Position");
    case ColumnCount:
        break;
    }
    return {};
}
