#pragma once

#include <QDockWidget>
#include <vector>

class MapDocument;
class ObjectList;
class QComboBox;
class QTableView;

// "Objekte": every object of the map in a list that can be cut down to one type.
// Choosing one object asks for it to be shown on the map with its action dialog; the
// rows selected are the objects selected on the map, either way.
class ObjectsPane : public QDockWidget {
    Q_OBJECT

public:
    explicit ObjectsPane(const MapDocument& document);

    // Wide enough for every column.
    QSize sizeHint() const override;
    // Selects the rows of the objects at `indices` (in table order) that the filter shows.
    void showSelection(const std::vector<int>& indices);

Q_SIGNALS:
    // The object at `index` was chosen in the list, with the mouse or the keyboard.
    void objectChosen(int index);
    // The user selected the rows of these objects (in table order).
    void selectionChosen(const std::vector<int>& indices);

private:
    ObjectList* list_;
    QComboBox* filter_;
    QTableView* view_;
    // The selection is being shown, not chosen.
    bool showing_ = false;
};
