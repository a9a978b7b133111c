#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/Selection.h"

class ImageList;
class ObjectTable;

// Pic1: the visible part of the landscape with the object pictures painted on top. It
// starts at 696 x 577 pixels and grows with the window. Painting is immediate: what the
// last paint left stays until the next one; a change of size wipes it.
class MapView : public QWidget {
    Q_OBJECT

public:
    // The first size, and the smallest.
    static constexpr int kWidth = 696;
    static constexpr int kHeight = 577;

    explicit MapView(QWidget* parent);

    QSize sizeHint() const override { return {kWidth, kHeight}; }

    // The zoom in percent (model/ViewZoom.h). Positions given to the view are map-view pixels
    // at 100 %; it shows them scaled. A new zoom wipes nothing: the caller paints anew.
    void setZoom(int percent) { zoom_ = percent; }
    int zoom() const { return zoom_; }
    // How many landscape pixels the view shows across and down.
    QSize landscapeSize() const;
    // The side at which a picture of `size` map-view pixels is shown.
    int shownSize(int size) const;

    // The landscape with picture pixel (h, v) at the top-left corner; wipes every object picture.
    void paintLandscape(const QImage& landscape, int h, int v);
    // A picture, already of its shown size, with its top-left corner at map-view position
    // (x, y); what falls outside the view is cut off.
    void paintPicture(const QImage& picture, float x, float y);
    // Every record's picture of its type, of `size` map-view pixels, at the record's position;
    // those of `lifted` shifted by `shift` (being dragged).
    void paintIcons(const ObjectTable& table, ImageList& pictures, int size, const Selection& lifted = {},
                    QPoint shift = {});

    // Frames the picture whose top-left corner is `corner` (map-view pixels), or none. The
    // frame is drawn over what the paints left, not into it: it leaves no traces when it moves.
    void markObject(std::optional<QPointF> corner);
    std::optional<QPointF> marked() const { return marked_; }
    // Rings the pictures whose top-left corners are given: objects standing in the sea.
    void markWater(QList<QPointF> corners);
    const QList<QPointF>& markedWater() const { return water_; }

    // Frames the selected pictures (top-left corners in map-view pixels) in blue, and the
    // rubber band being drawn (view pixels); over the paints like the current object's frame.
    void markSelected(QList<QPointF> corners);
    const QList<QPointF>& markedSelected() const { return selected_; }
    void showBand(std::optional<QRect> band);
    // Keys typed in the view go to `handler` first; it says whether it took them.
    void setKeyHandler(std::function<bool(QKeyCombination)> handler) { keyHandler_ = std::move(handler); }

    // What the paints left, without the frame.
    const QImage& shown() const { return buffer_; }

Q_SIGNALS:
    void mouseMoved(QPointF position);
    void mouseLeft();
    void buttonPressed(Qt::MouseButton button);
    // The left button went down with `modifiers` held, and came up again.
    void leftPressed(Qt::KeyboardModifiers modifiers);
    void leftReleased();
    // The wheel turned by whole notches: positive away from the user (up, or left with Shift).
    void wheelTurned(int notches, Qt::Orientation orientation);
    // The wheel turned with Strg held, at `position` of the view's own pixels.
    void zoomTurned(int notches, QPointF position);
    // The view took a new size: what it showed is gone.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a picture with its corner at map-view position `corner` is shown.
    QPoint shownCorner(QPointF corner) const;

    QImage buffer_;
    std::optional<QPointF> marked_;
    int zoom_ = 100;
    QList<QPointF> selected_;
    std::optional<QRect> band_;
    std::function<bool(QKeyCombination)> keyHandler_;
    // The landscape picture shrunk to the zoom below 100 % it was last shown at.
    QImage shrunk_;
    int shrunkZoom_ = 0;
    qint64 shrunkKey_ = 0;
    QList<QPointF> water_;
    // What fine-grained wheels turned short of a notch.
    int wheelRest_ = 0;
    int zoomRest_ = 0;
};
