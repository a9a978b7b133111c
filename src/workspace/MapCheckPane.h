#pragma once

#include "export/MapProblem.h"

#include <QDockWidget>
#include <vector>

class QTreeWidget;

// "Kartenprüfung": every problem the map check found, as an error, a warning or a note,
// with the object it is about. A double click on a problem asks for its object.
class MapCheckPane : public QDockWidget {
    Q_OBJECT

public:
    MapCheckPane();

    void showProblems(const std::vector<MapProblem>& problems);

Q_SIGNALS:
    // The problem of the object at `index` was double-clicked.
    void objectChosen(int index);

private:
    QTreeWidget* list_;
};
