#pragma once

#include "model/OverviewDots.h"

#include <QDockWidget>
#include <QImage>
#include <QRect>

class LandscapeBackdrop;
class MapDocument;

// "Übersicht": the whole landscape small, every object a dot in its kind's colour, and the
// part the map view shows framed. Pressing or dragging the left button in it asks for the
// point under the mouse to become the view's centre.
class OverviewPane : public QDockWidget {
    Q_OBJECT

public:
    OverviewPane(const MapDocument& document, const LandscapeBackdrop& backdrop);

    // The part of the landscape picture (picture pixels) the map view shows.
    void showVisiblePart(QRect part);
    // The layers hid or showed kinds: their dots follow.
    void layersChanged();

    // What the pane shows, in its own pixels: the frame, and the colour of the dot of a
    // cell (transparent for none).
    QRect frame() const;
    QRgb dotAt(QPoint cell) const { return dots_.pixel(cell); }

Q_SIGNALS:
    // Picture pixel that the map view should have in its middle.
    void centreWanted(QPoint picturePixel);

private:
    class Map;

    void putObject(int index);
    void putAll();
    // The dot of `cell` as the kinds standing there and the layers have it.
    void colour(QPoint cell);

    const MapDocument& document_;
    const LandscapeBackdrop& backdrop_;
    Map* map_;
    OverviewDots cells_;
    // The landscape shrunk once per landscape, and one pixel per cell of dots.
    QImage small_;
    QImage dots_;
    QRect part_;
};
