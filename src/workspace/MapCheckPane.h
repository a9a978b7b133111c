#pragma once

#include "script/MapProblem.h"

#include <QDockWidget>
#include <vector>

class ProblemList;
class QTreeView;

// "Kartenprüfung": every problem the map check found, as an error, a warning or a note,
// with the object it is about. A double click on a problem asks for its object. New
// problems keep the list where it was scrolled to and the chosen problem chosen, while
// it is still there.
class MapCheckPane : public QDockWidget {
    Q_OBJECT

public:
    MapCheckPane();

    void showProblems(const std::vector<MapProblem>& problems);

Q_SIGNALS:
    // The problem of the object at `index` was double-clicked.
    void objectChosen(int index);

private:
    QTreeView* view_;
    ProblemList* list_;
};
