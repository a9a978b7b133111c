/*
 * Tests copying, cutting, pasting and duplicating map objects through Strg keys and menu actions.
 * SetUp places a Zitadelle, a DorfZ and a Huette and confirms the town and the hut, so they carry
 * entries that tie the hut to its centre. selectVillage draws a band around the last two. Each
 * test then checks names, positions, entries, selection, undo texts and status messages after the
 * step.
 */
#include "clipboard/ObjectClipboard.h"
#include "document/MapDocument.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "statements/AbodeStatement.h"
#include "statements/TownStatements.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

namespace {

// Strg+C, Strg+X, Strg+V and Strg+D on the map, and the same entries of "Bearbeiten".
class ClipboardTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // The three objects take indices 1 to 3, as the selection {2, 3} for centre and hut shows.
        place(TypeKey::Zitadelle, 40, 40);
        const int centre = place(TypeKey::DorfZ, 100, 100);
        const int hut = place(TypeKey::Huette, 130, 110);
        MapDocument& document = program->document();
        const TownTexts texts{"Player1", "Wikinger", {"keiner", "keiner", "keiner", "keiner", "keiner", "keiner"},
                              {"1", "2", "3", "4"}};
        // Confirming writes the entries that copying must carry and renumber, among them the hut's
        // link to "Dorfzentrum 1".
        ASSERT_TRUE(document.confirm("DorfZ 1", confirmTown(texts, {}, "DorfZ 1", state().gameX(centre),
                                                            state().gameZ(centre)).batch, {}).ok());
        ASSERT_TRUE(document.confirm("Hütte 1", confirmAbode(AbodeKind::Hut, "Hütte 1", "Dorfzentrum 1",
                                                             state().gameX(hut), state().gameZ(hut), state().objects(),
                                                             document.entries()).batch, {}).ok());
        expand("Geb");
        select("Nichts");
        // A clear clipboard keeps one test's copy from reaching the next.
        QApplication::clipboard()->clear();
    }
    SharedState& state() { return program->state(); }
    MapDocument& document() { return program->document(); }
    std::vector<int> selected() const { return form1->selection().indices(); }
    QString entry(const char* section, const char* key) { return document().entries().read(QString(section), QString(key)); }
    QAction* entry(const char* name) { return control<QAction>(form1, name); }
    void keys(Qt::Key key) { QTest::keyClick(form1, key, Qt::ControlModifier); }

    // The centre and its hut, by a band drawn around them.
    void selectVillage()
    {
        // The band from (90, 90) to (150, 130) encloses the centre at (100, 100) and the hut at
        // (130, 110) but not the Zitadelle at (40, 40).
        moveMouse(90, 90);
        mouseEvent(pic1, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(90, 90));
        mouseEvent(pic1, QEvent::MouseMove, Qt::NoButton, QPoint(150, 130));
        mouseEvent(pic1, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(150, 130));
        ASSERT_EQ(selected(), (std::vector<int>{2, 3}));
    }
    QByteArray script() { return composeScript(document().entries(), state()).bytes; }
};

TEST_F(ClipboardTest, CopyAndPasteAtTheMouseAsOneStep)
{
    selectVillage();
    const QByteArray before = script();
    keys(Qt::Key_C);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(kObjectsMimeType));
    EXPECT_TRUE(data->text().contains(entry("Hütte 1", "homezeile"))) << data->text().toStdString();
    EXPECT_TRUE(data->text().contains(entry("DorfZ 1", "Centercode")));

    // With the mouse at (400, 300), the group's top-left corner goes there: the centre lands at
    // (400, 300) and the hut, 30 right and 10 down of it, at (430, 310).
    moveMouse(400, 300);
    keys(Qt::Key_V);
    ASSERT_EQ(state().count(), 5);
    EXPECT_EQ(state().objects()[4].name, "DorfZ 2");
    EXPECT_EQ(state().objects()[5].name, "Hütte 2");
    // The group's top-left corner at the mouse, its layout kept.
    EXPECT_EQ(state().pictureX(4), 400.0f);
    EXPECT_EQ(state().pictureY(4), 300.0f);
    EXPECT_EQ(state().pictureX(5), 430.0f);
    EXPECT_EQ(state().pictureY(5), 310.0f);
    // The pasted hut points to the pasted centre, renumbered from 1 to 2.
    EXPECT_EQ(entry("Hütte 2", "c1"), "Dorfzentrum 2");
    EXPECT_TRUE(entry("Hütte 2", "homezeile").startsWith("CREATE_ABODE(1, ")) << entry("Hütte 2", "homezeile").toStdString();
    EXPECT_EQ(selected(), (std::vector<int>{4, 5}));
    EXPECT_EQ(entry("BearbeitenRueckgaengig")->text(), "Rückgängig: 2 Objekte einfügen");

    // One Strg+Z removes both objects and their entries and restores the script from before the
    // copy, so the paste was a single step.
    keys(Qt::Key_Z);
    EXPECT_EQ(state().count(), 3);
    EXPECT_EQ(entry("Hütte 2", "homezeile"), QString());
    EXPECT_EQ(script(), before);
}

TEST_F(ClipboardTest, TheMenuCutsAndPastesAndDuplicates)
{
    selectVillage();
    entry("BearbeitenAusschneiden")->trigger();
    // Cut objects stay in the table flagged as deleted, which is why the paste after the cut still
    // takes indices 4 and 5 and count() becomes 5.
    EXPECT_TRUE(state().objects()[2].deleted);
    EXPECT_TRUE(state().objects()[3].deleted);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(document().undoText(), "2 Objekte ausschneiden");

    // Away from the map: in the middle of what the view shows.
    QEvent leave(QEvent::Leave);
    // Leave tells the view the mouse is off the map, so the paste lands at the integer half of the
    // shown landscape size; a width of 801 gives x 400.
    QApplication::sendEvent(pic1, &leave);
    entry("BearbeitenEinfuegen")->trigger();
    ASSERT_EQ(state().count(), 5);
    const QSize seen = pic1->landscapeSize();
    EXPECT_EQ(state().pictureX(4), float(seen.width() / 2));
    EXPECT_EQ(state().pictureY(4), float(seen.height() / 2));
    EXPECT_EQ(entry("Hütte 2", "c1"), "Dorfzentrum 2");

    // Duplicating puts the copies 20 right and 20 down of the selected objects and selects the
    // copies, DorfZ 3 and Hütte 3 at indices 6 and 7.
    entry("BearbeitenDuplizieren")->trigger();
    ASSERT_EQ(state().count(), 7);
    EXPECT_EQ(state().objects()[6].name, "DorfZ 3");
    EXPECT_EQ(state().pictureX(6), state().pictureX(4) + 20);
    EXPECT_EQ(state().pictureY(6), state().pictureY(4) + 20);
    EXPECT_EQ(entry("Hütte 3", "c1"), "Dorfzentrum 3");
    EXPECT_EQ(selected(), (std::vector<int>{6, 7}));
    EXPECT_EQ(document().undoText(), "2 Objekte duplizieren");

    // Strg+D duplicates the new selection again, so DorfZ 4 sits another 20 to the right.
    keys(Qt::Key_D);
    EXPECT_EQ(state().objects()[8].name, "DorfZ 4");
    EXPECT_EQ(state().pictureX(8), state().pictureX(6) + 20);
}

TEST_F(ClipboardTest, TextOfAnotherProgramPastesNothingAndSaysSo)
{
    // Foreign text, even a script line, and an empty clipboard both paste nothing, add no undo
    // step and say so in the status bar.
    for (const QString& text : {QString("CREATE_TOWN(0, \"1,2\")"), QString()}) {
        QApplication::clipboard()->setText(text);
        const int steps = document().historySize();
        moveMouse(400, 300);
        keys(Qt::Key_V);
        EXPECT_EQ(state().count(), 3);
        EXPECT_EQ(document().historySize(), steps);
        EXPECT_EQ(form1->statusBar()->currentMessage(),
                  "Die Zwischenablage enthält keine Tolmarix-Objekte; es wurde nichts eingefügt.");
    }
    // Damaged data of the program's own type.
    auto* data = new QMimeData;
    data->setData(kObjectsMimeType, "{\n    \"format\": \"tolmarix-objects\",\n    \"objects\": [\n        {\n"
                                    "            \"name\": \"Burg 1\",\n            \"x\": 1,\n            \"y\": 2\n"
                                    "        }\n    ],\n    \"version\": 1\n}\n");
    // Data under the program's own type must fail with the damage message, not the foreign-text
    // one.
    QApplication::clipboard()->setMimeData(data);
    keys(Qt::Key_V);
    EXPECT_EQ(state().count(), 3);
    EXPECT_EQ(form1->statusBar()->currentMessage(),
              "Die Objekte in der Zwischenablage sind beschädigt; es wurde nichts eingefügt.");
}

TEST_F(ClipboardTest, NothingSelectedCopiesNothing)
{
    // With nothing selected, Strg+C leaves the earlier clipboard text untouched and Strg+D adds no
    // object.
    QApplication::clipboard()->setText("Hallo");
    keys(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "Hallo");
    EXPECT_EQ(form1->statusBar()->currentMessage(), "Es ist nichts ausgewählt; es wurde nichts kopiert.");
    keys(Qt::Key_D);
    EXPECT_EQ(state().count(), 3);
}

} // namespace
