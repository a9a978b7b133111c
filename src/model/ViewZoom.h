#pragma once

#include <QSize>
#include <QtGlobal>
#include <array>

// The map view's zoom in percent. Record positions and the mouse stay in map-view pixels
// at 100 % (one per landscape pixel); the zoom only scales what the view shows.

inline constexpr std::array<int, 9> kZoomSteps{25, 33, 50, 67, 100, 150, 200, 300, 400};

// The next step in or out; the last one stays.
int zoomedIn(int percent);
int zoomedOut(int percent);
// The largest step that shows the whole of `picture` in `view`; the smallest if none does.
int zoomShowingAll(QSize view, QSize picture);

// The map-view pixel under view position `position` (the view's own pixels) at `percent`:
// the one that holds the view pixel's corner, so that shrunk views reach the same pixels
// (every hundredth at every zoom). At 100 % recorded as the mouse always was.
qint16 recordedMouseAt(double position, int percent);
// The first view pixel whose corner lies in map-view pixel `position`: there it is shown,
// and a click there records it again.
float shownAt(float position, int percent);
// How many landscape pixels a view of `pixels` of its own shows, the last one in part.
int landscapePixels(int pixels, int percent);
// The side of a picture of `size` map-view pixels as shown: at 100 % as it is, otherwise
// scaled but never under 8, so that it can still be told apart.
int shownPictureSize(int size, int percent);
