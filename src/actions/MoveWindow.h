#pragma once

#include <QWidget>

class MapDocument;
class QScrollArea;

// "Verschiebefenster": the landscape from its top-left corner, scrollable to every
// part; a click picks the moved object's new place in picture pixels.
class MoveWindow : public QWidget {
    Q_OBJECT

public:
    explicit MoveWindow(MapDocument& document);

    // Shows the window for the current object, the main window being hidden.
    void pickPosition();

Q_SIGNALS:
    // A position was picked, or the window closed without one: the map comes back.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void picked();

    MapDocument& document_;
    QScrollArea* area_;
    QWidget* picture_;
};
