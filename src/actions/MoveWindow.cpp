#include "actions/MoveWindow.h"

#include "document/MapDocument.h"
#include "model/Coordinates.h"
#include "model/TypeKey.h"
#include "widgets/LandscapeBackdrop.h"
#include "widgets/Pictures.h"
#include "widgets/WindowActivation.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

namespace {

// picIcon: shows its picture at natural size, reports mouse moves and clicks in its pixels.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, std::function<void(QPointF)> moved, std::function<void()> clicked)
        : QWidget(parent), moved_(std::move(moved)), clicked_(std::move(clicked))
    {
        setObjectName(QStringLiteral("picIcon"));
        setMouseTracking(true);
    }

    void setPicture(const QImage& picture)
    {
        picture_ = picture;
        setFixedSize(picture.size());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }
    void mouseMoveEvent(QMouseEvent* event) override { moved_(event->position()); }
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // The place is where the button came up, whichever window the last moves reached.
            moved_(event->position());
            clicked_();
        }
        pressed_ = false;
    }

private:
    std::function<void(QPointF)> moved_;
    std::function<void()> clicked_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace

MoveWindow::MoveWindow(MapDocument& document, const LandscapeBackdrop& backdrop)
    : document_(document), backdrop_(backdrop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Verschiebefenster"));
    // The map stays in sight behind it, but takes no clicks until a place is picked.
    setWindowModality(Qt::WindowModal);
    pictures_ = new ImageList(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    area_ = new QScrollArea(this);
    layout->addWidget(area_);
    picture_ = new PictureBox(
        area_,
        [this](QPointF position) {
            document_.state().mouseX = recordedMouse(position.x());
            document_.state().mouseY = recordedMouse(position.y());
        },
        [this] { picked(); });
    area_->setWidget(picture_);
    resize(731, 598);
    WindowActivation::watch(this);
    // The object to move is gone when its placement is undone: the map comes back.
    connect(&document_, &MapDocument::objectRemoved, this, [this] {
        if (isVisible() && !document_.state().current()) {
            hide();
            Q_EMIT finished();
        }
    });
}

QImage MoveWindow::mapPicture()
{
    const SharedState& state = document_.state();
    QImage shown = backdrop_.picture().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shown);
    for (const ObjectRecord& record : state.objects()) {
        const std::optional<TypeKey> type = typeOfName(record.name);
        if (type && !record.deleted && state.layers.shows(record))
            painter.drawImage(QPointF(state.pictureX(record.index), state.pictureY(record.index)),
                              pictures_->scaled(*type, 15));
    }
    if (const ObjectRecord* moved = state.current()) {
        // Dark outside and light inside, as the map frames the current object: seen on any ground.
        const QPointF corner(state.pictureX(moved->index), state.pictureY(moved->index));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(corner - QPointF(4, 4), QSizeF(22, 22)));
        painter.setPen(QPen(Qt::yellow, 2));
        painter.drawRect(QRectF(corner - QPointF(2, 2), QSizeF(18, 18)));
    }
    return shown;
}

void MoveWindow::pickPosition()
{
    static_cast<PictureBox*>(picture_)->setPicture(mapPicture());
    show();
    raise();
    activateWindow();
}

void MoveWindow::picked()
{
    const SharedState& state = document_.state();
    document_.moveObject(state.currentIndex, state.mouseX, state.mouseY);
    hide();
    Q_EMIT finished();
}

void MoveWindow::closeEvent(QCloseEvent* event)
{
    // Closed without a pick: the object stays where it was, and the map comes back.
    event->accept();
    Q_EMIT finished();
}
