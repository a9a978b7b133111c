/*
 * Serves map problems as a three-column table, replacing them all at once through a model reset;
 * with no problem it shows a single row whose third column says none were found.
 */
#include "workspace/ProblemList.h"

void ProblemList::setProblems(std::vector<MapProblem> problems)
{
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
}

int ProblemList::rowCount(const QModelIndex& parent) const
{
    // Never fewer than one row, so the no-problems message has a place.
    return parent.isValid() ? 0 : std::max(1, int(problems_.size()));
}

int ProblemList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ProblemList::data(const QModelIndex& index, int role) const
{
    if (problems_.empty())
        return role == Qt::DisplayRole && index.column() == 2 ? QVariant(tr("Keine Probleme gefunden."))
                                                              : QVariant();
    // Once problems_ is non-empty, row numbers map one to one onto its entries.
    const MapProblem& problem = problems_[std::size_t(index.row())];
    // UserRole gives the record index in every column.
    if (role == Qt::UserRole)
        return problem.index;
    if (role == Qt::ToolTipRole && index.column() == 2)
        return problem.text;
    if (role != Qt::DisplayRole)
        return {};
    const QString severities[] = {tr("Fehler"), tr("Warnung"), tr("Hinweis")};
    switch (index.column()) {
    // severity indexes the three labels in the order Fehler, Warnung, Hinweis.
    case 0: return severities[int(problem.severity)];
    case 1:
        // Without an object name the column falls back to the line number when it is positive, and
        // otherwise to the map as a whole.
        return !problem.object.isEmpty() ? problem.object
             : problem.line > 0          ? tr("Zeile %1").arg(problem.line)
                                         : tr("Karte");
    default: return problem.text;
    }
}

QVariant ProblemList::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QString headers[] = {tr("Art"), tr("Objekt"), tr("Problem")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
        return headers[section];
    return {};
}
