/*
 * Paints the small palette pictures as 48 x 48 vector drawings, one for each entry of kDrawings.
 * palettePictures walks that table in order. For each entry it makes a fresh image, paints the
 * entry's backdrop and then calls its draw function, and pairs the indexed result with the file
 * named by pictureFile for the key. The draw functions share a few helpers: fill paints a shape
 * with an ink outline, flat paints it without one, and lit gives a diagonal shading. Shapes are
 * painted in code order, so each later shape covers the earlier ones.
 */
#include "PalettePictures.h"

#include "ColourReduction.h"
#include "model/PictureFile.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Every coordinate in the draw functions is written for this 48-unit square and nothing scales
// them, so changing this value alone would crop or shrink the drawings.
constexpr int kSize = 48;

// Dark, thick outlines keep the shapes readable when the map shows them at 15 x 15.
const QColor kInk(36, 30, 28);

QPen ink(double width = 2.0)
{
    // Round caps and joins keep line ends and polygon corners from spiking out at small sizes.
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Lit from the upper left, like the landscape.
QBrush lit(const QRectF& area, const QColor& light, const QColor& dark)
{
    // The shading runs from area's top-left (light) to its bottom-right (dark), so callers pass
    // the shape's own bounding box. Parts of a shape outside that box take the end colours.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double width = 2.0)
{
    // fill leaves the ink pen and this brush set on the painter, so later direct draw calls must
    // set their own pen and brush.
    p.setPen(ink(width));
    p.setBrush(brush);
    p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// A door or tombstone: straight sides and a round top.
QPainterPath arch(double x, double y, double w, double h)
{
    // The path goes up the left side to y + w / 2 and then over a half circle in a w x w square to
    // the right side. For arch(19.5, 34, 9, 11), the top is at 34, the sides start curving at 38.5
    // and the base sits at 45. h should be at least w / 2.
    QPainterPath path;
    path.moveTo(x, y + h);
    path.lineTo(x, y + w / 2);
    path.arcTo(x, y, w, w, 180, -180);
    path.lineTo(x + w, y + h);
    path.closeSubpath();
    return path;
}

void flat(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

enum class Backdrop { Parchment, Sky, Meadow, Night };

void paintBackdrop(QPainter& p, Backdrop backdrop)
{
    struct Shades {
        QColor top, bottom, frame;
    };
    // The fallback Shades is reached only for a value outside the four enumerators.
    const Shades shades = [&] {
        switch (backdrop) {
        case Backdrop::Parchment:
            return Shades {QColor(248, 241, 222), QColor(230, 216, 184), QColor(150, 132, 100)};
        case Backdrop::Sky:
            return Shades {QColor(196, 226, 248), QColor(236, 246, 252), QColor(110, 140, 170)};
        case Backdrop::Meadow:
            return Shades {QColor(232, 244, 222), QColor(196, 224, 170), QColor(110, 140, 90)};
        case Backdrop::Night:
            return Shades {QColor(40, 28, 78), QColor(18, 14, 44), QColor(10, 8, 24)};
        }
        return Shades {};
    }();
    // The gradient is vertical, top colour at y 0 and bottom colour at y 48, whatever the drawing
    // is.
    QLinearGradient gradient(0, 0, 0, kSize);
    gradient.setColorAt(0, shades.top);
    gradient.setColorAt(1, shades.bottom);
    p.fillRect(0, 0, kSize, kSize, gradient);
    p.setPen(QPen(shades.frame, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-wide pen on pixel centres, so the frame covers exactly the
    // outermost ring of pixels.
    p.drawRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
}

void groundShadow(QPainter& p, double cx, double cy, double rx)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A translucent, flattened ellipse with a height of 0.22 times rx; rx 14 gives a vertical
    // radius of about 3.1. Each drawing paints it first so the figure stands on it.
    p.drawEllipse(QPointF(cx, cy), rx, rx * 0.22);
}

void drawTree(QPainter& p)
{
    groundShadow(p, 24, 44, 14);
    fill(p, polygon({{20, 44}, {21.5, 28}, {26.5, 28}, {28, 44}}), lit({20, 28, 8, 16}, QColor(150, 100, 56), QColor(92, 58, 30)));
    // Uniting the four ellipses into one path gives a single outline around the whole crown
    // instead of ink seams between the lobes.
    QPainterPath crown = ellipse(24, 16, 12, 11).united(ellipse(14, 25, 9, 8)).united(ellipse(34, 25, 9, 8)).united(ellipse(24, 28, 10, 6));
    fill(p, crown, lit({5, 5, 38, 30}, QColor(120, 196, 84), QColor(30, 104, 36)));
    line(p, {18, 20}, {21, 17}, QColor(170, 226, 130), 2);
    line(p, {28, 14}, {31, 12}, QColor(170, 226, 130), 2);
}

void drawRock(QPainter& p)
{
    groundShadow(p, 24, 41, 20);
    fill(p, polygon({{5, 41}, {8, 28}, {16, 16}, {28, 12}, {38, 18}, {43, 29}, {42, 41}}),
        lit({5, 12, 38, 29}, QColor(196, 192, 184), QColor(88, 84, 80)));
    // The unoutlined light facet sits on the shaded face as a highlight.
    flat(p, polygon({{10, 28}, {16, 18}, {26, 14}, {20, 24}}), QColor(222, 220, 214));
    line(p, {28, 20}, {30, 28}, kInk, 1.5);
    line(p, {30, 28}, {36, 32}, kInk, 1.5);
    line(p, {20, 30}, {18, 38}, kInk, 1.5);
    fill(p, polygon({{38, 44}, {40, 38}, {45, 37}, {46, 44}}), lit({38, 37, 8, 7}, QColor(180, 176, 168), QColor(100, 96, 92)), 1.5);
}

void drawCitadel(QPainter& p)
{
    // The pole is painted before the battlement, so the merlon at x 24 covers the pole's foot.
    line(p, {24, 12}, {24, 2}, kInk, 2);
    fill(p, polygon({{25, 2}, {37, 5}, {25, 8}}), QColor(214, 40, 36), 1.5);
    fill(p, rect(14, 17, 20, 28), lit({14, 17, 20, 28}, QColor(196, 200, 214), QColor(110, 114, 132)));
    QPainterPath battlement = rect(10, 12, 28, 7);
    // The merlons are united with the wall top so the battlement gets one continuous outline.
    for (double x : {10.0, 17.0, 24.0, 31.0})
        battlement = battlement.united(rect(x, 8, 4.5, 5));
    fill(p, battlement, lit({10, 8, 28, 11}, QColor(206, 210, 222), QColor(130, 134, 150)));
    for (double y : {25.0, 32.0}) {
        line(p, {15, y}, {18, y}, QColor(96, 100, 116), 1);
        line(p, {30, y}, {33, y}, QColor(96, 100, 116), 1);
    }
    fill(p, arch(19.5, 34, 9, 11), QColor(54, 40, 34));
    // A banner on the wall tells the tower from a plain rock even at 5 x 5.
    fill(p, polygon({{19, 20}, {29, 20}, {29, 31}, {24, 28}, {19, 31}}), lit({19, 20, 10, 11}, QColor(236, 60, 50), QColor(150, 20, 20)), 1.5);
}

void drawField(QPainter& p)
{
    fill(p, polygon({{2, 46}, {8, 14}, {40, 14}, {46, 46}}), lit({2, 14, 44, 32}, QColor(178, 126, 72), QColor(118, 74, 38)));
    for (int row = 0; row < 5; ++row) {
        // Rows sit at y 18, 24.5, 31, 37.5 and 44. The inset shrinks from 7.2 to 2.4, following
        // the trapezoid's left edge, which lies at about 7.25 at y 18 and 2.4 at y 44.
        const double y = 18 + row * 6.5;
        const double inset = 7.2 - row * 1.2;
        line(p, {inset + 1, y + 2.5}, {47 - inset - 1, y + 2.5}, QColor(86, 52, 26), 1.5);
        // The stalks stand 5 units apart from inset + 3 up to 45 - inset, so wider lower rows hold
        // more stalks.
        for (double x = inset + 3; x < 45 - inset; x += 5) {
            line(p, {x, y + 2}, {x, y - 3}, QColor(96, 140, 40), 1.2);
            // A thin pen and brush are set here because line has just left a stalk-coloured pen.
            p.setPen(QPen(QColor(120, 86, 20), 0.8));
            p.setBrush(QColor(240, 200, 64));
            p.drawEllipse(QPointF(x, y - 3.5), 1.3, 2.4);
        }
    }
}

void drawStoragePit(QPainter& p)
{
    fill(p, ellipse(24, 34, 22, 11), lit({2, 23, 44, 22}, QColor(150, 108, 66), QColor(96, 64, 34)));
    fill(p, ellipse(24, 33, 17, 7.5), QColor(48, 32, 20), 1.5);
    fill(p, rect(25, 13, 15, 15), lit({25, 13, 15, 15}, QColor(206, 150, 86), QColor(140, 92, 44)));
    line(p, {25.5, 13.5}, {39.5, 27.5}, QColor(110, 70, 34), 1.5);
    line(p, {39.5, 13.5}, {25.5, 27.5}, QColor(110, 70, 34), 1.5);
    QPainterPath sack;
    sack.moveTo(10, 36);
    sack.cubicTo(6, 26, 12, 20, 15, 17);
    sack.lineTo(20, 17);
    sack.cubicTo(24, 20, 29, 26, 25, 36);
    sack.closeSubpath();
    fill(p, sack, lit({6, 14, 22, 22}, QColor(240, 226, 186), QColor(180, 160, 112)));
    line(p, {14, 17}, {21, 17}, QColor(130, 60, 30), 2);
    fill(p, ellipse(17.5, 14.5, 3, 2), QColor(226, 210, 166), 1.5);
    // The pit's front lip covers the lower ends of what it holds.
    QPainterPath lip = ellipse(24, 34, 22, 11).subtracted(ellipse(24, 31, 19, 8));
    fill(p, lip, lit({2, 23, 44, 22}, QColor(160, 116, 72), QColor(96, 64, 34)), 1.5);
}

void drawVillageCentre(QPainter& p)
{
    line(p, {24, 14}, {24, 2}, kInk, 2);
    fill(p, polygon({{25, 2}, {37, 3}, {36, 7}, {25, 9}}), QColor(40, 90, 210), 1.5);
    groundShadow(p, 24, 44, 21);
    QPainterPath wall;
    wall.moveTo(5, 28);
    wall.lineTo(5, 38);
    wall.quadTo(24, 48, 43, 38);
    wall.lineTo(43, 28);
    wall.closeSubpath();
    fill(p, wall, lit({5, 28, 38, 16}, QColor(240, 214, 158), QColor(176, 138, 82)));
    for (double x : {12.0, 18.0, 30.0, 36.0})
        line(p, {x, 31}, {x, 41.5 - std::abs(x - 24) * 0.12}, QColor(150, 112, 62), 1.5);
    QPainterPath dome;
    dome.moveTo(3, 30);
    dome.cubicTo(4, 8, 44, 8, 45, 30);
    dome.quadTo(24, 36, 3, 30);
    // The dome comes after the wall so it covers the wall's top edge. The door arch follows so it
    // shows on top of both.
    fill(p, dome, lit({3, 13, 42, 20}, QColor(232, 120, 70), QColor(150, 56, 30)));
    fill(p, arch(20, 34, 8, 10), QColor(60, 40, 28), 1.5);
}

void drawGraveyard(QPainter& p)
{
    flat(p, polygon({{1, 30}, {47, 28}, {47, 47}, {1, 47}}), lit({0, 28, 48, 20}, QColor(128, 186, 90), QColor(72, 130, 50)));
    const QBrush stone = lit({0, 14, 48, 30}, QColor(206, 208, 214), QColor(120, 122, 132));
    fill(p, arch(3, 20, 12, 22), stone);
    fill(p, arch(33, 22, 12, 20), stone);
    line(p, {6, 28}, {12, 28}, QColor(100, 100, 110), 1.2);
    line(p, {36, 30}, {42, 30}, QColor(100, 100, 110), 1.2);
    fill(p, rect(21, 6, 6, 38).united(rect(14, 13, 20, 6)), lit({14, 6, 20, 38}, QColor(150, 112, 76), QColor(80, 52, 30)));
}

void drawWorkshop(QPainter& p)
{
    QPainterPath anvil;
    anvil.moveTo(3, 25);
    anvil.quadTo(10, 25, 13, 23);
    anvil.lineTo(41, 23);
    anvil.lineTo(41, 30);
    anvil.lineTo(31, 31);
    anvil.lineTo(29, 37);
    anvil.lineTo(36, 44);
    anvil.lineTo(12, 44);
    anvil.lineTo(19, 37);
    anvil.lineTo(17, 31);
    anvil.quadTo(10, 29, 3, 25);
    anvil.closeSubpath();
    fill(p, anvil, lit({3, 23, 38, 21}, QColor(150, 156, 170), QColor(44, 46, 56)));
    line(p, {14, 24.5}, {40, 24.5}, QColor(200, 206, 216), 1.2);

    // save and restore confine the translate and rotate to the tilted hammer, so the sparks below
    // use plain coordinates again.
    p.save();
    p.translate(33, 13);
    p.rotate(-35);
    fill(p, rect(-1.8, -2, 3.6, 20), lit({-2, -2, 4, 20}, QColor(196, 140, 80), QColor(120, 76, 36)), 1.5);
    fill(p, rect(-7, -7, 14, 7), lit({-7, -7, 14, 7}, QColor(190, 194, 204), QColor(70, 72, 84)));
    p.restore();

    for (auto [from, to] : {std::pair<QPointF, QPointF> {{22, 20}, {18, 14}}, {{25, 19}, {25, 12}}, {{20, 22}, {13, 19}}})
        line(p, from, to, QColor(250, 150, 30), 1.6);
}

void drawHut(QPainter& p)
{
    groundShadow(p, 24, 43, 15);
    QPainterPath wall;
    wall.moveTo(12, 28);
    wall.lineTo(12, 39);
    wall.quadTo(24, 45, 36, 39);
    wall.lineTo(36, 28);
    wall.closeSubpath();
    fill(p, wall, lit({12, 28, 24, 16}, QColor(204, 150, 96), QColor(130, 84, 44)));
    fill(p, arch(20.5, 31, 7, 11), QColor(56, 36, 24), 1.5);
    QPainterPath roof;
    roof.moveTo(24, 6);
    roof.lineTo(42, 30);
    roof.quadTo(24, 37, 6, 30);
    roof.closeSubpath();
    fill(p, roof, lit({6, 6, 36, 30}, QColor(244, 210, 110), QColor(170, 124, 40)));
    for (double x : {15.0, 20.0, 28.0, 33.0})
        line(p, {24 + (x - 24) * 0.15, 11}, {x, 31}, QColor(156, 112, 36), 1);
}

void drawBigHut(QPainter& p)
{
    groundShadow(p, 24, 43, 22);
    fill(p, rect(5, 26, 38, 16), lit({5, 26, 38, 16}, QColor(204, 150, 96), QColor(130, 84, 44)));
    for (double x : {11.0, 30.0})
        fill(p, arch(x, 31, 7, 11), QColor(56, 36, 24), 1.5);
    fill(p, rect(21, 31, 5, 5), QColor(56, 36, 24), 1.5);
    QPainterPath roof = polygon({{1, 29}, {11, 10}, {37, 10}, {47, 29}});
    fill(p, roof, lit({1, 10, 46, 19}, QColor(244, 210, 110), QColor(170, 124, 40)));
    for (double x : {12.0, 20.0, 28.0, 36.0})
        line(p, {x, 12}, {x + (x - 24) * 0.25, 27}, QColor(156, 112, 36), 1);
    line(p, {11, 10}, {37, 10}, QColor(120, 84, 30), 2.5);
}

void drawWonderDispenser(QPainter& p)
{
    // The glow fades to full transparency at radius 20, the same radius as the ellipse below, so
    // it has no hard edge.
    QRadialGradient glow(QPointF(24, 18), 20);
    glow.setColorAt(0, QColor(170, 250, 255, 230));
    glow.setColorAt(0.45, QColor(110, 120, 255, 110));
    glow.setColorAt(1, QColor(80, 40, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(24, 18), 20, 20);
    for (auto [from, to] : {std::pair<QPointF, QPointF> {{24, 0}, {24, 4}}, {{5, 17}, {10, 17}}, {{38, 17}, {43, 17}},
             {{10, 5}, {13, 8}}, {{38, 5}, {35, 8}}})
        line(p, from, to, QColor(200, 250, 255), 1.5);

    fill(p, polygon({{12, 46}, {15, 40}, {33, 40}, {36, 46}}), lit({12, 40, 24, 6}, QColor(176, 170, 186), QColor(90, 84, 104)), 1.5);
    fill(p, rect(17, 32, 14, 8), lit({17, 32, 14, 8}, QColor(190, 184, 200), QColor(100, 94, 114)), 1.5);
    QPainterPath crystal = polygon({{24, 4}, {32, 14}, {29, 32}, {19, 32}, {16, 14}});
    QLinearGradient shine(16, 4, 32, 32);
    shine.setColorAt(0, QColor(230, 255, 255));
    shine.setColorAt(0.5, QColor(90, 220, 250));
    shine.setColorAt(1, QColor(150, 50, 220));
    fill(p, crystal, shine, 1.5);
    line(p, {24, 5}, {24, 31}, QColor(255, 255, 255, 180), 1);
    line(p, {17, 14}, {31, 14}, QColor(255, 255, 255, 140), 1);
}

void drawWorldWonder(QPainter& p)
{
    flat(p, polygon({{1, 44}, {47, 40}, {47, 47}, {1, 47}}), QColor(224, 196, 130));
    flat(p, polygon({{2, 43}, {24, 5}, {27, 43}}), lit({2, 5, 22, 38}, QColor(250, 222, 140), QColor(216, 176, 96)));
    flat(p, polygon({{24, 5}, {46, 43}, {27, 43}}), lit({24, 5, 22, 38}, QColor(196, 150, 80), QColor(140, 98, 44)));
    for (double y : {15.0, 24.0, 33.0}) {
        // Half the pyramid's width at height y: from 0 at the apex (y 5) up to 22 at the base (y
        // 43). At y 15 this gives 10 × 22 / 38 ≈ 5.8, and each line is pulled in by 1 to stay
        // inside the outline.
        const double half = (y - 5) * 22 / 38;
        line(p, {24 - half + 1, y}, {24 + half - 1, y}, QColor(150, 110, 50), 1);
    }
    // The two faces are drawn flat, and a single ink outline goes around both afterwards, so no
    // seam appears between them except the ridge line drawn next.
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygon({{2, 43}, {24, 5}, {46, 43}}));
    line(p, {24, 5}, {27, 43}, kInk, 1.2);
}

void drawAnimal(QPainter& p)
{
    groundShadow(p, 26, 44, 18);
    const QColor hide(250, 250, 244);
    for (double x : {15.0, 20.0, 32.0, 37.0}) {
        fill(p, rect(x, 28, 4, 14), hide, 1.5);
        fill(p, rect(x, 40, 4, 3), QColor(50, 40, 36), 1);
    }
    line(p, {41, 18}, {45, 24}, kInk, 1.5);
    line(p, {45, 24}, {44, 31}, kInk, 1.5);
    fill(p, ellipse(44, 32, 1.8, 2.5), QColor(50, 40, 36), 1);
    QPainterPath body;
    body.addRoundedRect(QRectF(12, 14, 31, 18), 7, 7);
    fill(p, body, lit({12, 14, 31, 18}, QColor(255, 255, 255), QColor(210, 208, 200)));
    p.save();
    // The clip keeps the spots inside the body's rounded shape. restore drops the clip before the
    // outline, which would otherwise be cut in half.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 34));
    p.drawEllipse(QPointF(22, 17), 5, 4);
    p.drawEllipse(QPointF(36, 25), 5.5, 4.5);
    p.drawEllipse(QPointF(16, 28), 3, 2.5);
    p.restore();
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    fill(p, ellipse(30, 32, 3.5, 2.5), QColor(240, 160, 170), 1.2);
    line(p, {7, 10}, {5, 6}, QColor(240, 236, 220), 2.5);
    line(p, {14, 10}, {16, 6}, QColor(240, 236, 220), 2.5);
    QPainterPath head;
    head.addRoundedRect(QRectF(4, 9, 12, 15), 5, 5);
    fill(p, head, lit({4, 9, 12, 15}, QColor(255, 255, 255), QColor(214, 210, 200)));
    fill(p, ellipse(10, 23, 6, 4), QColor(240, 170, 170), 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(7.5, 15), 1.2, 1.2);
    p.drawEllipse(QPointF(12.5, 15), 1.2, 1.2);
}

void drawKindergarten(QPainter& p)
{
    fill(p, rect(6, 20, 22, 20), lit({6, 20, 22, 20}, QColor(255, 236, 120), QColor(220, 170, 40)));
    fill(p, polygon({{2, 22}, {17, 6}, {32, 22}}), lit({2, 6, 30, 16}, QColor(110, 170, 255), QColor(30, 80, 200)));
    fill(p, arch(13.5, 29, 7, 11), QColor(200, 60, 50), 1.5);
    fill(p, rect(9, 24, 4, 4), QColor(170, 220, 250), 1);
    fill(p, rect(22, 24, 4, 4), QColor(170, 220, 250), 1);
    groundShadow(p, 36, 45, 9);
    const QRectF ball(27, 26, 18, 18);
    p.setPen(Qt::NoPen);
    const QColor stripes[] = {QColor(230, 40, 40), QColor(255, 255, 255), QColor(250, 200, 30), QColor(255, 255, 255),
        QColor(40, 110, 230), QColor(255, 255, 255)};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(stripes[i]);
        // drawPie angles are in sixteenths of a degree, so six slices of 60 × 16 start at 0, 60,
        // …, 300 degrees and cover the whole ball.
        p.drawPie(ball, i * 60 * 16, 60 * 16);
    }
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ball);
    QRadialGradient shine(QPointF(32, 31), 5);
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(32, 31), 5, 5);
}

void drawBuilding(QPainter& p)
{
    groundShadow(p, 24, 45, 20);
    fill(p, rect(31, 4, 5, 10), QColor(150, 70, 50));
    fill(p, rect(8, 20, 32, 25), lit({8, 20, 32, 25}, QColor(246, 238, 222), QColor(186, 172, 148)));
    fill(p, polygon({{3, 22}, {24, 4}, {45, 22}}), lit({3, 4, 42, 18}, QColor(230, 84, 60), QColor(140, 30, 24)));
    const QColor glass(110, 170, 230);
    for (double x : {12.0, 30.0})
        for (double y : {24.0, 33.0})
            fill(p, rect(x, y, 6, 6), glass, 1.2);
    fill(p, rect(21, 34, 6, 11), QColor(120, 72, 36), 1.5);
}

void drawVillager(QPainter& p)
{
    groundShadow(p, 24, 45, 11);
    for (double x : {18.5, 25.5}) {
        fill(p, rect(x, 33, 4, 11), QColor(110, 74, 44), 1.5);
        fill(p, rect(x - 0.5, 42, 5, 3), QColor(50, 36, 28), 1);
    }
    // Each arm is drawn twice: a 5-wide ink stroke first, then a 2.5-wide blue stroke on top,
    // which leaves an ink border of 1.25 on either side.
    line(p, {16, 21}, {10, 33}, kInk, 5);
    line(p, {32, 21}, {38, 33}, kInk, 5);
    line(p, {16, 21}, {10, 33}, QColor(56, 100, 196), 2.5);
    line(p, {32, 21}, {38, 33}, QColor(56, 100, 196), 2.5);
    fill(p, ellipse(9.5, 34, 2.2, 2.2), QColor(238, 196, 156), 1);
    fill(p, ellipse(38.5, 34, 2.2, 2.2), QColor(238, 196, 156), 1);
    fill(p, polygon({{16, 19}, {32, 19}, {35, 36}, {13, 36}}), lit({13, 19, 22, 17}, QColor(96, 146, 240), QColor(34, 70, 160)));
    line(p, {14.5, 28}, {33.5, 28}, QColor(110, 70, 30), 2);
    fill(p, ellipse(24, 11, 7, 7.5), lit({17, 4, 14, 15}, QColor(250, 214, 176), QColor(210, 160, 116)));
    QPainterPath hair;
    hair.moveTo(17, 10);
    hair.cubicTo(17, 1, 31, 1, 31, 10);
    hair.quadTo(24, 6, 17, 10);
    fill(p, hair, QColor(110, 64, 30), 1.2);
}

void drawLandscape(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // A translucent halo is painted wider than the outlined sun drawn next on top of it.
    p.setBrush(QColor(255, 214, 60, 90));
    p.drawEllipse(QPointF(35, 13), 11, 11);
    fill(p, ellipse(35, 13, 7, 7), lit({28, 6, 14, 14}, QColor(255, 246, 150), QColor(250, 180, 30)), 1.5);
    QPainterPath back;
    back.moveTo(0, 34);
    back.cubicTo(8, 14, 22, 16, 30, 32);
    back.lineTo(30, 48);
    back.lineTo(0, 48);
    back.closeSubpath();
    fill(p, back, lit({0, 18, 30, 30}, QColor(96, 160, 70), QColor(40, 96, 36)));
    QPainterPath front;
    front.moveTo(8, 48);
    front.cubicTo(18, 26, 38, 20, 48, 30);
    front.lineTo(48, 48);
    front.closeSubpath();
    fill(p, front, lit({8, 22, 40, 26}, QColor(150, 210, 96), QColor(70, 140, 50)));
}

// key names both the picture's file through pictureFile and the table entry; draw paints on top of
// the backdrop.
struct Drawing {
    QStringView key; // of the kind or palette group
    Backdrop backdrop;
    void (*draw)(QPainter&);
};

// Output pictures come in this table's order.
const Drawing kDrawings[] = {
    {u"Baum", Backdrop::Sky, drawTree},
    {u"Tier", Backdrop::Meadow, drawAnimal},
    {u"KGarten", Backdrop::Parchment, drawKindergarten},
    {u"WWunder", Backdrop::Sky, drawWorldWonder},
    {u"WSpender", Backdrop::Night, drawWonderDispenser},
    {u"GrHütte", Backdrop::Parchment, drawBigHut},
    {u"Landschaft", Backdrop::Sky, drawLandscape},
    {u"Gebäude", Backdrop::Parchment, drawBuilding},
    {u"Werkstatt", Backdrop::Parchment, drawWorkshop},
    {u"DorfB", Backdrop::Meadow, drawVillager},
    {u"DorfZ", Backdrop::Parchment, drawVillageCentre},
    {u"Feld", Backdrop::Sky, drawField},
    {u"Friedhof", Backdrop::Sky, drawGraveyard},
    {u"Hütte", Backdrop::Parchment, drawHut},
    {u"Lager", Backdrop::Parchment, drawStoragePit},
    {u"Stein", Backdrop::Sky, drawRock},
    {u"Zitadelle", Backdrop::Sky, drawCitadel},
};

} // namespace

std::vector<PalettePicture> palettePictures()
{
    std::vector<PalettePicture> pictures;
    for (const Drawing& drawing : kDrawings) {
        // The new image's pixels are not set here. paintBackdrop must run first because its
        // fillRect covers all 48 x 48 pixels.
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBackdrop(painter, drawing.backdrop);
        drawing.draw(painter);
        // Painting is ended before the image is converted, so the conversion sees the finished
        // picture.
        painter.end();
        pictures.push_back({pictureFile(drawing.key), toIndexed256(image)});
    }
    return pictures;
}
