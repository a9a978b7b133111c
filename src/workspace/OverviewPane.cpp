/*
 * Draws the overview dock. A fixed-size Map widget paints the shrunk landscape, the object dots
 * and a frame around the map view's visible part, and it turns left-button presses and drags into
 * centreWanted in picture pixels. The pane keeps dots_ at one pixel per cell. When an object is
 * added, changed or removed, only the cells it enters or leaves are recoloured; when the document
 * is replaced, every dot is rebuilt. The colour a cell gets comes from cells_ and the document's
 * layers.
 */
#include "workspace/OverviewPane.h"

#include "document/MapDocument.h"
#include "model/ObjectKinds.h"
#include "widgets/LandscapeBackdrop.h"

#include <QMouseEvent>
#include <QPainter>

// The landscape at one pixel a cell; the left button held over it moves the map view.
class OverviewPane::Map : public QWidget {
public:
    explicit Map(OverviewPane& pane) : QWidget(&pane), pane_(pane)
    {
        setObjectName(QStringLiteral("Uebersichtskarte"));
        // One widget pixel per cell; WA_OpaquePaintEvent is set because the drawn landscape covers
        // the whole widget.
        setFixedSize(OverviewDots::kColumns, OverviewDots::kRows);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, pane_.small_);
        // Each dot two pixels wide and high, to be seen on any ground.
        for (const QPoint offset : {QPoint(1, 1), QPoint(0, 1), QPoint(1, 0), QPoint(0, 0)})
            painter.drawImage(offset, pane_.dots_);
        const QRect frame = pane_.frame();
        painter.setPen(Qt::black);
        // A black rectangle one pixel outside the white frame keeps the frame visible on both
        // light and dark ground.
        painter.drawRect(frame.adjusted(-1, -1, 1, 1));
        painter.setPen(Qt::white);
        painter.drawRect(frame);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            centreOn(event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            centreOn(event->position());
    }

private:
    void centreOn(QPointF position)
    {
        // Multiplying by kScale turns overview pixels into picture pixels, the reverse of what
        // frame() does.
        Q_EMIT pane_.centreWanted((position * OverviewDots::kScale).toPoint());
    }

    OverviewPane& pane_;
};

OverviewPane::OverviewPane(const MapDocument& document, const LandscapeBackdrop& backdrop)
    : document_(document), backdrop_(backdrop),
      dots_(OverviewDots::kColumns, OverviewDots::kRows, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QStringLiteral("Uebersicht"));
    setWindowTitle(tr("Übersicht"));
    map_ = new Map(*this);
    setWidget(map_);

    const auto shrink = [this] {
        // Stretched to the dot grid whatever the aspect, so landscape and dots line up cell for
        // cell.
        small_ = backdrop_.picture().scaled(OverviewDots::kColumns, OverviewDots::kRows, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
        map_->update();
    };
    connect(&backdrop_, &LandscapeBackdrop::changed, this, shrink);
    // Shrunk now, and again only when the backdrop changes.
    shrink();
    connect(&document_, &MapDocument::objectAdded, this, &OverviewPane::putObject);
    connect(&document_, &MapDocument::objectChanged, this, &OverviewPane::putObject);
    connect(&document_, &MapDocument::objectRemoved, this, [this](int index) {
        // Putting the index with no cell takes its dot away; the cell returned, if there is one,
        // is recoloured from the kinds still standing there.
        if (const std::optional<QPoint> left = cells_.put(index, TypeKey::Baum, std::nullopt))
            colour(*left);
        map_->update();
    });
    connect(&document_, &MapDocument::replaced, this, &OverviewPane::putAll);
    putAll();
}

QRect OverviewPane::frame() const
{
    constexpr int scale = OverviewDots::kScale;
    // Left and top round down, right and bottom round up, so the frame covers every cell the part
    // touches; were the scale 10, pixels 25 to 94 would give cells 2 to 10.
    return {QPoint(part_.left() / scale, part_.top() / scale),
            QPoint((part_.right() + scale - 1) / scale, (part_.bottom() + scale - 1) / scale)};
}

void OverviewPane::showVisiblePart(QRect part)
{
    // An unchanged part skips the repaint.
    if (part == part_)
        return;
    part_ = part;
    map_->update();
}

void OverviewPane::putObject(int index)
{
    const SharedState& state = document_.state();
    const ObjectRecord& record = state.objects()[index];
    const std::optional<TypeKey> type = typeOfName(record.name);
    // A record whose name gives no type gets no dot.
    if (!type)
        return;
    // A deleted record gets no cell, which removes its dot just as a removal does.
    const std::optional<QPoint> cell = record.deleted ? std::nullopt
                                                      : OverviewDots::cellOf(QPointF(state.pictureX(index),
                                                                                     state.pictureY(index)));
    // Both the cell left and the cell entered are recoloured, since either may now show another
    // kind or none.
    if (const std::optional<QPoint> left = cells_.put(index, *type, cell))
        colour(*left);
    if (cell)
        colour(*cell);
    map_->update();
}

void OverviewPane::putAll()
{
    cells_.clear();
    dots_.fill(Qt::transparent);
    // Record indices run from 1 to count inclusive; the clear and fill beforehand leave no dot
    // from the old map.
    for (int index = 1; index <= document_.state().count(); ++index)
        putObject(index);
}

void OverviewPane::layersChanged()
{
    // A layer change can alter any cell, so every cell is recoloured.
    for (int row = 0; row < OverviewDots::kRows; ++row) {
        for (int column = 0; column < OverviewDots::kColumns; ++column)
            colour(QPoint(column, row));
    }
    map_->update();
}

void OverviewPane::colour(QPoint cell)
{
    const std::optional<TypeKey> type = cells_.kindAt(cell, document_.state().layers);
    // The kind's colour gets full alpha; a cell with no kind shown under the layers becomes 0,
    // fully transparent, so the landscape shows through.
    dots_.setPixel(cell, type ? QRgb(0xff000000 | objectKind(*type).colour) : QRgb(0));
}
