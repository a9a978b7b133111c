#pragma once

#include <QString>

class Ground;

// The status bar's word on the ground at game point (x, z): "Meer" where the game sees
// water, else its height in game units, "Höhe 13.40".
QString groundText(const Ground& ground, double x, double z);
