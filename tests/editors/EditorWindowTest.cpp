/*
 * Tests for the shared behaviour of property windows, driven through a one-box editor. The window
 * stays bound to the object it was opened for, even when another object becomes current, and its
 * title names that object. A confirm that cannot be written, or whose object is deleted, keeps the
 * window open with the typed text. Each test places a citadel first; the huts then appear in the
 * store as "Hütte 1", "Hütte 2" in placement order.
 */
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "model/TypeKey.h"
#include "store/StoreBatch.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A minimal editor: one box, restored from and stored under "text".
class TextEditor : public EditorWindow {
public:
    // The object name "AFormTest" and the base title "Test" come from here. The title tests expect
    // "Test – <section>" while an object is open and plain "Test" otherwise.
    explicit TextEditor(Program& program) : EditorWindow(program.document(), program.reporter(), "AFormTest", "Test")
    {
        box = new QLineEdit(this);
        box->setObjectName("text");
    }
    // Composes the batch and hands it to confirm(), which hides the window on success. The tests
    // use the returned flag to tell a stored confirm from a refused one.
    bool ok()
    {
        const Composed composed = compose();
        return confirm(composed.batch, composed.carried, Afterwards::Hide);
    }
    QLineEdit* box;
    // Counts calls to restore().
    int restores = 0;

protected:
    void restore() override
    {
        ++restores;
        // Fills the box from the entry "text" of the section of the object being edited, so a
        // missing entry leaves the box empty.
        box->setText(document_.entries().read(section(), u"text"));
    }
    Composed compose() override
    {
        StoreBatch batch(section());
        batch.set("text", box->text());
        // Only the batch carries data; the other two parts of Composed stay empty.
        return {batch, {}, {}};
    }
};

class EditorWindowTest : public ProgramFixture {};

TEST_F(EditorWindowTest, KeepsItsObjectWhenAnotherBecomesCurrent)
{
    place(TypeKey::Zitadelle, 10, 10);
    const int hut = place(TypeKey::Huette, 100, 100);
    ASSERT_TRUE(store->write("Hütte 1", "text", "stored").ok());
    TextEditor editor(*program);
    editor.openFor(hut);
    ASSERT_TRUE(waitActive(&editor));
    EXPECT_EQ(editor.box->text(), "stored");

    // Placing a new object makes it current, yet the open editor must still write to the first
    // hut.
    place(TypeKey::Huette, 200, 200); // the new hut becomes current
    typeInto(editor.box, "changed");
    ASSERT_TRUE(editor.ok());
    EXPECT_EQ(read("Hütte 1", "text"), "changed");
    EXPECT_EQ(read("Hütte 2", "text"), QString());
    EXPECT_TRUE(editor.isHidden());
}

TEST_F(EditorWindowTest, TitleNamesTheObjectBeingEdited)
{
    place(TypeKey::Zitadelle, 10, 10);
    const int first = place(TypeKey::Huette, 100, 100);
    const int second = place(TypeKey::Huette, 200, 200);
    TextEditor editor(*program);
    EXPECT_EQ(editor.windowTitle(), "Test");
    editor.openFor(first);
    EXPECT_EQ(editor.windowTitle(), "Test – Hütte 1");
    editor.openFor(second);
    EXPECT_EQ(editor.windowTitle(), "Test – Hütte 2");
    // Its placement undone, the object is gone, and so is its name.
    ASSERT_TRUE(program->document().undo().ok());
    // Undo takes back the last placement, the second hut, which is the one being edited. The
    // window therefore hides and the title falls back to the base title.
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(editor.windowTitle(), "Test");
}

TEST_F(EditorWindowTest, FailedWriteKeepsTheWindowAndTheTexts)
{
    place(TypeKey::Zitadelle, 10, 10);
    const int hut = place(TypeKey::Huette, 100, 100);
    TextEditor editor(*program);
    editor.openFor(hut);
    ASSERT_TRUE(waitActive(&editor));
    // From here every store write fails, and the reported error is expected to mention "disk is
    // full".
    refuseStoreWrites();
    typeInto(editor.box, "typed");

    EXPECT_FALSE(editor.ok());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.box->text(), "typed");
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().contains("disk is full"));
    EXPECT_EQ(read("Hütte 1", "text"), QString());
}

TEST_F(EditorWindowTest, ADeletedObjectCannotBeConfirmedUntilItIsBack)
{
    place(TypeKey::Zitadelle, 10, 10);
    const int hut = place(TypeKey::Huette, 100, 100);
    TextEditor editor(*program);
    editor.openFor(hut);
    ASSERT_TRUE(waitActive(&editor));
    // The object is deleted while its window stays open, so confirming must be refused with the
    // German message below.
    program->document().deleteObject(hut);
    typeInto(editor.box, "typed");

    EXPECT_FALSE(editor.ok());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.box->text(), "typed");
    EXPECT_EQ(reporter.errors(),
              QStringList{"„Hütte 1“ ist gelöscht; seine Eigenschaften lassen sich nicht ändern. „Rückgängig“ oder "
                          "„Verschieben“ im kleinen Fenster bringt es zurück auf die Karte."});
    EXPECT_EQ(read("Hütte 1", "text"), QString());

    // Undoing the deletion brings the hut back, and the same confirm then succeeds.
    ASSERT_TRUE(program->document().undo().ok());
    typeInto(editor.box, "typed");
    EXPECT_TRUE(editor.ok());
    EXPECT_EQ(read("Hütte 1", "text"), "typed");
}

} // namespace
