#include "workspace/MapStatusBar.h"

#include "document/MapDocument.h"
#include "model/StatusTexts.h"
#include "workspace/Controls.h"

#include <QDir>
#include <QLabel>
#include <QTime>
#include <algorithm>

MapStatusBar::MapStatusBar(QWidget* parent, const MapDocument& document) : QStatusBar(parent), document_(document)
{
    setObjectName(QStringLiteral("StatusBar1"));
    position_ = makeLabel(this, QStringLiteral("StatusPosition"), QString());
    // As wide as the widest position: the texts beside it stay where they are.
    position_->setMinimumWidth(fontMetrics().horizontalAdvance(mousePositionText(0, 0, 0, 0) + QStringLiteral("0")));
    count_ = makeLabel(this, QStringLiteral("StatusObjekte"), QString());
    script_ = makeLabel(this, QStringLiteral("StatusSkript"), QString());
    addWidget(position_);
    addWidget(count_);
    addWidget(script_, 1);
    countObjects();
    connect(&document_, &MapDocument::changed, this, &MapStatusBar::countObjects);
}

void MapStatusBar::showMouse(float x, float y, int h, int v)
{
    position_->setText(mousePositionText(x, y, h, v));
}

void MapStatusBar::clearMouse()
{
    position_->clear();
}

void MapStatusBar::showScript(const QString& path)
{
    script_->setText(scriptWrittenText(QDir::toNativeSeparators(path), QTime::currentTime()));
}

void MapStatusBar::countObjects()
{
    const ObjectTable& objects = document_.objects();
    const auto deleted = std::count_if(objects.begin(), objects.end(), [](const ObjectRecord& o) { return o.deleted; });
    count_->setText(objectCountText(objects.co(), int(deleted)));
}
