/*
 * Fills the palette tree from three lists in a fixed order: groups, then object kinds, then tools.
 * Each node is linked to its parent by key, and all nodes are numbered from 1 in that order. The
 * number, stored under kIndexRole, tells groups apart from kinds and tools: any number past the
 * group count belongs to a node that places or strews.
 */
#include "workspace/Palette.h"

#include "model/ObjectKinds.h"
#include "widgets/Pictures.h"

#include <QHeaderView>
#include <QList>
#include <QTreeWidgetItemIterator>

namespace {

struct Node {
    QStringView key;
    QStringView text;
    QStringView parent; // empty: top level
    QStringView image;  // empty: none
};

// The top-level nodes, then the kinds and the tools below them.
QList<Node> nodes()
{
    QList<Node> list;
    // Groups go in first, so each group is already in byKey when a kind or tool names it as its
    // parent.
    for (const PaletteGroup& group : paletteGroups())
        list.append({group.key, group.name, {}, group.picture});
    for (const ObjectKind& kind : objectKinds())
        list.append({kind.key, kind.name, kind.paletteParent, kind.key});
    for (const PaletteTool& tool : paletteTools())
        list.append({tool.key, tool.name, tool.paletteParent, tool.picture});
    return list;
}

} // namespace

Palette::Palette(QWidget* parent, const ImageList& pictures) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(32, 32));

    QHash<QString, QTreeWidgetItem*> byKey;
    int index = 0;
    for (const Node& node : nodes()) {
        // A parent key not yet in byKey yields nullptr, and the node then goes to the top level.
        QTreeWidgetItem* parentItem = node.parent.isEmpty() ? nullptr : byKey.value(node.parent.toString());
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, kindText(node.text));
        item->setData(0, kKeyRole, node.key.toString());
        item->setData(0, kIndexRole, ++index);
        item->setData(0, kImageKeyRole, node.image.toString());
        if (!node.image.isEmpty())
            item->setIcon(0, pictures.icon(node.image.toString()));
        item->setToolTip(0, paletteTip(node.key.toString()));
        byKey.insert(node.key.toString(), item);
    }
}

QTreeWidgetItem* Palette::node(const QString& key)
{
    // Walks every node in tree order; the first node with the key wins.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    }
    return nullptr;
}

QString Palette::selectedKey() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->data(0, kKeyRole).toString();
}

bool Palette::kindOrToolSelected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    // Groups are numbered 1 to the group count, so any higher number is a kind or a tool; only the
    // first selected item counts.
    return !items.isEmpty() && items.first()->data(0, kIndexRole).toInt() > int(paletteGroups().size());
}
