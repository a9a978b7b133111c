#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the action dialog opens beside the object that was clicked: its left edge
// mouseX x 15 + 2500 twips and its top edge mouseY x 15 + 1500 twips from the map view's
// top-left corner `viewOrigin` on the screen, at 15 twips a pixel.
QPoint dialogBesideMouse(QPoint viewOrigin, qint16 mouseX, qint16 mouseY);

// The top-left corner of a window of `size` moved as little as needed for the window to
// lie inside `screen`; one larger than the screen keeps its top-left corner inside.
QPoint keptInside(const QRect& screen, QPoint topLeft, QSize size);
