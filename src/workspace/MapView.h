#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

class ImageList;
class ObjectTable;

// Pic1: the visible 696 x 577 pixels of the landscape with the object pictures painted
// on top. Painting is immediate: what the last paint left stays until the next one.
class MapView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 696;
    static constexpr int kHeight = 577;

    explicit MapView(QWidget* parent);

    // The landscape with picture pixel (h, v) at the top-left corner; wipes every object picture.
    void paintLandscape(const QImage& landscape, int h, int v);
    // A picture with its top-left corner at (x, y); what falls outside the view is cut off.
    void paintPicture(const QImage& picture, float x, float y);
    // Every record's picture of its type, scaled to size x size, at the record's position.
    void paintIcons(const ObjectTable& table, ImageList& pictures, int size);

    // Frames the picture whose top-left corner is `corner`, or none. The frame is drawn over
    // what the paints left, not into it: it leaves no traces when it moves.
    void markObject(std::optional<QPointF> corner);
    std::optional<QPointF> marked() const { return marked_; }
    // Rings the pictures whose top-left corners are given: objects standing in the sea.
    void markWater(QList<QPointF> corners);
    const QList<QPointF>& markedWater() const { return water_; }

    // What the paints left, without the frame.
    const QImage& shown() const { return buffer_; }

Q_SIGNALS:
    void mouseMoved(QPointF position);
    void mouseLeft();
    void buttonPressed(Qt::MouseButton button);
    // The wheel turned by whole notches: positive away from the user (up, or left with Shift).
    void wheelTurned(int notches, Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage buffer_;
    std::optional<QPointF> marked_;
    QList<QPointF> water_;
    // What fine-grained wheels turned short of a notch.
    int wheelRest_ = 0;
};
