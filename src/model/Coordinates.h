#pragma once

#include <QtGlobal>

// Game coordinates: one picture pixel is one game unit; game z grows upwards.
inline constexpr double kGameXOrigin = 1654.28592145623;
inline constexpr double kGameZOrigin = 1770.2320835773;
inline constexpr int kPictureWidth = 1676;
inline constexpr int kPictureHeight = 1521;

// A point in game coordinates.
struct GamePoint {
    float x = 0;
    float z = 0;
};

// Game x of a map-view x under horizontal scroll value h; game z of a map-view y under
// vertical scroll value v. Computed in double precision, rounded to single.
float worldx(float x, int h);
float worldy(float y, int v);

// A mouse position as recorded: rounded to the nearest integer, halves to the even one.
qint16 recordedMouse(double position);
