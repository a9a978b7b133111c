#pragma once

#include <QImage>

// The program's icon, `size` pixels square: an island in the sea with a flag where a
// map maker has placed something.
QImage programIcon(int size);
