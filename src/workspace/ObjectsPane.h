#pragma once

#include <QDockWidget>

class MapDocument;
class ObjectList;
class QComboBox;
class QTableView;

// "Objekte": every object of the map in a list that can be cut down to one type.
// Choosing an object asks for it to be shown on the map with its action dialog.
class ObjectsPane : public QDockWidget {
    Q_OBJECT

public:
    explicit ObjectsPane(const MapDocument& document);

    // Wide enough for every column.
    QSize sizeHint() const override;

Q_SIGNALS:
    // The object at `index` was chosen in the list, with the mouse or the keyboard.
    void objectChosen(int index);

private:
    ObjectList* list_;
    QComboBox* filter_;
    QTableView* view_;
};
