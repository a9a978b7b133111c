/*
 * Checks the Palette tree: nineteen items in a fixed order under the three top-level nodes Nichts,
 * Geb and Land. Each item carries its key, a 1-based index and an image key in custom roles, and
 * it has an icon only when the image key is set. Every entry has a tooltip, and object-type
 * entries show their kind's name. Choosing a node by mouse or keyboard writes "Sie setzen nun
 * einen" and the node's key into Label1, and the first choice arms placement. node(), select() and
 * palette come from the fixture.
 */
#include "model/ObjectKinds.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/Palette.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class PaletteTest : public MapFixture {};

TEST_F(PaletteTest, HoldsTheEighteenNodesInOrderAndTheBrushAfterThem)
{
    struct Node {
        const char* key;
        const char* text;
        const char* parent;
        const char* image;
    };
    const Node nodes[] = {
        {"Nichts", "Nichts", "", ""},
        {"Geb", "Gebäude", "", "Gebäude"},
        {"Land", "Landschaft", "", "Landschaft"},
        {"Baum", "Baum", "Land", "Baum"},
        {"Stein", "Stein", "Land", "Stein"},
        {"Zitadelle", "Zitadelle", "Geb", "Zitadelle"},
        {"Feld", "Feld", "Geb", "Feld"},
        {"Lager", "Lager", "Geb", "Lager"},
        {"DorfZ", "Dorfzentrum", "Geb", "DorfZ"},
        {"Friedhof", "Friedhof", "Geb", "Friedhof"},
        {"Werkstatt", "Werkstatt", "Geb", "Werkstatt"},
        {"Hütte", "Hütte", "Geb", "Hütte"},
        {"GrHütte", "Große Hütte", "Geb", "GrHütte"},
        {"WSpender", "Wunderspender", "Geb", "WSpender"},
        {"WWunder", "Weltwunder", "Geb", "WWunder"},
        {"Tier", "Tier", "Geb", "Tier"},
        {"KGarten", "Kindergarten", "Geb", "KGarten"},
        {"DorfB", "Dorfbewohner", "Geb", "DorfB"},
        {"Streuen", "Streuen", "Land", "Baum"},
    };
    // index starts at 0 and is raised before each check, so the nodes must carry 1 to 19 in table
    // order, with Streuen last at 19.
    int index = 0;
    for (const Node& expected : nodes) {
        ++index;
        QTreeWidgetItem* item = node(expected.key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(0), QString(expected.text));
        EXPECT_EQ(item->data(0, Palette::kIndexRole).toInt(), index) << expected.key;
        // A top-level item has no parent, and the resulting null QString equals QString("") in the
        // comparison.
        const QString parent = item->parent() ? item->parent()->data(0, Palette::kKeyRole).toString() : QString();
        EXPECT_EQ(parent, QString(expected.parent)) << expected.key;
        EXPECT_EQ(item->data(0, Palette::kImageKeyRole).toString(), QString(expected.image)) << expected.key;
        // Streuen has an icon through Baum's image; Nichts has no image and no icon.
        EXPECT_EQ(item->icon(0).isNull(), QString(expected.image).isEmpty()) << expected.key;
        // Every node starts collapsed.
        EXPECT_FALSE(item->isExpanded());
    }
    ASSERT_EQ(palette->topLevelItemCount(), 3);
    // Geb holds the thirteen buildings from Zitadelle to DorfB; Land holds Baum, Stein and
    // Streuen.
    EXPECT_EQ(palette->topLevelItem(1)->childCount(), 13);
    EXPECT_EQ(palette->topLevelItem(2)->childCount(), 3);
}

TEST_F(PaletteTest, ClickShowsTheKeyAndExpansionArmsPlacement)
{
    auto* label = control<QLabel>(form1, "Label1");
    // Before any choice the label keeps its initial text and placement is not armed.
    EXPECT_EQ(label->text(), "Label1");
    EXPECT_FALSE(program->state().placementArmed);

    select("GrHütte");
    // The label shows the key, GrHütte, not the displayed "Große Hütte".
    EXPECT_EQ(label->text(), "Sie setzen nun einen GrHütte");
    EXPECT_TRUE(program->state().placementArmed);
    select("Nichts");
    EXPECT_EQ(label->text(), "Sie setzen nun einen Nichts");
}

TEST_F(PaletteTest, EveryEntrySaysWhatItPlaces)
{
    for (QTreeWidgetItemIterator it(palette); *it; ++it) {
        const QString key = (*it)->data(0, Palette::kKeyRole).toString();
        EXPECT_FALSE((*it)->toolTip(0).isEmpty()) << key.toStdString();
        // Keys that typeKeyFromText does not resolve are only checked for a tooltip.
        if (const std::optional<TypeKey> type = typeKeyFromText(key)) {
            EXPECT_EQ((*it)->text(0), objectKind(*type).name.toString()) << key.toStdString();
        }
    }
    EXPECT_TRUE(node("Tier")->toolTip(0).contains("Noch nicht verfügbar"));
    EXPECT_FALSE(node("Baum")->toolTip(0).contains("Noch nicht verfügbar"));
    EXPECT_FALSE(node("Hütte")->toolTip(0).contains("Noch nicht verfügbar"));
}

TEST_F(PaletteTest, KeyboardChoiceShowsTheKeyAsWell)
{
    auto* label = control<QLabel>(form1, "Label1");
    select("Nichts");
    palette->setFocus();
    // Trace: Down goes from Nichts to Geb; Right expands Geb but stays on it; Down enters its
    // first child, Zitadelle. End jumps to Land, the last visible item since Land is collapsed. Up
    // goes to DorfB, the last child of the expanded Geb, and again to KGarten. Home returns to
    // Nichts.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Down, "Geb"}, {Qt::Key_Right, "Geb"}, {Qt::Key_Down, "Zitadelle"}, {Qt::Key_End, "Land"},
        {Qt::Key_Up, "DorfB"}, {Qt::Key_Up, "KGarten"}, {Qt::Key_Home, "Nichts"}};
    for (const auto& [key, shown] : keys) {
        QTest::keyClick(palette, key);
        EXPECT_EQ(label->text(), QString("Sie setzen nun einen ") + shown);
    }
}

} // namespace
