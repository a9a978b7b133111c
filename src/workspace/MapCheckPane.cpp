#include "workspace/MapCheckPane.h"

#include "workspace/EnterOpens.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {
constexpr int kIndexRole = Qt::UserRole;
} // namespace

MapCheckPane::MapCheckPane()
{
    setObjectName(QStringLiteral("Kartenpruefung"));
    setWindowTitle(QStringLiteral("Kartenprüfung"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Probleme"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Art"), QStringLiteral("Objekt"), QStringLiteral("Problem")});
    list_->setWordWrap(true);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, list_->fontMetrics().horizontalAdvance(QStringLiteral("Warnung")) + 16);
    list_->setColumnWidth(1, list_->fontMetrics().horizontalAdvance(QStringLiteral("Zitadelle 32767")) + 16);
    setWidget(list_);
    const auto open = [this](const QModelIndex& row) {
        if (const int index = row.siblingAtColumn(0).data(kIndexRole).toInt(); index != 0)
            Q_EMIT objectChosen(index);
    };
    connect(list_, &QTreeWidget::doubleClicked, this, open);
    openWithEnter(list_, open);
}

void MapCheckPane::showProblems(const std::vector<MapProblem>& problems)
{
    static const QString severities[] = {QStringLiteral("Fehler"), QStringLiteral("Warnung"),
                                         QStringLiteral("Hinweis")};
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const MapProblem& problem : problems) {
        const QString where = !problem.object.isEmpty() ? problem.object
                            : problem.line > 0          ? QStringLiteral("Zeile %1").arg(problem.line)
                                                        : QStringLiteral("Karte");
        auto* item = new QTreeWidgetItem({severities[int(problem.severity)], where, problem.text});
        item->setData(0, kIndexRole, problem.index);
        item->setToolTip(2, problem.text);
        items << item;
    }
    list_->addTopLevelItems(items);
    if (problems.empty())
        list_->addTopLevelItem(new QTreeWidgetItem({QString(), QString(), QStringLiteral("Keine Probleme gefunden.")}));
}
