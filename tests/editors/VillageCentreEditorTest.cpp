/*
 * Tests for the village centre window: its design texts and lists, the script statements it stores
 * per centre, the belief captions that follow the owner text, and what it keeps or discards. Every
 * test starts with a citadel and one centre placed in the fixture constructor, and confirmWith
 * types every box and presses OK. Statements go into the centre's section, "DorfZ 1", "DorfZ 2" in
 * placement order, with the centre number counted from 0 and its game position. The window also
 * keeps the last confirmed codes, and a later centre confirmed with empty boxes takes them over.
 */
#include "editors/EditorWindow.h"
#include "model/TypeKey.h"
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

namespace {

// Object names of the owner, tribe and six spell combo boxes.
const char* const kBoxes[] = {"besitzer", "stamm", "mag1", "mag2", "mag3", "mag4", "mag5", "mag6"};
// Belief boxes and their labels, indexed by player number minus one.
const char* const kBeliefBoxes[] = {"glauben_plyr1", "glauben_plyr2", "glauben_plyr3", "glauben_plyr4"};
const char* const kBeliefLabels[] = {"Label8", "Label10", "Label11", "Label12"};

// Caption of a belief label whose player is not the typed owner; the owner's label reads "Glauben
// an PlayerN" instead.
const char* const G1 = "Glaube , den Player1 noch für konvertierung braucht";
const char* const G2 = "Glaube , den Player2 noch für konvertierung braucht";
const char* const G3 = "Glaube , den Player3 noch für konvertierung braucht";
const char* const G4 = "Glaube , den Player4 noch für konvertierung braucht";

// The first citadel, then the first village centre at map-view (100, 100), whose game
// position is "1754.28,3191.23".
class VillageCentreEditorTest : public ProgramFixture {
protected:
    VillageCentreEditorTest()
    {
        place(TypeKey::Zitadelle, 10, 10);
        // Placed second, so it is "DorfZ 1" and number 0 in the statements.
        centre = place(TypeKey::DorfZ, 100, 100);
    }

    QComboBox* box(const char* name) { return control<QComboBox>(editor, name); }
    // player runs from 1 to 4.
    QLineEdit* belief(int player) { return control<QLineEdit>(editor, kBeliefBoxes[player - 1]); }
    QStringList beliefCaptions()
    {
        QStringList captions;
        for (const char* name : kBeliefLabels)
            captions << control<QLabel>(editor, name)->text();
        return captions;
    }

    // Types every box and presses OK, as the user does.
    void confirmWith(const QString& owner, const QString& tribe, const QString& firstSpell,
                     const QStringList& beliefs = {"0", "0", "0", "0"})
    {
        // The five other spell slots are set to "keiner", and each belief box gets its entry from
        // beliefs, "0" by default.
        typeInto(box("besitzer"), owner);
        typeInto(box("stamm"), tribe);
        typeInto(box("mag1"), firstSpell);
        for (const char* name : {"mag2", "mag3", "mag4", "mag5", "mag6"})
            typeInto(box(name), "keiner");
        for (int player = 1; player <= 4; ++player)
            typeInto(belief(player), beliefs[player - 1]);
        click(control<QPushButton>(editor, "aok_button4"));
    }

    // Takes back refuseStoreWrites().
    void allowStoreWrites()
    {
        // Opens the store's database file directly and drops the two triggers that
        // refuseStoreWrites relies on. A failing ASSERT here returns from this helper only, so the
        // calling test goes on.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("kavrel/kavrel.sqlite3").toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "DROP TRIGGER full_insert; DROP TRIGGER full_update;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    int centre = 0;
    EditorWindow* editor = nullptr;
};

TEST_F(VillageCentreEditorTest, ControlsCarryTheirDesignTexts)
{
    // Taken from the program without opening it for a centre, so the controls show their design
    // defaults.
    editor = program->editor(TypeKey::DorfZ);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "AForm4");
    EXPECT_EQ(editor->windowTitle(), "Eigenschaften des Dorfes");

    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Eigenschaften des #Dorfzentrums#"}, {"Label9", "Besitzer des Dorfes:"},
        {"Label13", "Stamm:"},                          {"Label2", "1. Zauber:"},
        {"Label3", "2. Zauber:"},                       {"Label4", "3. Zauber:"},
        {"Label5", "4. Zauber:"},                       {"Label6", "5. Zauber:"},
        {"Label7", "6. Zauber:"},                       {"Label8", "Glauben an Player1:"},
        {"Label10", "Glauben an Player2:"},             {"Label11", "Glauben an Player3:"},
        {"Label12", "Glauben an Player4:"},
    };
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(control<QLabel>(editor, name)->text(), QString(caption)) << name;
    const std::pair<const char*, const char*> frames[] = {
        {"besitzer_gb", "Besitzer:"}, {"stamm_gb", "Stamm:"}, {"Frame1", "Zauber"}, {"glauben_gb", "Glauben:"}};
    for (const auto& [name, caption] : frames)
        EXPECT_EQ(control<QGroupBox>(editor, name)->title(), QString(caption)) << name;

    QComboBox* owner = box("besitzer");
    QStringList owners;
    for (int i = 0; i < owner->count(); ++i)
        owners << owner->itemText(i);
    EXPECT_EQ(owners, (QStringList{"keiner", "Player1", "Player2", "Player3", "Player4"}));
    EXPECT_EQ(owner->currentText(), "keiner");
    QComboBox* tribe = box("stamm");
    QStringList tribes;
    for (int i = 0; i < tribe->count(); ++i)
        tribes << tribe->itemText(i);
    EXPECT_EQ(tribes, (QStringList{"Kelten", "Azteken", "Indianer", "Japaner", "Tibetaner", "Griechen", "Wikinger",
                                   "Ägypter"}));
    EXPECT_EQ(tribe->currentText(), "Kelten");

    QComboBox* first = box("mag1");
    // Every spell slot has the same 32 entries, starting with "keiner"; "Eis" is not among them.
    ASSERT_EQ(first->count(), 32);
    EXPECT_EQ(first->itemText(0), "keiner");
    EXPECT_EQ(first->itemText(3), "Feuerball Stufe 2");
    EXPECT_EQ(first->itemText(31), "Schwäche");
    EXPECT_EQ(first->findText("Eis"), -1);
    for (const char* name : {"mag1", "mag2", "mag3", "mag4", "mag5", "mag6"}) {
        QComboBox* slot = box(name);
        ASSERT_EQ(slot->count(), 32) << name;
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(slot->itemText(i), first->itemText(i)) << name << " entry " << i;
        EXPECT_EQ(slot->currentText(), "keiner") << name;
        EXPECT_TRUE(slot->isEditable()) << name;
    }
    for (int player = 1; player <= 4; ++player)
        EXPECT_EQ(belief(player)->text(), "0") << player;
    EXPECT_EQ(control<QPushButton>(editor, "aok_button4")->text(), "&OK");

    // Timer1 fires every 10 ms; TimerRelabelsWhenNoChangeIsAnnounced depends on it.
    auto* timer = editor->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_TRUE(timer->isActive());
}

TEST_F(VillageCentreEditorTest, NeverConfirmedCentreOpensEmpty)
{
    // A centre never confirmed opens with every box empty, not with the design defaults, and the
    // captions keep their colons.
    editor = openEditor(centre);
    for (const char* name : kBoxes)
        EXPECT_EQ(box(name)->currentText(), QString()) << name;
    for (int player = 1; player <= 4; ++player)
        EXPECT_EQ(belief(player)->text(), QString()) << player;
    EXPECT_EQ(beliefCaptions(), (QStringList{"Glauben an Player1:", "Glauben an Player2:", "Glauben an Player3:",
                                             "Glauben an Player4:"}));
}

TEST_F(VillageCentreEditorTest, FirstCentreStoresItsStatements)
{
    editor = openEditor(centre);
    // Owner Player2 with a belief of 100 for player 2.
    confirmWith("Player2", "Wikinger", "Sturm Stufe 2", {"0", "100", "0", "0"});

    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(program->mainWindow().isVisible());
    EXPECT_TRUE(reporter.errors().isEmpty());
    // Read back as the town section writer does, in small letters.
    const std::pair<const char*, const char*> stored[] = {
        {"centercode", R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_TWO", 7, "NORSE"))"},
        {"rasse", "NORSE"},
        {"spell1code", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU2"))"},
        {"spell1bucode", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM"))"},
        {"spell1bu2code", R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU1"))"},
        {"spell2code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"spell6code", R"(CREATE_NEW_TOWN_SPELL( 0, ""))"},
        {"spell2bucode", ""},
        {"spell2bu2code", ""},
        {"bel1code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_ONE", 0))"},
        {"bel2code", R"(SET_TOWN_BELIEF( 0, "PLAYER_TWO", 100))"},
        {"bel3code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_THREE", 0))"},
        {"bel4code", R"(SET_TOWN_BELIEF_CAP( 0, "PLAYER_FOUR", 0))"},
        {"bes", "Player2"},
        {"stamm", "Wikinger"},
        {"mag1", "Sturm Stufe 2"},
        {"mag6", "keiner"},
        {"glauben_plyr2", "100"},
    };
    // A store opened afresh on the same data must read the same values.
    auto nextRun = reopenStore();
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(read("DorfZ 1", key), QString(value)) << key;
        EXPECT_EQ(nextRun->read(u"DorfZ 1", QString(key)), QString(value)) << key;
    }
}

TEST_F(VillageCentreEditorTest, BeliefLabelsFollowTheOwnerText)
{
    editor = openEditor(centre);
    const struct {
        const char* typed;
        QStringList captions;
    } steps[] = {
        {"Player1", {"Glauben an Player1", G2, G3, G4}},
        {"player1", {"Glauben an Player1", G2, G3, G4}}, // no entry: labels stay
        {"keiner", {G1, G2, G3, G4}},
        {"Player4", {G1, G2, G3, "Glauben an Player4"}},
        {"", {G1, G2, G3, "Glauben an Player4"}},
        {"Player2", {G1, "Glauben an Player2", G3, G4}},
    };
    // Each step types into the owner box and checks all four captions. An empty owner, like an
    // unknown one, leaves them as they were, while "keiner" turns all four to the non-owner text.
    for (const auto& step : steps) {
        typeInto(box("besitzer"), step.typed);
        EXPECT_EQ(beliefCaptions(), step.captions) << step.typed;
    }

    // A pick from the list.
    box("besitzer")->setCurrentIndex(3);
    EXPECT_EQ(beliefCaptions(), (QStringList{G1, G2, "Glauben an Player3", G4}));
}

TEST_F(VillageCentreEditorTest, KeepsOneSizeWhateverTheOwnerAndShowsFourDigitBeliefs)
{
    editor = openEditor(centre);
    ASSERT_NE(editor, nullptr);
    // The window size must not change with captions of differing length.
    const QSize size = editor->size();
    for (const char* owner : {"Player1", "keiner", "Player4", "player2", ""}) {
        typeInto(box("besitzer"), owner);
        // Lets pending layout run before the size is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->size(), size) << owner;
        for (int player = 1; player <= 4; ++player) {
            QLineEdit* value = belief(player);
            typeInto(value, "9999");
            // With the cursor behind the last digit the first one still stands at the left edge.
            EXPECT_EQ(value->cursorPositionAt(QPoint(3, value->height() / 2)), 0)
                << owner << " " << player;
        }
    }
}

TEST_F(VillageCentreEditorTest, TimerRelabelsWhenNoChangeIsAnnounced)
{
    editor = openEditor(centre);
    QComboBox* owner = box("besitzer");
    // With signals blocked the edit announces nothing, so only Timer1 can notice it. qWaitFor
    // polls until the captions change or it times out.
    owner->blockSignals(true);
    owner->setEditText("Player2");
    owner->blockSignals(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return beliefCaptions() == QStringList{G1, "Glauben an Player2", G3, G4}; }))
        << beliefCaptions().join(" | ").toStdString();
}

TEST_F(VillageCentreEditorTest, ActivationDiscardsUnconfirmedEdits)
{
    editor = openEditor(centre);
    confirmWith("Player1", "Azteken", "Heilung", {"5", "6", "7", "8"});
    editor = openEditor(centre);
    typeInto(box("besitzer"), "Player3");
    typeInto(box("mag4"), "Holz");
    typeInto(belief(2), "99");

    // Over to another window of the program and back.
    openEditor(place(TypeKey::WSpender, 0, 0));
    editor->activateWindow();
    ASSERT_TRUE(waitActive(editor));

    const std::pair<const char*, const char*> shown[] = {
        {"besitzer", "Player1"}, {"stamm", "Azteken"}, {"mag1", "Heilung"}, {"mag4", "keiner"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(box(name)->currentText(), QString(text)) << name;
    // The confirmed 6 for player 2 is back in place of 99.
    EXPECT_EQ(belief(2)->text(), "6");
    EXPECT_EQ(beliefCaptions(), (QStringList{"Glauben an Player1", G2, G3, G4}));
}

TEST_F(VillageCentreEditorTest, UntouchedCentreTakesThePreviousCodes)
{
    editor = openEditor(centre);
    confirmWith("Player2", "Wikinger", "Sturm Stufe 2");
    const int second = place(TypeKey::DorfZ, 0, 0);
    editor = openEditor(second);
    // The second centre is confirmed with every box empty.
    click(control<QPushButton>(editor, "aok_button4"));

    // Number 1 and the second centre's own game position: placed at map view (0, 0) instead of
    // (100, 100), its first coordinate is 100 lower and its second 100 higher. Owner, tribe and
    // spell come from the first centre's codes, but the belief values are empty and the typed
    // texts "bes" and "mag1" stay empty. Keys are capitalised here while
    // FirstCentreStoresItsStatements reads them in small letters, so both spellings must reach the
    // same entry.
    const std::pair<const char*, const char*> stored[] = {
        {"Centercode", R"(CREATE_TOWN( 1, "1654.28,3291.23", "PLAYER_TWO", 7, "NORSE"))"},
        {"Rasse", "NORSE"},
        {"Spell1code", R"(CREATE_NEW_TOWN_SPELL( 1, "STORM_PU2"))"},
        {"Spell1bu2code", R"(CREATE_NEW_TOWN_SPELL( 1, "STORM_PU1"))"},
        {"Bel1code", R"(SET_TOWN_BELIEF( 1, "PLAYER_ONE", ))"},
        {"Bel2code", R"(SET_TOWN_BELIEF( 1, "PLAYER_TWO", ))"},
        {"bes", ""},
        {"mag1", ""},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(read("DorfZ 2", key), QString(value)) << key;
}

TEST_F(VillageCentreEditorTest, LevelOneCompanionStaysWhenTheSlotDropsToLevelZero)
{
    editor = openEditor(centre);
    confirmWith("Player1", "Kelten", "Sturm Stufe 2");
    editor = openEditor(centre);
    // The slot moves from a level 2 spell to one without levels.
    typeInto(box("mag1"), "Holz");
    click(control<QPushButton>(editor, "aok_button4"));

    // Spell1bucode is cleared, while Spell1bu2code keeps the level 1 form from the earlier
    // confirm.
    EXPECT_EQ(read("DorfZ 1", "Spell1code"), R"(CREATE_NEW_TOWN_SPELL( 0, "WOOD"))");
    EXPECT_EQ(read("DorfZ 1", "Spell1bucode"), "");
    EXPECT_EQ(read("DorfZ 1", "Spell1bu2code"), R"(CREATE_NEW_TOWN_SPELL( 0, "STORM_PU1"))");
}

TEST_F(VillageCentreEditorTest, FailedWriteStoresNothingAndRemembersNothing)
{
    editor = openEditor(centre);
    confirmWith("Player1", "Kelten", "Feuerball");
    const int second = place(TypeKey::DorfZ, 0, 0);
    editor = openEditor(second);
    // The second centre's confirm fails on writing.
    refuseStoreWrites();
    confirmWith("Player3", "Griechen", "Sturm");

    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_FALSE(reporter.errors().first().isEmpty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(box("besitzer")->currentText(), "Player3");
    EXPECT_EQ(box("stamm")->currentText(), "Griechen");
    // None of the second centre's keys reached the store.
    for (const char* key : {"Centercode", "Rasse", "Spell1code", "Bel1code", "bes", "glauben_plyr4"})
        EXPECT_EQ(read("DorfZ 2", key), QString()) << key;

    // The codes remembered are still those of the first centre.
    allowStoreWrites();
    // Writes are allowed again and the boxes are emptied. The codes taken over must be those of
    // the first centre (Player1, Kelten as CELTIC, Feuerball as FIRE), so the failed confirm
    // changed nothing the window keeps.
    typeInto(box("besitzer"), "");
    typeInto(box("stamm"), "");
    typeInto(box("mag1"), "");
    click(control<QPushButton>(editor, "aok_button4"));
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(read("DorfZ 2", "Centercode"), R"(CREATE_TOWN( 1, "1654.28,3291.23", "PLAYER_ONE", 7, "CELTIC"))");
    EXPECT_EQ(read("DorfZ 2", "Spell1code"), R"(CREATE_NEW_TOWN_SPELL( 1, "FIRE"))");
}

TEST_F(VillageCentreEditorTest, KeepsItsCentreWhileAnotherIsPlaced)
{
    editor = openEditor(centre);
    place(TypeKey::DorfZ, 0, 0); // becomes the current object
    confirmWith("Player4", "Japaner", "Natur");

    EXPECT_EQ(read("DorfZ 1", "Centercode"), R"(CREATE_TOWN( 0, "1754.28,3191.23", "PLAYER_FOUR", 7, "JAPANESE"))");
    // The centre placed meanwhile got nothing.
    EXPECT_EQ(read("DorfZ 2", "Centercode"), QString());
}

} // namespace
