#pragma once

#include <QString>

class QWidget;

// The width a window needs for `title` to stand whole in a window manager's title bar:
// the title in bold, and room for the icon and the buttons beside it.
int titleWidth(const QString& title);

// Keeps `window` at least titleWidth() of its title wide, also when the title changes:
// an invisible strut in its layout, so windows of a fixed size grow with it too.
void keepTitleWhole(QWidget* window);
