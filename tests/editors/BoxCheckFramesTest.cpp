#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "export/MapCheck.h"
#include "support/ProgramFixture.h"
#include "workspace/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class BoxCheckFramesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        place(TypeKey::Zitadelle, 10, 10);
        place(TypeKey::Zitadelle, 40, 10);
        // A village centre with a tribe and a hut, for what belongs to one.
        EditorWindow* centre = openEditor(place(TypeKey::DorfZ, 100, 100));
        typeInto(control<QComboBox>(centre, "stamm"), "Kelten");
        click(control<QPushButton>(centre, "aok_button4"));
        EditorWindow* hut = openEditor(place(TypeKey::Huette, 150, 100));
        typeInto(control<QComboBox>(hut, "Combo1"), "Dorfzentrum 1");
        click(control<QPushButton>(hut, "ok_button"));
        ASSERT_TRUE(reporter.errors().isEmpty()) << reporter.errors().join('\n').toStdString();
    }
    static bool framed(const QWidget* box)
    {
        return !box->property("checkProblem").toString().isEmpty() && box->styleSheet().contains("border");
    }

    // A box, a text the check would report and one it takes, and the button that
    // confirms the form; the boxes in `before` are typed first.
    struct FrameCase {
        TypeKey type;
        const char* box;
        const char* typed;
        const char* sentence;
        const char* fine;
        const char* okButton;
        bool okRefuses = false;
        std::vector<std::pair<const char*, const char*>> before = {};
    };

    // Each box framed for a typed text, with the check's sentence, and not for one the
    // check takes; once confirmed, the check says just that of the object.
    void expectFrames(const std::vector<FrameCase>& cases)
    {
        int x = 200;
        for (const FrameCase& c : cases) {
            const int index = place(c.type, qint16(x += 30), 200);
            EditorWindow* window = openEditor(index);
            if (c.type == TypeKey::DorfB)
                typeInto(control<QComboBox>(window, c.box == QStringLiteral("Combo1") ? "Combo2" : "Combo1"),
                         c.box == QStringLiteral("Combo1") ? "Hütte 1" : "Dorfzentrum  1");
            for (const auto& [name, text] : c.before)
                typeInto(control<QWidget>(window, name), text);
            auto* box = control<QWidget>(window, c.box);
            const QString ownTip = box->property("ownToolTip").toString();
            ASSERT_FALSE(ownTip.isEmpty()) << c.box;

            typeInto(box, c.fine);
            EXPECT_FALSE(framed(box)) << c.box << " " << c.fine << ": " << box->toolTip().toStdString();
            EXPECT_EQ(box->toolTip(), ownTip);
            typeInto(box, c.typed);
            EXPECT_TRUE(framed(box)) << c.box << " " << c.typed;
            EXPECT_EQ(box->toolTip(), c.sentence);

            click(control<QPushButton>(window, c.okButton));
            EXPECT_EQ(reporter.errors().isEmpty(), !c.okRefuses) << reporter.errors().join('\n').toStdString();
            if (!c.okRefuses) {
                const std::vector<MapProblem> problems = checkMap(program->document());
                EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const MapProblem& problem) {
                    return problem.index == index && problem.text == c.sentence;
                })) << c.sentence << "\n" << [&] {
                    QStringList said;
                    for (const MapProblem& problem : problems)
                        said << problemLine(problem);
                    return said.join('\n').toStdString();
                }();
            }
            reporter.boxes.clear();
            window->hide();
        }
    }
};

// Each box framed for a typed text, with the check's sentence, and not for one the check takes.
TEST_F(BoxCheckFramesTest, ABoxIsFramedWithTheChecksSentenceWhileItsTextWouldBeReported)
{
    expectFrames({
        {TypeKey::DorfZ, "glauben_plyr1", "abc", "Der Glaube an Player1 („abc“) ist keine Zahl.", "12.5",
         "aok_button4"},
        {TypeKey::DorfZ, "glauben_plyr2", "", "Der Glaube an Player2 ist leer; das Spiel kann die Zeile nicht lesen.",
         "-.5", "aok_button4"},
        {TypeKey::DorfZ, "glauben_plyr3", "2,5",
         "Der Glaube an Player3 („2,5“) hat ein Dezimalkomma; das Spiel liest dort zwei Zahlen. Bitte „2.5“ schreiben.",
         "100.", "aok_button4"},
        {TypeKey::DorfZ, "glauben_plyr4", "3000000000",
         "Der Glaube an Player4 („3000000000“) ist größer, als das Spiel lesen kann (höchstens 2147483647).", "7.0",
         "aok_button4"},
        {TypeKey::DorfZ, "glauben_plyr1", "40",
         "Der Glaube an Player1 („40“) ist eine ganze Zahl, wo das Spiel eine Dezimalzahl erwartet; ein strengeres "
         "Lesen weist die Zeile ab. Bitte „40.0“ schreiben.",
         "40.0", "aok_button4"},
        {TypeKey::DorfZ, "mag1", "Blitz",
         "Der 1. Zauber („Blitz“) ist kein Zauber der Liste; das Skript nennt dort keinen Zauber.", "keiner",
         "aok_button4"},
        {TypeKey::Lager, "Combo1", "Dorfzentrum  27", "„Dorfzentrum  27“ nennt das Dorfzentrum „DorfZ 27“, das es nicht gibt.",
         "Dorfzentrum  1", "ok_button", true},
        {TypeKey::Feld, "Combo1", "Dorfzentrum 23", "„Dorfzentrum 23“ nennt das Dorfzentrum „DorfZ 23“, das es nicht gibt.",
         "Dorfzentrum 1", "ok_button"},
        {TypeKey::DorfB, "Combo1", "Dorfzentrum  25",
         "„Dorfzentrum  25“ nennt das Dorfzentrum „DorfZ 25“, das es nicht gibt; die Anweisung des Dorfbewohners nennt "
         "keine Stadt, er gehört nur zu seiner Hütte.",
         "Dorfzentrum  1", "aok4_button"},
        {TypeKey::DorfB, "Combo2", "Hütte 9", "Die Hütte „Hütte 9“ gibt es nicht.", "Hütte 1", "aok4_button", true},
    });
}

// The statements a form would store, read by the check's line rule: each box an argument
// comes from is framed with what the check says of that line.
TEST_F(BoxCheckFramesTest, ABoxIsFramedForWhatTheChecksLineRuleFindsInItsStatement)
{
    // A village centre placed and never confirmed: the script never makes its town.
    place(TypeKey::DorfZ, 300, 300);
    const std::pair<const char*, const char*> amounts[] = {{"holz_lager", "0"}, {"gerueste_lager", "0"}};
    const std::vector<std::pair<const char*, const char*>> stock
        = {amounts[0], amounts[1], {"Combo1", "Dorfzentrum  1"}};
    expectFrames({
        {TypeKey::Lager, "holz_lager", "2,5",
         "Zeile 28 des Skripts kann das Spiel nicht lesen: Das 6. Argument von „CREATE_ABODE“ („2.5“) ist eine "
         "Dezimalzahl, dort verlangt das Spiel eine ganze Zahl.",
         "250", "ok_button", false, stock},
        {TypeKey::Lager, "gerueste_lager", "3000000000",
         "Zeile 29 des Skripts kann das Spiel nicht lesen: die ganze Zahl 3000000000, größer als 2147483647, die das "
         "Spiel nicht lesen kann.",
         "-5", "ok_button", false, stock},
        {TypeKey::Werkstatt, "gerueste_lager", "12,5",
         "Zeile 34 des Skripts kann das Spiel nicht lesen: Das 7. Argument von „CREATE_ABODE“ („12.5“) ist eine "
         "Dezimalzahl, dort verlangt das Spiel eine ganze Zahl.",
         "12", "ok_button", false, stock},
        {TypeKey::Werkstatt, "Combo1", "Dorfzentrum  2",
         "Zeile 35 des Skripts nennt die Stadt 1, die das Skript nicht vorher erstellt: Ihr Dorfzentrum wurde nie "
         "bestätigt. Bitte bestätigen Sie zuerst das Dorfzentrum.",
         "Dorfzentrum  1", "ok_button", false, {amounts[0], amounts[1]}},
        {TypeKey::Huette, "Combo1", "Dorfzentrum 2",
         "Zeile 34 des Skripts nennt die Stadt 1, die das Skript nicht vorher erstellt: Ihr Dorfzentrum wurde nie "
         "bestätigt. Bitte bestätigen Sie zuerst das Dorfzentrum.",
         "Dorfzentrum 1", "ok_button"},
        {TypeKey::Feld, "Combo1", "Dorfzentrum 2.5",
         "Zeile 35 des Skripts kann das Spiel nicht lesen: Das 1. Argument von „CREATE_NEW_TOWN_FIELD“ („1.5“) ist "
         "eine Dezimalzahl, dort verlangt das Spiel eine ganze Zahl.",
         "Dorfzentrum 1", "ok_button"},
        // No villager was confirmed yet: a tribe outside the list leaves the type without one.
        {TypeKey::DorfB, "stamm", "Römer",
         "Zeile 35 des Skripts nennt den Typ „_FARMER“, den es im Spiel nicht gibt: Das Volk davor fehlt oder ist "
         "unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste bestätigen.",
         "Kelten", "aok4_button", false, {{"Combo2", "Hütte 1"}, {"beruf", "Bauer"}}},
        // A profession outside the list keeps the type confirmed last.
        {TypeKey::DorfB, "beruf", "Koch",
         "Zeile 36 des Skripts nennt den Typ „_FARMER“, den es im Spiel nicht gibt: Das Volk davor fehlt oder ist "
         "unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste bestätigen.",
         "Bauer", "aok4_button", false, {{"Combo2", "Hütte 1"}, {"stamm", "Kelten"}}},
    });
}

// A village centre's owner and tribe outside the lists keep the codes confirmed before:
// on a map where none was, the town statement names no player or no tribe.
class FirstVillageCentreFramesTest : public BoxCheckFramesTest {
protected:
    void SetUp() override
    {
        place(TypeKey::Zitadelle, 10, 10);
        place(TypeKey::Zitadelle, 40, 10);
    }
};

TEST_F(FirstVillageCentreFramesTest, OwnerAndTribeOutsideTheListsAreFramed)
{
    expectFrames({
        {TypeKey::DorfZ, "besitzer", "Spieler 9",
         "Zeile 12 des Skripts nennt den Spieler „“, den das Spiel nicht kennt. Gültig sind „PLAYER_ONE“ bis "
         "„PLAYER_EIGHT“.",
         "Player1", "aok_button4", false, {{"stamm", "Römer"}}},
        {TypeKey::DorfZ, "stamm", "Römer",
         "Zeile 23 des Skripts nennt das Volk „“, das das Spiel nicht kennt; die Stadt hat so kein Volk. Bitte im "
         "Dorfzentrum ein Volk der Liste wählen.",
         "Kelten", "aok_button4", false, {{"besitzer", "keiner"}}},
    });
}

} // namespace
