/*
 * Tests for the tree and rock property windows, which share an "art" kind list, a "groesse" size
 * in percent and a "drehung" rotation in degrees. OK refuses a bad box with a message and stores
 * nothing. Otherwise it stores the typed texts and a script statement under "Zeile" in the
 * object's section. Reopened for the same object, a window shows what was confirmed; opened for
 * another object of the type, it starts from the first kind, 100 and 0.
 */
#include "editors/EditorWindow.h"
#include "model/TypeKey.h"
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class SceneryEditorWindowsTest : public ProgramFixture {
protected:
    // The four controls shared by both windows, found by object name.
    struct Boxes {
        QComboBox* kind;
        QLineEdit* size;
        QLineEdit* rotation;
        QPushButton* ok;
    };
    // The tests keep these pointers after openEditor is called again for the same or another
    // object of the type. openEditor therefore has to hand back the same window each time.
    static Boxes boxesOf(EditorWindow* editor)
    {
        return {control<QComboBox>(editor, "art"), control<QLineEdit>(editor, "groesse"),
                control<QLineEdit>(editor, "drehung"), control<QPushButton>(editor, "ok_button")};
    }
    static void expectShown(const Boxes& boxes, const QString& kind, const QString& size, const QString& rotation)
    {
        EXPECT_EQ(boxes.kind->currentText(), kind);
        EXPECT_EQ(boxes.size->text(), size);
        EXPECT_EQ(boxes.rotation->text(), rotation);
    }
};

TEST_F(SceneryEditorWindowsTest, TreeAndRockWindowsStoreWhatWasTyped)
{
    place(TypeKey::Zitadelle, 300, 200);
    // The map stays hidden: OK closes only the property window.
    program->mainWindow().hide();
    // Each case: type, section name, window object name and title, number of kinds with the first
    // and last, the values to type, and the statement expected under "Zeile".
    const struct {
        TypeKey key;
        const char* section;
        const char* window;
        const char* caption;
        int kinds;
        const char* firstKind;
        const char* lastKind;
        const char* kind;
        const char* size;
        const char* rotation;
        const char* statement;
    } cases[] = {
        {TypeKey::Baum, "Baum 1", "AForm14", "Eigenschaften des Baumes", 23, "Buche", "Verbrannter Baum", "Eiche",
         "10", "359", R"(CREATE_TREE(0, "1754.28,3191.23", 5, 6266, 100))"},
        {TypeKey::Stein, "Stein 1", "AForm15", "Eigenschaften des Steines", 33, "Fels",
         "Eckiger Fels Vulkangestein", "Findling 3 Sandstein", "500", "0",
         R"(CREATE_MOBILESTATIC("1754.28,3191.23", 26, 0.000000, 5.000000))"},
    };
    for (const auto& c : cases) {
        const int index = place(c.key, 100, 100);
        EditorWindow* editor = openEditor(index);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), c.window);
        EXPECT_EQ(editor->windowTitle(), QString(c.caption) + " – " + c.section);
        EXPECT_EQ(control<QLabel>(editor, "Label1")->text(), "Art:");
        EXPECT_EQ(control<QLabel>(editor, "Label2")->text(), "Größe in Prozent:");
        EXPECT_EQ(control<QLabel>(editor, "Label3")->text(), "Drehung in Grad:");
        const Boxes boxes = boxesOf(editor);
        ASSERT_EQ(boxes.kind->count(), c.kinds) << c.window;
        EXPECT_EQ(boxes.kind->itemText(0), c.firstKind);
        EXPECT_EQ(boxes.kind->itemText(c.kinds - 1), c.lastKind);
        // Never confirmed: the first kind, normal size, unturned.
        expectShown(boxes, c.firstKind, "100", "0");

        typeInto(boxes.kind, c.kind);
        typeInto(boxes.size, c.size);
        typeInto(boxes.rotation, c.rotation);
        click(boxes.ok);
        // The statement is built from the object's game position and the typed values; for the
        // rock, 500 percent appears as 5.000000 and 0 degrees as 0.000000.
        EXPECT_EQ(read(c.section, "Zeile"), c.statement);
        EXPECT_EQ(read(c.section, "art"), c.kind);
        EXPECT_EQ(read(c.section, "groesse"), c.size);
        EXPECT_EQ(read(c.section, "drehung"), c.rotation);
        EXPECT_TRUE(editor->isHidden()) << c.window;
        // The main window, hidden before, stays hidden after OK.
        EXPECT_FALSE(program->mainWindow().isVisible()) << c.window;

        // Opened again, the window shows what was confirmed.
        openEditor(index);
        expectShown(boxes, c.kind, c.size, c.rotation);
        // Hidden again before the next type's window is opened.
        editor->hide();
    }
    EXPECT_TRUE(reporter.errors().isEmpty());
}

TEST_F(SceneryEditorWindowsTest, BadBoxesAreRefusedAndNothingIsStored)
{
    place(TypeKey::Zitadelle, 300, 200);
    const int first = place(TypeKey::Stein, 100, 100);
    const int second = place(TypeKey::Stein, 0, 0);
    EditorWindow* editor = openEditor(first);
    ASSERT_NE(editor, nullptr);
    const Boxes boxes = boxesOf(editor);
    // A tree kind is not in the rock list, so the first OK fails on "Art".
    typeInto(boxes.kind, "Eiche");
    click(boxes.ok);
    typeInto(boxes.kind, "Fels Sandstein");
    // 600 is above the limit of 500 percent, so the second OK fails on the size.
    typeInto(boxes.size, "600");
    click(boxes.ok);
    typeInto(boxes.size, "25");
    typeInto(boxes.rotation, "rechts");
    click(boxes.ok);
    EXPECT_EQ(reporter.errors(),
              (QStringList{"Im Feld „Art“ steht keine Art aus der Liste. Bitte eine Art aus der Liste wählen.",
                           "Die Größe muss zwischen 10 und 500 Prozent liegen. Bitte im Feld „Größe in Prozent“ "
                           "eine Zahl von 10 bis 500 eintragen, zum Beispiel 100.",
                           "Im Feld „Drehung in Grad“ steht keine Zahl. Bitte eine Zahl eintragen, zum Beispiel 0."}));
    EXPECT_TRUE(editor->isVisible());
    // The refused texts stay in the boxes.
    expectShown(boxes, "Fels Sandstein", "25", "rechts");
    for (const char* key : {"Zeile", "art", "groesse", "drehung"})
        EXPECT_EQ(read("Stein 1", key), QString()) << key;

    // With a valid rotation OK stores. A size of 25 percent appears as 0.250000, and -90 degrees
    // as 4.712389, which is 270 degrees in radians.
    typeInto(boxes.rotation, "-90");
    click(boxes.ok);
    EXPECT_EQ(read("Stein 1", "Zeile"), R"(CREATE_MOBILESTATIC("1754.28,3191.23", 38, 4.712389, 0.250000))");

    // The next rock starts afresh; the first one keeps its texts.
    openEditor(second);
    expectShown(boxes, "Fels", "100", "0");
    openEditor(first);
    expectShown(boxes, "Fels Sandstein", "25", "-90");
}

} // namespace
