/*
 * Paints the program icon at any square size by scaling one fixed drawing on a 256-unit grid: a
 * rounded sea tile, an island with a sandy shore, a snowcapped mountain and a red flag, then a
 * dark border. The local polygon helper turns a list of corners into a closed path for the flat
 * shapes. Everything between setting and clearing the clip stays inside the tile's rounded
 * corners.
 */
#include "ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

} // namespace

QImage programIcon(int size)
{
    // The transparent fill keeps the corners outside the rounded tile see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256 x 256 grid.
    p.scale(size / 256.0, size / 256.0);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QLinearGradient sea(0, 8, 0, 248);
    sea.setColorAt(0, QColor(58, 132, 190));
    sea.setColorAt(1, QColor(22, 66, 124));
    p.fillPath(frame, sea);
    p.setClipPath(frame);

    QPainterPath island;
    island.moveTo(48, 160);
    island.cubicTo(36, 104, 96, 60, 152, 70);
    island.cubicTo(214, 80, 226, 150, 192, 184);
    island.cubicTo(156, 218, 62, 214, 48, 160);
    // The shore is stroked before the land is filled over it, so only the outer half of the
    // 16-unit pen shows, as an 8-unit sand rim.
    p.strokePath(island, QPen(QColor(232, 212, 156), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient land(0, 70, 0, 210);
    land.setColorAt(0, QColor(132, 186, 78));
    land.setColorAt(1, QColor(66, 128, 50));
    p.fillPath(island, land);

    p.fillPath(polygon({{76, 170}, {112, 108}, {148, 170}}), QColor(126, 120, 112)); // a mountain
    p.fillPath(polygon({{100, 128}, {112, 108}, {124, 128}, {112, 122}}), QColor(246, 246, 250)); // its snow

    // The flag of a placed object.
    p.setPen(QPen(QColor(48, 36, 30), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(170, 76), QPointF(170, 172));
    p.fillPath(polygon({{173, 78}, {222, 98}, {173, 118}}), QColor(204, 44, 40));

    // Without the clip, the half of the 6-unit border pen that lies outside the frame is drawn
    // too.
    p.setClipping(false);
    p.strokePath(frame, QPen(QColor(16, 42, 80), 6));
    return image;
}
