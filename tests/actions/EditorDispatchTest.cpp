/*
 * Checks how placing or opening an object picks its type's editor window. Types without an editor
 * are parked at (100000, 100000) and raise one notice box per placement; each type with an editor
 * opens its own named window. When no object is under the mouse, the editor falls back to the
 * current or last-used object. The first citadel, record 1, opens no editor at all.
 */
#include "actions/ActionDialog.h"
#include "editors/EditorWindow.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"

#include <QPushButton>

namespace {

class EditorDispatchTest : public MapFixture {
protected:
    SharedState& state() { return program->state(); }
};

TEST_F(EditorDispatchTest, TypesWithoutEditorAreRemovedAgainWithTheNotice)
{
    placeAt("Zitadelle", 10, 10);
    const QString keys[] = {"Tier"};
    for (const QString& key : keys) {
        reporter.boxes.clear();
        // Eleven placements in a row show that the serial keeps counting even though each record
        // is parked right away.
        for (int serial = 1; serial <= 11; ++serial) {
            placeAt(key, 300, 300);
            // Records start at index 1, so count() is the index of the newest record.
            const ObjectRecord& record = state().objects()[state().count()];
            ASSERT_EQ(record.name, key + " " + QString::number(serial));
            EXPECT_EQ(record.x, 100000.0f) << record.name.toStdString();
            EXPECT_EQ(record.y, 100000.0f) << record.name.toStdString();
        }
        // One notice per placement, with the same title and text each time, marked as not an
        // error.
        ASSERT_EQ(reporter.boxes.size(), 11) << key.toStdString();
        for (const RecordingReporter::Box& box : reporter.boxes) {
            EXPECT_EQ(box.title, "!!!!ACHTUNG!!!!");
            EXPECT_EQ(box.text, "DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!");
            EXPECT_FALSE(box.isError);
        }
    }
}

TEST_F(EditorDispatchTest, EveryTypeWithAnEditorOpensItsWindowAlsoAtSerialTen)
{
    placeAt("Zitadelle", 10, 10);
    const std::pair<QString, QString> types[] = {
        {"Zitadelle", "AForm1"}, {"Hütte", "AForm7"},    {"Feld", "AForm8"},     {"Lager", "AForm2"},
        {"DorfZ", "AForm4"},     {"Friedhof", "AForm9"}, {"Werkstatt", "AForm3"}, {"GrHütte", "AForm10"},
        {"WSpender", "AForm11"}, {"DorfB", "AForm6"},    {"WWunder", "AForm12"},  {"KGarten", "AForm13"},
        {"Baum", "AForm14"},     {"Stein", "AForm15"}};
    for (const auto& [key, window] : types) {
        // Ten placements per type, so the editor opened last belongs to serial 10.
        for (int i = 0; i < 10; ++i)
            placeAt(key, 300, 300);
        EditorWindow* editor = program->editor(*typeKeyFromText(key));
        EXPECT_EQ(editor->objectName(), window);
        EXPECT_TRUE(editor->isVisible()) << window.toStdString();
        // The serial is the text after the first space; citadels reach 11 because the fixture's
        // first citadel also counts.
        EXPECT_EQ(state().objects()[editor->objectIndex()].name.section(' ', 1), key == "Zitadelle" ? "11" : "10");
        editor->hide();
    }
    // Types with an editor never produce the notice.
    EXPECT_TRUE(reporter.boxes.isEmpty());
}

TEST_F(EditorDispatchTest, NoObjectUnderTheMouseReopensTheLastType)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("DorfZ", 100, 100);
    EditorWindow* editor = program->editor(TypeKey::DorfZ);
    editor->hide();
    moveMouse(500, 500);
    // The mouse at (500, 500) is over no object, so the call falls back to the last placed type,
    // DorfZ, record 2.
    dialog()->openEditorUnderMouse();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->objectIndex(), 2);
    EXPECT_EQ(state().derivedTypeKey, "DorfZ");
}

TEST_F(EditorDispatchTest, NoObjectUnderTheMouseOpensTheCurrentObjectsOwnEditor)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("DorfZ", 100, 100);
    placeAt("Hütte", 300, 300);
    program->editor(TypeKey::Huette)->hide();
    click(control<QPushButton>(dialog(), "Command1")); // after the placement: the hut's editor, done
    program->editor(TypeKey::Huette)->hide();

    // A right click makes the village centre current; the mouse then leaves it.
    select("Nichts");
    // Makes the village centre current; moving away afterwards leaves the current index at 2,
    // whose editor Command1 then opens.
    rightClick(105, 105);
    moveMouse(500, 500);
    click(control<QPushButton>(dialog(), "Command1"));
    EXPECT_TRUE(program->editor(TypeKey::DorfZ)->isVisible());
    EXPECT_EQ(program->editor(TypeKey::DorfZ)->objectIndex(), 2);
    EXPECT_FALSE(program->editor(TypeKey::Huette)->isVisible());
}

TEST_F(EditorDispatchTest, TheFirstCitadelNeverOpensAnEditor)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 300, 300);
    program->editor(TypeKey::Huette)->hide();
    // Right-clicking the first citadel makes it current but opens nothing; the dialog
    // is still open from the placement.
    select("Nichts");
    rightClick(15, 15);
    // The click selects the first citadel as current, yet Command1 then leaves both editors
    // hidden.
    EXPECT_EQ(state().currentIndex, 1);
    click(control<QPushButton>(dialog(), "Command1"));
    EXPECT_FALSE(program->editor(TypeKey::Zitadelle)->isVisible());
    EXPECT_FALSE(program->editor(TypeKey::Huette)->isVisible());
}

} // namespace
