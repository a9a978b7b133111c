#include "workspace/MapStatusBar.h"

#include "document/MapDocument.h"
#include "model/StatusTexts.h"
#include "widgets/Controls.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <algorithm>

MapStatusBar::MapStatusBar(QWidget* parent, const MapDocument& document) : QStatusBar(parent), document_(document)
{
    setObjectName(QStringLiteral("StatusBar1"));
    position_ = makeLabel(this, QStringLiteral("StatusPosition"), QString());
    // As wide as the widest position: the texts beside it stay where they are.
    position_->setMinimumWidth(fontMetrics().horizontalAdvance(mousePositionText(0, 0, 0, 0) + QStringLiteral("0")));
    ground_ = makeLabel(this, QStringLiteral("StatusGelaende"), QString());
    ground_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Höhe 170.85 ")));
    count_ = makeLabel(this, QStringLiteral("StatusObjekte"), QString());
    script_ = makeLabel(this, QStringLiteral("StatusSkript"), QString());
    sample_ = makeLabel(this, QStringLiteral("StatusLandschaft"), QString());
    backup_ = makeLabel(this, QStringLiteral("StatusSicherung"), QString());
    backup_->hide();
    // Long texts are cut rather than widening the main window past its first size, which
    // would change what the map view shows; their tooltips hold them whole.
    for (QLabel* label : {script_, sample_})
        label->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Beispielbild")));
    addWidget(position_);
    addWidget(ground_);
    addWidget(count_);
    problems_ = new QPushButton(this);
    problems_->setObjectName(QStringLiteral("StatusPruefung"));
    problems_->setFlat(true);
    problems_->setToolTip(tr("Kartenprüfung zeigen"));
    problems_->hide();
    connect(problems_, &QPushButton::clicked, this, &MapStatusBar::problemCountClicked);
    addWidget(script_, 1);
    zoom_ = makeLabel(this, QStringLiteral("StatusZoom"), zoomText(100));
    addPermanentWidget(problems_);
    addPermanentWidget(zoom_);
    addPermanentWidget(sample_);
    addPermanentWidget(backup_);
    countDeleted();
    // A placement and its undoing change the number, never the deleted ones: a new
    // record is not deleted, and the last one is taken away only after its deletion was.
    // Sized by the table, which a map being replaced empties before it says so.
    const auto sized = [this] {
        deletedFlags_.resize(std::size_t(document_.objects().count()), false);
        showCount();
    };
    connect(&document_, &MapDocument::objectAdded, this, sized);
    connect(&document_, &MapDocument::objectRemoved, this, sized);
    // One object at a time: a step over thousands of objects counts each once.
    connect(&document_, &MapDocument::objectChanged, this, [this](int index) {
        const bool deleted = document_.objects()[index].deleted;
        deletedFlags_.resize(std::size_t(document_.objects().count()), false);
        auto flag = deletedFlags_[std::size_t(index - 1)];
        if (flag != deleted) {
            deleted_ += deleted ? 1 : -1;
            flag = deleted;
            showCount();
        }
    });
    connect(&document_, &MapDocument::replaced, this, &MapStatusBar::countDeleted);
}

void MapStatusBar::showMouse(float x, float y, int h, int v, const QString& ground)
{
    position_->setText(mousePositionText(x, y, h, v));
    ground_->setText(ground);
}

void MapStatusBar::clearMouse()
{
    position_->clear();
    ground_->clear();
}

void MapStatusBar::showSample(bool sample)
{
    sample_->setText(sample ? tr("Beispielbild – für die echte Landschaft den Spielordner wählen")
                            : QString());
    sample_->setToolTip(sample_->text());
}

void MapStatusBar::showScript(const QString& path)
{
    script_->setText(scriptWrittenText(QDir::toNativeSeparators(path), QTime::currentTime()));
    script_->setToolTip(script_->text());
}

void MapStatusBar::showZoom(int percent)
{
    zoom_->setText(zoomText(percent));
}

void MapStatusBar::showProblemCount(const QString& text)
{
    problems_->setText(text);
    problems_->setVisible(!text.isEmpty());
}

void MapStatusBar::showBackupProblem(const QString& reason)
{
    backup_->setText(reason.isEmpty() ? QString() : backupMissingText(reason));
    backup_->setVisible(!reason.isEmpty());
}

void MapStatusBar::countDeleted()
{
    deletedFlags_.clear();
    deletedFlags_.reserve(std::size_t(document_.objects().count()));
    for (const ObjectRecord& record : document_.objects())
        deletedFlags_.push_back(record.deleted);
    deleted_ = int(std::count(deletedFlags_.begin(), deletedFlags_.end(), true));
    showCount();
}

void MapStatusBar::showCount()
{
    count_->setText(objectCountText(document_.objects().count(), deleted_));
}

void MapStatusBar::showNote(const QString& text)
{
    showMessage(text, 8000);
}
