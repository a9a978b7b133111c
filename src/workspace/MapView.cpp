#include "workspace/MapView.h"

#include "model/ObjectTable.h"
#include "model/TypeKey.h"
#include "workspace/Pictures.h"

#include <QMouseEvent>
#include <QtMath>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

MapView::MapView(QWidget* parent) : QWidget(parent), buffer_(kWidth, kHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Pic1"));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    buffer_.fill(Qt::black);
}

void MapView::paintLandscape(const QImage& landscape, int h, int v)
{
    QPainter painter(&buffer_);
    painter.drawImage(QPoint(0, 0), landscape, QRect(h, v, kWidth, kHeight));
    update();
}

void MapView::paintPicture(const QImage& picture, float x, float y)
{
    // Pictures are opaque and already scaled: copying rows is all a paint needs.
    const float left = std::max(x, 0.0f);
    const float top = std::max(y, 0.0f);
    const float right = std::min(x + float(picture.width()), float(kWidth));
    const float bottom = std::min(y + float(picture.height()), float(kHeight));
    if (left >= right || top >= bottom)
        return;
    const int x0 = int(left);
    const int y0 = int(top);
    const int sx = x0 - int(x);
    const int sy = y0 - int(y);
    const int w = int(right) - x0;
    const int h = int(bottom) - y0;
    for (int row = 0; row < h; ++row) {
        std::memcpy(reinterpret_cast<QRgb*>(buffer_.scanLine(y0 + row)) + x0,
                    reinterpret_cast<const QRgb*>(picture.constScanLine(sy + row)) + sx, std::size_t(w) * 4);
    }
}

void MapView::paintIcons(const ObjectTable& table, ImageList& pictures, int size)
{
    for (const ObjectRecord& record : table) {
        if (record.x >= kWidth || record.y >= kHeight || record.x + float(size) <= 0 || record.y + float(size) <= 0)
            continue;
        if (const std::optional<TypeKey> type = typeOfName(record.name))
            paintPicture(pictures.scaled(*type, size), record.x, record.y);
    }
    update();
}

void MapView::markObject(std::optional<QPointF> corner)
{
    if (corner == marked_)
        return;
    marked_ = corner;
    update();
}

void MapView::markWater(QList<QPointF> corners)
{
    if (corners == water_)
        return;
    water_ = std::move(corners);
    update();
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, buffer_);
    // A ring round the picture, in a red that no sea or ground has.
    painter.setPen(QPen(QColor(255, 40, 40), 2));
    for (const QPointF& corner : std::as_const(water_)) {
        if (corner.x() > -20 && corner.y() > -20 && corner.x() < kWidth + 4 && corner.y() < kHeight + 4)
            painter.drawEllipse(QRectF(corner - QPointF(4, 4), QSizeF(23, 23)));
    }
    if (marked_) {
        // Around the steady 15 x 15 picture, dark outside and light inside: seen on any ground.
        const QPoint corner(qFloor(marked_->x()), qFloor(marked_->y()));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(corner - QPoint(2, 2), QSize(18, 18)));
        painter.setPen(Qt::yellow);
        painter.drawRect(QRect(corner - QPoint(1, 1), QSize(16, 16)));
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event->position());
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT buttonPressed(event->button());
}

// A double click is one press on the map. Its second press arrives as the double click,
// which would otherwise count as a press and place a second object hidden under the first.
void MapView::mouseDoubleClickEvent(QMouseEvent*)
{
}

void MapView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Shift turns the wheel sideways, as does a wheel that tilts.
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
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
