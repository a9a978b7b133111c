#pragma once

#include <QWidget>

class LandscapeBackdrop;
class MapDocument;
class QScrollArea;

// "Verschiebefenster": the landscape the map shows, from its top-left corner, scrollable to every
// part; a click picks the moved object's new place in picture pixels.
class MoveWindow : public QWidget {
    Q_OBJECT

public:
    MoveWindow(MapDocument& document, const LandscapeBackdrop& backdrop);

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
    const LandscapeBackdrop& backdrop_;
    QScrollArea* area_;
    QWidget* picture_;
};
