#pragma once

#include <QImage>
#include <QWidget>

class ImageList;
class LandscapeBackdrop;
class MapDocument;
class QScrollArea;

// "Verschiebefenster": the landscape the map shows with the objects on it and the one being
// moved framed, from its top-left corner, scrollable to every part; a click picks the moved
// object's new place in picture pixels.
class MoveWindow : public QWidget {
    Q_OBJECT

public:
    MoveWindow(MapDocument& document, const LandscapeBackdrop& backdrop);

    // Shows the window for the current object, above the main window.
    void pickPosition();

Q_SIGNALS:
    // A position was picked, or the window closed without one: the map comes back.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void picked();
    // The landscape with every object the map shows and a frame round the current one.
    QImage mapPicture();

    MapDocument& document_;
    const LandscapeBackdrop& backdrop_;
    QScrollArea* area_;
    QWidget* picture_;
    ImageList* pictures_;
};
