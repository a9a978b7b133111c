#pragma once

#include <QString>
#include <QTreeWidget>

class ImageList;

// TreeView1: the palette of object types. Each node has a key, a text, a parent and an
// image key; its index (1 to 18 for the groups and kinds, in the order of adding) decides whether
// it places; the tools come after them.
class Palette : public QTreeWidget {
    Q_OBJECT

public:
    Palette(QWidget* parent, const ImageList& pictures);

    static constexpr int kKeyRole = Qt::UserRole;
    static constexpr int kIndexRole = Qt::UserRole + 1;
    static constexpr int kImageKeyRole = Qt::UserRole + 2;

    // The node of a key; nullptr for a key that is none of the palette's.
    QTreeWidgetItem* node(const QString& key);

    // The selected node's key; empty when no node is selected.
    QString selectedKey() const;
    // Whether the selected node is a kind or a tool, which come after the groups: a click
    // on the map then places or strews; with a group or nothing selected it selects.
    bool kindOrToolSelected() const;
};
