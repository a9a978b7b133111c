/*
 * Shows the ScriptPreview model's lines in a fixed-font list, painted row by row by LineDelegate,
 * and keeps that list in step with the document. A document change and the pane becoming visible
 * both go through followLater, which folds them into one zero-delay timer run. That run updates
 * the model and then scrolls to the marked object's lines. markObject records the object and
 * clears broughtIntoSight_, so bringMarkedIntoSight scrolls once for each newly marked object. A
 * click on a row emits objectChosen with that row's object index.
 */
#include "workspace/ScriptPreviewPane.h"

#include "document/MapDocument.h"
#include "export/ScriptPreview.h"

#include <QFontDatabase>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// A line: its number in a grey gutter, the statement's name in bold, the rest plain.
class LineDelegate : public QStyledItemDelegate {
public:
    explicit LineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        // A selected row takes the highlight colour, so the selection wins over the mark on a row
        // that is both.
        const bool marked = index.data(ScriptPreview::kMarkedRole).toBool();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (marked)
            painter->fillRect(option.rect, option.palette.alternateBase());
        const QFontMetrics metrics(option.font);
        // The gutter is as wide as six digits and a space. The number's rectangle ends one average
        // character width before the gutter's end, so right-aligned numbers keep a gap before the
        // text.
        const int gutter = metrics.horizontalAdvance(QStringLiteral("000000 "));
        QRect rect = option.rect;
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        painter->drawText(rect.adjusted(0, 0, -(rect.width() - gutter + metrics.averageCharWidth()), 0),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(index.row() + 1));
        rect.setLeft(rect.left() + gutter);
        const QString line = index.data().toString();
        // The bold part runs up to the first '(': for "CREATE_TOWN(1, …" that is "CREATE_TOWN". A
        // line without '(' gives -1, which is clamped to 0, so nothing is bold and the whole line
        // is drawn plain.
        const qsizetype name = std::max<qsizetype>(0, line.indexOf(QLatin1Char('(')));
        QFont bold = option.font;
        bold.setBold(true);
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        painter->setFont(bold);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, line.left(name));
        // The plain rest starts where the bold text ends, measured with the bold font's metrics
        // because bold glyphs are wider.
        rect.setLeft(rect.left() + QFontMetrics(bold).horizontalAdvance(line.left(name)));
        painter->setFont(option.font);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, line.mid(name));
        painter->restore();
    }
};

} // namespace

ScriptPreviewPane::ScriptPreviewPane(const MapDocument& document)
{
    setObjectName(tr("Skriptvorschau"));
    setWindowTitle(tr("Skriptvorschau"));
    preview_ = new ScriptPreview(document, this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("Skriptzeilen"));
    view_->setModel(preview_);
    // Every row alike: nothing is measured over the lines of a full map.
    view_->setUniformItemSizes(true);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setItemDelegate(new LineDelegate(view_));
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(view_);

    connect(view_, &QListView::clicked, this, [this](const QModelIndex& row) {
        // A row whose object role reads 0 emits nothing.
        if (const int index = row.data(ScriptPreview::kObjectRole).toInt(); index != 0)
            Q_EMIT objectChosen(index);
    });
    // While the pane is hidden, followLater returns at once. The visibilityChanged connection
    // below is what brings the lines up to date when the pane is shown.
    connect(&document, &MapDocument::changed, this, &ScriptPreviewPane::followLater);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            followLater();
    });
}

void ScriptPreviewPane::followLater()
{
    // Several changes of one action make one update, once the action is done; a hidden
    // pane catches up when it is shown.
    if (pending_ || !isVisible())
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        // pending_ is cleared before the update, so a change made during the update schedules
        // another run.
        pending_ = false;
        preview_->update();
        bringMarkedIntoSight();
    });
}

void ScriptPreviewPane::markObject(int index)
{
    // Marking the same object again keeps broughtIntoSight_, so the view does not jump back after
    // the user has scrolled away.
    if (index != marked_) {
        marked_ = index;
        broughtIntoSight_ = 0;
    }
    preview_->markObject(index);
    bringMarkedIntoSight();
}

void ScriptPreviewPane::bringMarkedIntoSight()
{
    // Once for each new current object (or once its lines exist), so the user can read
    // elsewhere in the meantime.
    if (marked_ == broughtIntoSight_ || !isVisible())
        return;
    // A negative row means the object has no lines yet. broughtIntoSight_ then stays as it was, so
    // a later followLater tries again.
    if (const int row = preview_->firstRowOf(marked_); row >= 0) {
        view_->scrollTo(preview_->index(row), QAbstractItemView::PositionAtCenter);
        broughtIntoSight_ = marked_;
    }
}
