#pragma once

#include "script/MapProblem.h"

#include <QAbstractTableModel>
#include <vector>

// The problems of the map check as rows of "Art", "Objekt" and "Problem"; the record of a
// row's object under Qt::UserRole. With no problem, one row says so.
class ProblemList : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(std::vector<MapProblem> problems);
    const std::vector<MapProblem>& problems() const { return problems_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<MapProblem> problems_;
};
