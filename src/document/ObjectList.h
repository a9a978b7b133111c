#pragma once

#include "model/TypeKey.h"

#include <QAbstractTableModel>
#include <QHash>
#include <optional>
#include <vector>

class MapDocument;

// The rows of the "Objekte" pane: every object of the map with its name, its type as the
// palette calls it, its game position and its state, optionally only those of one type.
// It follows the document's signals row by row, and reads an object's state only when a
// row is shown, so a full table stays quick.
class ObjectList : public QAbstractTableModel {
    Q_OBJECT

public:
    // The state before the position: on a narrow screen it is the one still in sight.
    enum Column { Name, Type, State, Position, ColumnCount };
    // The record's index in the object table, for any column of its row.
    static constexpr int kIndexRole = Qt::UserRole;

    explicit ObjectList(const MapDocument& document, QObject* parent = nullptr);

    // Only the objects of `type`; none: every object.
    void setTypeFilter(std::optional<TypeKey> type);
    // The row of the record at `index`; none when the filter hides it.
    std::optional<int> rowOf(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool shows(int index) const;
    void rebuild();
    void added(int index);
    void removed(int index);
    void rowChanged(int index, Column first, Column last);
    void entriesChanged(const QString& section);
    bool confirmed(int index) const;

    const MapDocument& document_;
    std::optional<TypeKey> filter_;
    // The records shown, by row, in table order.
    std::vector<int> rows_;
    QHash<QString, int> indexOfName_;
    // Whether an object's section holds an entry: unknown until its row is shown.
    mutable std::vector<std::optional<bool>> confirmed_;
};
