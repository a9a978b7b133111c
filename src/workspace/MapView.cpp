/*
 * Draws the map into an off-screen RGB32 image the size of the widget: the landscape at the
 * current zoom, then the object pictures copied row by row over it. paintEvent puts that image on
 * screen and adds the overlays kept in fields: grid, sea rings, selection frames, rubber band and
 * the current object's frame. Mouse, wheel and key input is not acted on here but passed on as
 * signals or to the key handler. paintLandscape must come before paintIcons in a repaint, since it
 * blackens the image and sets the origin the grid uses.
 */
#include "workspace/MapView.h"

#include "model/Coordinates.h"
#include "model/ObjectTable.h"
#include "model/SnapGrid.h"
#include "model/TypeKey.h"
#include "model/ViewZoom.h"
#include "widgets/Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstring>

MapView::MapView(QWidget* parent) : QWidget(parent), buffer_(kWidth, kHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Pic1"));
    setMinimumSize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the buffer, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    buffer_.fill(Qt::black);
}

QSize MapView::landscapeSize() const
{
    return {landscapePixels(width(), zoom_), landscapePixels(height(), zoom_)};
}

int MapView::shownSize(int size) const
{
    return shownPictureSize(size, zoom_);
}

void MapView::paintLandscape(const QImage& landscape, int h, int v)
{
    origin_ = QPoint(h, v);
    // A view larger than the picture shows black beyond it.
    buffer_.fill(Qt::black);
    QPainter painter(&buffer_);
    if (zoom_ == 100) {
        painter.drawImage(QPoint(0, 0), landscape, QRect(QPoint(h, v), buffer_.size()));
    } else if (zoom_ < 100) {
        // Shrunk smoothly once per zoom: the whole picture is small then, and shown often.
        if (shrunkZoom_ != zoom_ || shrunkKey_ != landscape.cacheKey()) {
            // Rebuilt only when the zoom or the landscape image itself (its cacheKey) has changed
            // since the last shrink.
            shrunk_ = landscape.scaled(landscape.size() * zoom_ / 100, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
            shrunkZoom_ = zoom_;
            shrunkKey_ = landscape.cacheKey();
        }
        painter.drawImage(QPoint(0, 0), shrunk_,
                          QRect(QPoint(int(shownAt(float(h), zoom_)), int(shownAt(float(v), zoom_))), buffer_.size()));
    } else {
        // Enlarged pixels stay sharp squares.
        const qreal scale = zoom_ / 100.0;
        // The source is the buffer's size divided by the scale. For example, at 200 percent a 400
        // x 300 buffer shows 200 x 150 picture pixels, starting at (h, v).
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(buffer_.size())), landscape,
                          QRectF(h, v, buffer_.width() / scale, buffer_.height() / scale));
    }
    update();
}

void MapView::paintPicture(const QImage& picture, float mapX, float mapY)
{
    // The position is turned into buffer pixels at the zoom, but the picture is used as it comes,
    // at its shown size already.
    const float x = shownAt(mapX, zoom_);
    const float y = shownAt(mapY, zoom_);
    // Pictures are opaque and already scaled: copying rows is all a paint needs.
    const float left = std::max(x, 0.0f);
    const float top = std::max(y, 0.0f);
    const float right = std::min(x + float(picture.width()), float(buffer_.width()));
    const float bottom = std::min(y + float(picture.height()), float(buffer_.height()));
    if (left >= right || top >= bottom)
        return;
    // For example, a 15-pixel picture at x = -4 gives left 0 and right 11, so x0 = 0, sx = 4 and w
    // = 11, and the picture's first four columns are cut off.
    const int x0 = int(left);
    const int y0 = int(top);
    const int sx = x0 - int(x);
    const int sy = y0 - int(y);
    const int w = int(right) - x0;
    const int h = int(bottom) - y0;
    // The buffer is asked for its rows once: each scanLine() would check whether it is shared.
    uchar* const bits = buffer_.bits();
    const qsizetype stride = buffer_.bytesPerLine();
    for (int row = 0; row < h; ++row) {
        // Copies w pixels of four bytes each, which treats the picture's rows as 32-bit like the
        // buffer's. Nothing is blended, so where pictures overlap, the one painted later covers
        // the other.
        std::memcpy(reinterpret_cast<QRgb*>(bits + (y0 + row) * stride) + x0,
                    reinterpret_cast<const QRgb*>(picture.constScanLine(sy + row)) + sx, std::size_t(w) * 4);
    }
}

void MapView::paintIcons(const ObjectTable& table, ImageList& pictures, int size, const Selection& lifted, QPoint shift,
                         const KindLayers& layers)
{
    // While a drag is shown, the lifted objects are painted at their position plus shift. An empty
    // selection or a null shift paints every object where it is.
    const bool shifts = !lifted.isEmpty() && !shift.isNull();
    const int shown = shownSize(size);
    const QSize seen = landscapeSize();
    std::array<const QImage*, kTypeKeyCount> ofType{};
    for (const ObjectRecord& record : table) {
        const bool moved = shifts && lifted.contains(record.index);
        const float x = moved ? record.x + float(shift.x()) : record.x;
        const float y = moved ? record.y + float(shift.y()) : record.y;
        // Skipped when the position lies at or past the landscape size the view covers, or when
        // the shown picture would end at or before the left or top edge.
        if (x >= float(seen.width()) || y >= float(seen.height()) || shownAt(x, zoom_) + float(shown) <= 0
            || shownAt(y, zoom_) + float(shown) <= 0)
            continue;
        if (const std::optional<TypeKey> type = record.type; type && !layers.isHidden(*type)) {
            // Each type's picture looked up once a pass, not once an object.
            const QImage*& picture = ofType[std::size_t(*type)];
            if (!picture)
                picture = &pictures.scaled(*type, shown);
            paintPicture(*picture, x, y);
        }
    }
    update();
}

void MapView::markObject(std::optional<QPointF> corner)
{
    // An unchanged mark causes no repaint, and the other mark setters below do the same.
    if (corner == marked_)
        return;
    marked_ = corner;
    update();
}

QPoint MapView::shownCorner(QPointF corner) const
{
    // Floored rather than truncated, so a corner just left of or above the view lands at -1 and
    // not at 0.
    return {qFloor(shownAt(float(corner.x()), zoom_)), qFloor(shownAt(float(corner.y()), zoom_))};
}

void MapView::markSelected(QList<QPointF> corners)
{
    if (corners == selected_)
        return;
    selected_ = std::move(corners);
    update();
}

void MapView::showBand(std::optional<QRect> band)
{
    band_ = band;
    update();
}

void MapView::markWater(QList<QPointF> corners)
{
    if (corners == water_)
        return;
    water_ = std::move(corners);
    update();
}

void MapView::showGrid(bool on)
{
    if (on == grid_)
        return;
    grid_ = on;
    update();
}

void MapView::drawGrid(QPainter& painter) const
{
    // Lines closer than a few view pixels would cover the ground: then every second, fifth…
    const int spacing = kGridStep * zoom_ / 100;
    // For example, with a spacing of 2 view pixels, 2 and 4 fall short of 6 and 10 reaches it, so
    // every fifth line is drawn. If no multiple reaches 6, the last one, ten times, is kept.
    int every = kGridStep;
    for (const int times : {1, 2, 5, 10}) {
        every = kGridStep * times;
        if (spacing * times >= 6)
            break;
    }
    painter.setPen(QColor(255, 255, 255, 48));
    const QSize seen = landscapeSize();
    // The first line is the origin rounded up to a multiple of every, e.g. origin 37 with every 10
    // starts at 40. Lines stop at the covered part or at the picture's edge, whichever comes
    // first.
    for (int x = (origin_.x() + every - 1) / every * every; x <= std::min(origin_.x() + seen.width(), kPictureWidth); x += every) {
        const int shown = int(shownAt(float(x - origin_.x()), zoom_));
        painter.drawLine(shown, 0, shown, height());
    }
    for (int y = (origin_.y() + every - 1) / every * every; y <= std::min(origin_.y() + seen.height(), kPictureHeight); y += every) {
        const int shown = int(shownAt(float(y - origin_.y()), zoom_));
        painter.drawLine(0, shown, width(), shown);
    }
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, buffer_);
    if (grid_)
        drawGrid(painter);
    const int side = shownSize(15);
    // A ring round the picture, in a red that no sea or ground has.
    painter.setPen(QPen(QColor(255, 40, 40), 2));
    // The overlays are drawn in this order: rings, selection frames, band, then the current frame,
    // each one over the ones before. Corners well outside the view are skipped.
    for (const QPointF& corner : std::as_const(water_)) {
        const QPoint shown = shownCorner(corner);
        if (shown.x() > -side - 8 && shown.y() > -side - 8 && shown.x() < width() + 4 && shown.y() < height() + 4)
            painter.drawEllipse(QRectF(QPointF(shown) - QPointF(4, 4), QSizeF(side + 8, side + 8)));
    }
    painter.setPen(QColor(40, 120, 255));
    for (const QPointF& corner : std::as_const(selected_)) {
        const QPoint shown = shownCorner(corner);
        if (shown.x() > -side - 2 && shown.y() > -side - 2 && shown.x() < width() + 2 && shown.y() < height() + 2)
            painter.drawRect(QRect(shown - QPoint(1, 1), QSize(side + 1, side + 1)));
    }
    if (band_) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(*band_);
    }
    if (marked_) {
        // Around the steady 15 x 15 picture, dark outside and light inside: seen on any ground.
        const QPoint corner = shownCorner(*marked_);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(corner - QPoint(2, 2), QSize(side + 3, side + 3)));
        painter.setPen(Qt::yellow);
        painter.drawRect(QRect(corner - QPoint(1, 1), QSize(side + 1, side + 1)));
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position());
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    // Every button goes out as buttonPressed, and the left one also goes out as leftPressed, with
    // the modifiers held.
    Q_EMIT buttonPressed(event->button());
    if (event->button() == Qt::LeftButton)
        Q_EMIT leftPressed(event->modifiers());
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    // Shift pressed with a keypad key or the like arrives as its own modifier: kept out.
    const QKeyCombination keys(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    // With no handler, or one that returns false, the key goes to QWidget, which passes it on to
    // the parent.
    if (!keyHandler_ || !keyHandler_(keys))
        QWidget::keyPressEvent(event);
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT leftReleased();
}

// A double click is one press on the map. Its second press arrives as the double click,
// which would otherwise count as a press and place a second object hidden under the first.
void MapView::mouseDoubleClickEvent(QMouseEvent*)
{
}

void MapView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Remainders are kept between events so that small steps add up: three events of 40 with a
        // step of 120 give one notch on the third. Division truncates, so -130 gives -1 notch and
        // keeps -10.
        zoomRest_ += delta.y();
        const int notches = zoomRest_ / QWheelEvent::DefaultDeltasPerStep;
        zoomRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            Q_EMIT zoomTurned(notches, event->position());
        event->accept();
        return;
    }
    // Shift turns the wheel sideways, as does a wheel that tilts.
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    // Uses the vertical delta when there is one, else the horizontal one, in a remainder kept
    // apart from the zoom's.
    wheelRest_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        Q_EMIT wheelTurned(notches, sideways ? Qt::Horizontal : Qt::Vertical);
    event->accept();
}

void MapView::leaveEvent(QEvent*)
{
    Q_EMIT mouseLeft();
}

void MapView::resizeEvent(QResizeEvent*)
{
    // A new size gets a fresh black buffer, which drops everything painted so far, so all of it
    // must be painted again after resized. The same size, as at a first show at the minimum size,
    // changes nothing.
    if (buffer_.size() == size())
        return;
    buffer_ = QImage(size(), QImage::Format_RGB32);
    buffer_.fill(Qt::black);
    Q_EMIT resized();
}
