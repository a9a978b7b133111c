/*
 * Exercises the action dialog that opens after a placement or a right click on the map, using a
 * fixture that places objects by type name and pixel position and clicks its buttons by object
 * name. Each test first places a citadel at (10, 10), which becomes record 1, so the next
 * placement is record 2. The checks cover button order and captions, OK redrawing and closing,
 * delete parking a record far off the map while keeping its identity, and properties choosing
 * between the just-placed object and the one under the mouse.
 */
#include "actions/ActionDialog.h"
#include "editors/EditorWindow.h"
#include "model/SharedState.h"
#include "support/MapFixture.h"
#include "widgets/Pictures.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QPushButton>

namespace {

class ActionDialogTest : public MapFixture {
protected:
    SharedState& state() { return program->state(); }
    // Looks buttons up by object name, which differs from the caption: "CancelButton" carries
    // "OK".
    QPushButton* button(const char* name) { return control<QPushButton>(dialog(), name); }
};

TEST_F(ActionDialogTest, HasItsFourButtonsInOrder)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    EXPECT_EQ(dialog()->windowTitle(), "Name des Dialogfeldes");
    const std::pair<const char*, const char*> buttons[] = {
        {"CancelButton", "OK"}, {"Command1", "Eigenschaften"}, {"Command2", "Löschen"}, {"Command3", "Verschieben"}};
    // Starts below any widget position, so a first button at y 0 still passes the strictly-greater
    // check.
    int previousY = -1;
    for (const auto& [name, caption] : buttons) {
        QPushButton* b = button(name);
        EXPECT_EQ(b->text(), QString(caption));
        EXPECT_GT(b->y(), previousY) << name;
        previousY = b->y();
    }
}

TEST_F(ActionDialogTest, OkRedrawsSmallPicturesAndCloses)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    click(button("CancelButton"));
    EXPECT_FALSE(dialogShown());
    ImageList* pictures = form1->findChild<ImageList*>("ImageList1");
    const QImage small = pictures->scaled(TypeKey::Huette, 5);
    // The 5×5 scaled picture of the hut has to sit exactly at its placement point (200, 150).
    EXPECT_EQ(pic1->shown().copy(200, 150, 5, 5), small);
}

TEST_F(ActionDialogTest, DeleteMovesTheRecordAwayAndKeepsEverythingElse)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("Hütte", 200, 150);
    // A stored line for the hut, used later to prove that delete leaves the record's data alone.
    ASSERT_TRUE(store->write("Hütte 1", "homezeile", "stored").ok());
    // Choosing "Nichts" and hiding the dialog first lets the right click select without placing,
    // so the check below shows that the click itself reopened the dialog.
    select("Nichts");
    dialog()->hide();
    rightClick(201, 151);
    ASSERT_TRUE(dialogShown());
    click(button("Command2"));

    EXPECT_TRUE(dialogShown()); // the dialog stays open
    EXPECT_EQ(state().objects()[2].name, "Hütte 1");
    EXPECT_EQ(state().objects()[2].index, 2);
    // Delete parks the record at (100000, 100000) instead of removing it, so its index 2 and its
    // name stay.
    EXPECT_EQ(state().objects()[2].x, 100000.0f);
    EXPECT_EQ(state().objects()[2].y, 100000.0f);
    EXPECT_EQ(read("Hütte 1", "homezeile"), "stored");

    // Once more without moving: nothing is under the mouse, the deleted one stays deleted.
    click(button("Command2"));
    EXPECT_EQ(state().objects()[2].x, 100000.0f);

    dialog()->hide();
    program->showMainWindow();
    form1->iconPass(15);
    // After a redraw, the pixel inside the old hut area equals the bare landscape, and a right
    // click there finds nothing.
    EXPECT_EQ(pic1->shown().pixel(205, 155), landscapePicture().pixel(205, 155));
    rightClick(201, 151);
    EXPECT_FALSE(dialogShown());

    placeAt("Hütte", 300, 300);
    // The serial counter is not reused: the next hut is record 3 and is named "Hütte 2".
    EXPECT_EQ(state().objects()[3].name, "Hütte 2");
}

TEST_F(ActionDialogTest, DeleteAfterScrollingStillFindsTheObject)
{
    placeAt("Zitadelle", 10, 10);
    scrollTo(hscroll(), 490);
    placeAt("Lager", 100, 100);
    select("Nichts");
    dialog()->hide();
    rightClick(105, 105);
    click(button("Command2"));
    EXPECT_EQ(state().objects()[2].x, 100000.0f);
    scrollTo(hscroll(), 0);
    // Scrolling back by 490 adds 490 to every stored x, parked records included: 100000 + 490 =
    // 100490.
    EXPECT_EQ(state().objects()[2].x, 100490.0f); // deleted records scroll like the others
}

TEST_F(ActionDialogTest, PropertiesAfterAPlacementThenUnderTheMouse)
{
    placeAt("Zitadelle", 10, 10);
    placeAt("DorfZ", 100, 100);
    placeAt("Hütte", 300, 300);
    EditorWindow* hutEditor = program->editor(TypeKey::Huette);
    EditorWindow* centreEditor = program->editor(TypeKey::DorfZ);
    hutEditor->hide();
    centreEditor->hide();

    // Right after the placement: the placed hut, wherever the mouse went.
    moveMouse(500, 500);
    click(button("Command1"));
    EXPECT_TRUE(hutEditor->isVisible());
    EXPECT_EQ(hutEditor->objectIndex(), 3);
    // Opening properties clears the just-placed flag, so the next Command1 goes by the mouse.
    EXPECT_FALSE(state().justPlaced);
    EXPECT_FALSE(dialogShown());

    // Later: the object under the mouse.
    select("Nichts");
    // (105, 105) lies on the village centre placed at (100, 100), record 2.
    rightClick(105, 105);
    click(button("Command1"));
    EXPECT_TRUE(centreEditor->isVisible());
    EXPECT_EQ(centreEditor->objectIndex(), 2);
}

} // namespace
