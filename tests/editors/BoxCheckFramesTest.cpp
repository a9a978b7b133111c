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
};

// Each box framed for a typed text, with the check's sentence, and not for one the check takes.
TEST_F(BoxCheckFramesTest, ABoxIsFramedWithTheChecksSentenceWhileItsTextWouldBeReported)
{
    const struct {
        TypeKey type;
        const char* box;
        const char* typed;
        const char* sentence;
        const char* fine;
        const char* okButton;
    } cases[] = {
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
         "Dorfzentrum  1", "ok_button"},
        {TypeKey::Feld, "Combo1", "Dorfzentrum 23", "„Dorfzentrum 23“ nennt das Dorfzentrum „DorfZ 23“, das es nicht gibt.",
         "Dorfzentrum 1", "ok_button"},
        {TypeKey::DorfB, "Combo1", "Dorfzentrum  25",
         "„Dorfzentrum  25“ nennt das Dorfzentrum „DorfZ 25“, das es nicht gibt; die Anweisung des Dorfbewohners nennt "
         "keine Stadt, er gehört nur zu seiner Hütte.",
         "Dorfzentrum  1", "aok4_button"},
        {TypeKey::DorfB, "Combo2", "Hütte 9", "Die Hütte „Hütte 9“ gibt es nicht.", "Hütte 1", "aok4_button"},
    };
    int x = 200;
    for (const auto& c : cases) {
        const int index = place(c.type, qint16(x += 30), 200);
        EditorWindow* window = openEditor(index);
        if (c.type == TypeKey::DorfB)
            typeInto(control<QComboBox>(window, c.box == QStringLiteral("Combo1") ? "Combo2" : "Combo1"),
                     c.box == QStringLiteral("Combo1") ? "Hütte 1" : "Dorfzentrum  1");
        auto* box = control<QWidget>(window, c.box);
        const QString ownTip = box->property("ownToolTip").toString();
        ASSERT_FALSE(ownTip.isEmpty()) << c.box;

        typeInto(box, c.fine);
        EXPECT_FALSE(framed(box)) << c.box << " " << c.fine;
        EXPECT_EQ(box->toolTip(), ownTip);
        typeInto(box, c.typed);
        EXPECT_TRUE(framed(box)) << c.box << " " << c.typed;
        EXPECT_EQ(box->toolTip(), c.sentence);

        // Once confirmed, the check says just that of the object.
        click(control<QPushButton>(window, c.okButton));
        if (reporter.errors().isEmpty()) {
            const std::vector<MapProblem> problems = checkMap(program->document());
            EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const MapProblem& problem) {
                return problem.index == index && problem.text == c.sentence;
            })) << c.sentence;
        }
        reporter.boxes.clear();
        window->hide();
    }
}

} // namespace
