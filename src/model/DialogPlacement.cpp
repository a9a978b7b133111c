#include "model/DialogPlacement.h"

#include <algorithm>

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

QPoint dialogBesideMouse(QPoint viewOrigin, qint16 mouseX, qint16 mouseY)
{
    const double left = mouseX * kTwipsPerPixel + 2500;
    const double top = mouseY * kTwipsPerPixel + 1500;
    return viewOrigin + QPoint(qRound(left / kTwipsPerPixel), qRound(top / kTwipsPerPixel));
}

QPoint keptInside(const QRect& screen, QPoint topLeft, QSize size)
{
    // max after min: the left and top edges win over the right and bottom ones.
    const int x = std::max(std::min(topLeft.x(), screen.right() + 1 - size.width()), screen.left());
    const int y = std::max(std::min(topLeft.y(), screen.bottom() + 1 - size.height()), screen.top());
    return {x, y};
}
