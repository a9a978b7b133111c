/*
 * Lists the map check's problems in a flat tree view over a ProblemList and turns a double click
 * or Enter on a row into objectChosen. showProblems swaps in a new list but keeps the scroll
 * position and, if an equal problem is still in it, the current row.
 */
#include "workspace/MapCheckPane.h"

#include "widgets/EnterOpens.h"
#include "workspace/ProblemList.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <optional>

MapCheckPane::MapCheckPane()
{
    setObjectName(QStringLiteral("Kartenpruefung"));
    setWindowTitle(tr("Kartenprüfung"));
    list_ = new ProblemList(this);
    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("Probleme"));
    view_->setModel(list_);
    view_->setRootIsDecorated(false);
    // Rows of one height: a list of thousands of problems is laid out at once.
    view_->setUniformRowHeights(true);
    view_->header()->setStretchLastSection(true);
    view_->setColumnWidth(0, view_->fontMetrics().horizontalAdvance(QStringLiteral("Warnung")) + 16);
    view_->setColumnWidth(1, view_->fontMetrics().horizontalAdvance(QStringLiteral("Zitadelle 32767")) + 16);
    setWidget(view_);
    const auto open = [this](const QModelIndex& index) {
        // The object is read from Qt::UserRole in column 0, whichever cell was hit; 0 means the
        // problem is about no object, and then nothing is emitted.
        if (const int object = index.siblingAtColumn(0).data(Qt::UserRole).toInt(); object != 0)
            Q_EMIT objectChosen(object);
    };
    connect(view_, &QTreeView::doubleClicked, this, open);
    openWithEnter(view_, open);
}

void MapCheckPane::showProblems(const std::vector<MapProblem>& problems)
{
    // The scroll value and the current problem are taken before setProblems replaces the rows, and
    // put back after it.
    const int scrolled = view_->verticalScrollBar()->value();
    const QModelIndex current = view_->currentIndex();
    std::optional<MapProblem> chosen;
    if (current.isValid() && std::size_t(current.row()) < list_->problems().size())
        chosen = list_->problems()[std::size_t(current.row())];
    list_->setProblems(problems);
    if (chosen) {
        // Sought by equality, since the same problem may sit at another row now; if it is gone, no
        // row is made current.
        const auto found = std::find(problems.begin(), problems.end(), *chosen);
        if (found != problems.end())
            view_->selectionModel()->setCurrentIndex(list_->index(int(found - problems.begin()), current.column()),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    view_->verticalScrollBar()->setValue(scrolled);
}
