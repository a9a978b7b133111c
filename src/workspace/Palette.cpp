#include "workspace/Palette.h"

#include "model/PaletteTexts.h"
#include "workspace/Pictures.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>
#include <array>

namespace {

struct Node {
    const char16_t* key;
    const char16_t* text;
    const char16_t* parent; // nullptr: top level
    const char16_t* image;  // nullptr: none
};

const std::array<Node, 18> kNodes = {{
    {u"Nichts", u"Nichts", nullptr, nullptr},
    {u"Geb", u"Gebäude", nullptr, u"Gebäude"},
    {u"Land", u"Landschaft", nullptr, u"Landschaft"},
    {u"Baum", u"Baum", u"Land", u"Baum"},
    {u"Stein", u"Stein", u"Land", u"Stein"},
    {u"Zitadelle", u"Zitadelle", u"Geb", u"Zitadelle"},
    {u"Feld", u"Feld", u"Geb", u"Feld"},
    {u"Lager", u"Lager", u"Geb", u"Lager"},
    {u"DorfZ", u"Dorfzentrum", u"Geb", u"DorfZ"},
    {u"Friedhof", u"Friedhof", u"Geb", u"Friedhof"},
    {u"Werkstatt", u"Werkstatt", u"Geb", u"Werkstatt"},
    {u"Hütte", u"Hütte", u"Geb", u"Hütte"},
    {u"GrHütte", u"Große Hütte", u"Geb", u"GrHütte"},
    {u"WSpender", u"Wunderspender", u"Geb", u"WSpender"},
    {u"WWunder", u"Weltwunder", u"Geb", u"WWunder"},
    {u"Tier", u"Tier", u"Geb", u"Tier"},
    {u"KGarten", u"Kindergarten", u"Geb", u"KGarten"},
    {u"DorfB", u"Dorfbewohner", u"Geb", u"DorfB"},
}};

QString text(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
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
    for (const Node& node : kNodes) {
        QTreeWidgetItem* parentItem = node.parent ? byKey.value(text(node.parent)) : nullptr;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, text(node.text));
        item->setData(0, kKeyRole, text(node.key));
        item->setData(0, kIndexRole, ++index);
        item->setData(0, kImageKeyRole, text(node.image));
        if (node.image)
            item->setIcon(0, pictures.icon(text(node.image)));
        item->setToolTip(0, paletteTip(text(node.key)));
        byKey.insert(text(node.key), item);
    }
}

QTreeWidgetItem* Palette::node(const QString& key)
{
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

int Palette::selectedIndex() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? 0 : items.first()->data(0, kIndexRole).toInt();
}
