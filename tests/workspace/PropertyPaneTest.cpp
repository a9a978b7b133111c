/*
 * Tests the Eigenschaften dock, which shows the same EditorWindow form as an object's property
 * window, for the current object or for several selected objects of one type. The fixture places a
 * citadel and a village centre, gives the centre a tribe through its window, and then makes the
 * main window active again. Each test makes an object current through the shared state, types into
 * the pane's form and confirms with its Uebernehmen button. It then compares the stored entries
 * and the composed script with what the window's OK button stores, and undoes through the
 * Bearbeiten menu action to check that both views follow.
 */
#include "document/MapDocument.h"
#include "export/MapCheck.h"
#include "editors/EditorWindow.h"
#include "export/ScriptWriter.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// One box of a form, found by its object name, and the text typed into it; the box may be a
// QLineEdit or a QComboBox, as the check after the undo in the Uebernehmen test shows.
struct Typed {
    const char* box;
    const char* text;
};

// What a confirmation left: the object's stored entries and the script's bytes.
struct Stored {
    QList<std::pair<QString, QString>> entries;
    QByteArray script;

    // Equality compares the entries in order and the script byte for byte, so any leftover of an
    // undone confirmation makes two Stored values differ.
    bool operator==(const Stored&) const = default;
};

class PropertyPaneTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        pane = control<QDockWidget>(form1, "Eigenschaften");
        // The dock is shown so that its form is visible, which the Uebernehmen and Escape tests
        // check with isVisible.
        pane->show();
        // Placed first, the citadel is object 1; the empty-pane test relies on this when it
        // expects "Zitadelle 1" at index 1 and no object at index 0.
        place(TypeKey::Zitadelle, 10, 10);
        // A village centre with a tribe, for the buildings that belong to one.
        centre = place(TypeKey::DorfZ, 100, 100);
        EditorWindow* window = openEditor(centre);
        typeInto(control<QComboBox>(window, "stamm"), "Kelten");
        // Confirming through the window's own button stores the tribe, and the centre reads back
        // as "DorfZ 1"; if it does not, the assertion prints the reporter's errors.
        click(control<QPushButton>(window, "aok_button4"));
        ASSERT_EQ(read("DorfZ 1", "stamm"), "Kelten") << reporter.errors().join('\n').toStdString();
        // Every test starts from the active main window, because the pane is part of it.
        program->showMainWindow();
        ASSERT_TRUE(waitActive(form1));
    }
    MapDocument& document() { return program->document(); }
    // The form the pane shows, nullptr when it shows nothing to edit.
    EditorWindow* form() const
    {
        // qobject_cast returns nullptr whenever the stacked widget's current page is not an
        // EditorWindow, as with the page that holds the EigenschaftenNichts label.
        return qobject_cast<EditorWindow*>(control<QStackedWidget>(pane, "EigenschaftenFormular")->currentWidget());
    }
    QString nothingShown() const { return control<QLabel>(pane, "EigenschaftenNichts")->text(); }
    // Makes the object current, as the small window's object.
    void makeCurrent(int index)
    {
        // The tests query the pane right after this call, so they rely on the repaint to bring it
        // to the new current object.
        program->state().currentIndex = qint16(index);
        program->mainWindow().repaintMap();
    }
    // An entry taken back by an undo stays as the empty text, which reads alike.
    Stored stored(int index)
    {
        // Entries are looked up by the object's name, not by its index.
        QList<std::pair<QString, QString>> entries = document().entries().entriesOf(document().objects()[index].name);
        // For example, a confirmation that adds ("groesse", "150") leaves ("groesse", "") after
        // the undo; dropping empty values lets that state compare equal to the state before the
        // confirmation.
        entries.removeIf([](const auto& entry) { return entry.second.isEmpty(); });
        // The script is composed from the entries, the state and the kept lines, so a change that
        // touches only the script still shows up in the comparison.
        return {entries, composeScript(document().entries(), document().state(), document().keptLines()).bytes};
    }
    static void typeAll(QWidget* form, std::initializer_list<Typed> typed)
    {
        for (const Typed& t : typed)
            typeInto(control<QWidget>(form, t.box), t.text);
    }
    // Undo goes through the menu action rather than the document, as a user's undo would.
    void undo() { control<QAction>(form1, "BearbeitenRueckgaengig")->trigger(); }

    QDockWidget* pane = nullptr;
    int centre = 0;
};

TEST_F(PropertyPaneTest, IsADockBesideTheObjectsPaneInTheViewMenu)
{
    EXPECT_EQ(pane->windowTitle(), "Eigenschaften");
    EXPECT_EQ(form1->dockWidgetArea(pane), Qt::RightDockWidgetArea);
    QAction* toggle = control<QAction>(form1, "AnsichtEigenschaften");
    const QList<QAction*> entries = control<QMenu>(form1, "MenuAnsicht")->actions();
    ASSERT_TRUE(entries.contains(toggle));
    // The entry just before the pane's toggle in the Ansicht menu must be the Objekte pane's
    // toggle.
    EXPECT_EQ(entries[entries.indexOf(toggle) - 1]->objectName(), "AnsichtObjekte");
}

TEST_F(PropertyPaneTest, UebernehmenStoresWhatOkStoresAsOneStepThatUndoTakesBackInBoth)
{
    // Each case gives a type, the OK button of that type's property window, and the boxes to fill
    // in both the pane and the window.
    const struct {
        TypeKey type;
        const char* okButton;
        std::initializer_list<Typed> typed;
    } cases[] = {
        {TypeKey::DorfZ, "aok_button4", {{"glauben_plyr1", "12.5"}, {"glauben_plyr3", "40"}, {"besitzer", "Player2"}}},
        {TypeKey::Baum, "ok_button", {{"groesse", "150"}, {"drehung", "45"}}},
        {TypeKey::Lager, "ok_button", {{"holz_lager", "250"}, {"gerueste_lager", "2,5"}, {"Combo1", "Dorfzentrum  1"}}},
        {TypeKey::Huette, "ok_button", {{"Combo1", "Dorfzentrum 1"}}},
    };
    // Pre-increment places the objects at x = 240, 280, 320 and 360, so no two share a spot.
    int x = 200;
    for (const auto& c : cases) {
        const int index = place(c.type, qint16(x += 40), 200);
        makeCurrent(index);
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(control<QLabel>(pane, "EigenschaftenObjekt")->text(), document().objects()[index].name);
        const Stored before = stored(index);
        // The history size is taken before confirming, so that exactly one step can be required
        // for all the boxes of a case.
        const int steps = document().historySize();

        typeAll(form(), c.typed);
        click(control<QPushButton>(form(), "Uebernehmen"));
        EXPECT_EQ(document().historySize(), steps + 1) << document().objects()[index].name.toStdString();
        EXPECT_TRUE(reporter.errors().isEmpty()) << reporter.errors().join('\n').toStdString();
        const Stored fromPane = stored(index);
        // The typed values must change what is stored; otherwise the later comparison with the OK
        // button would pass without testing anything.
        EXPECT_NE(fromPane, before);
        EXPECT_TRUE(form()->isVisible()) << "the pane keeps its form";

        undo();
        EXPECT_EQ(stored(index), before);
        // Each typed text must differ from the value the box held before, or this check could not
        // tell whether the pane followed the undo.
        for (const Typed& t : c.typed) {
            QWidget* box = control<QWidget>(form(), t.box);
            const QString shown = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                                                 : qobject_cast<QComboBox*>(box)->currentText();
            EXPECT_NE(shown, t.text) << t.box << ": the pane follows the undo";
        }

        // The window starts from the undone state, the same state the pane started from, so its
        // result must equal the pane's, script included.
        EditorWindow* window = openEditor(index);
        typeAll(window, c.typed);
        click(control<QPushButton>(window, c.okButton));
        EXPECT_EQ(stored(index), fromPane) << document().objects()[index].name.toStdString();
        // The main window is made active again before the next case.
        program->showMainWindow();
        ASSERT_TRUE(waitActive(form1));
    }
}

TEST_F(PropertyPaneTest, EnterInThePaneConfirmsItsFormAndNotErstellen)
{
    const int tree = place(TypeKey::Baum, 300, 300);
    makeCurrent(tree);
    const int steps = document().historySize();
    auto* size = control<QLineEdit>(form(), "groesse");
    typeInto(size, "220");
    // Return must confirm the pane's form as one step; the empty list of questions shows that the
    // Erstellen command, which can ask before it writes, did not run.
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(document().historySize(), steps + 1);
    EXPECT_EQ(read("Baum 1", "groesse"), "220");
    EXPECT_TRUE(reporter.questions.isEmpty()) << "no script was asked for";

    // Escape drops what was typed.
    typeInto(size, "330");
    // Escape restores the last stored value, 220 rather than 330, and the form stays in the pane.
    QTest::keyClick(size, Qt::Key_Escape);
    EXPECT_EQ(size->text(), "220");
    EXPECT_TRUE(form()->isVisible());
}

TEST_F(PropertyPaneTest, WindowAndPaneNeverDisagree)
{
    const int tree = place(TypeKey::Baum, 300, 300);
    makeCurrent(tree);
    // The pane's form and the window are open for the same tree at once, so each can be checked
    // against a change made in the other.
    EditorWindow* window = openEditor(tree);
    typeInto(control<QLineEdit>(window, "groesse"), "180");
    click(control<QPushButton>(window, "ok_button"));
    EXPECT_EQ(control<QLineEdit>(form(), "groesse")->text(), "180");

    program->showMainWindow();
    ASSERT_TRUE(waitActive(form1));
    window = openEditor(tree);
    typeInto(control<QLineEdit>(form(), "groesse"), "90");
    click(control<QPushButton>(form(), "Uebernehmen"));
    EXPECT_EQ(control<QLineEdit>(window, "groesse")->text(), "90");
    // The undo must return the value 180 stored by the window's OK to both views.
    undo();
    EXPECT_EQ(control<QLineEdit>(window, "groesse")->text(), "180");
    EXPECT_EQ(control<QLineEdit>(form(), "groesse")->text(), "180");
}

TEST_F(PropertyPaneTest, ABoxTheCheckWouldReportIsFramedWhileTyping)
{
    makeCurrent(centre);
    auto* belief = control<QLineEdit>(form(), "glauben_plyr1");
    // Typing alone, without any confirmation, must set the tooltip and a border style.
    typeInto(belief, "1,5");
    EXPECT_EQ(belief->toolTip(), "Der Glaube an Player1 („1,5“) hat ein Dezimalkomma; das Spiel liest dort zwei "
                                 "Zahlen. Bitte „1.5“ schreiben.");
    EXPECT_TRUE(belief->styleSheet().contains("border"));
    typeInto(belief, "1.5");
    // A valid value removes the border and gives the box its usual tooltip back.
    EXPECT_EQ(belief->styleSheet(), "");
    EXPECT_TRUE(belief->toolTip().startsWith("Glaube in Glaubenspunkten"));
}

// What the check's line rule finds in the form's statement frames the pane's box as well.
TEST_F(PropertyPaneTest, AnAmountTheGameCannotReadIsFramedInThePane)
{
    const int pit = place(TypeKey::Lager, 150, 100);
    makeCurrent(pit);
    // The centre and the scaffolding amount are filled in first; the expected sentence concerns
    // only the wood box.
    typeInto(control<QComboBox>(form(), "Combo1"), "Dorfzentrum  1");
    typeInto(control<QLineEdit>(form(), "gerueste_lager"), "0");
    auto* wood = control<QLineEdit>(form(), "holz_lager");
    typeInto(wood, "2,5");
    // The pane must show the same sentence that checkMap reports for this object after the
    // confirmation, so the framing and the map check agree word for word.
    const QString sentence = "Zeile 23 des Skripts kann das Spiel nicht lesen: Das 6. Argument von „CREATE_ABODE“ "
                             "(„2.5“) ist eine Dezimalzahl, dort verlangt das Spiel eine ganze Zahl.";
    EXPECT_EQ(wood->toolTip(), sentence);
    EXPECT_TRUE(wood->styleSheet().contains("border"));

    click(control<QPushButton>(form(), "Uebernehmen"));
    const std::vector<MapProblem> problems = checkMap(document());
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const MapProblem& problem) {
        return problem.index == pit && problem.text == sentence;
    }));
    // A whole number removes the frame again.
    typeInto(wood, "25");
    EXPECT_EQ(wood->styleSheet(), "");
}

TEST_F(PropertyPaneTest, SelectedObjectsOfOneTypeTakeTheChangedBoxInOneStep)
{
    QList<int> trees;
    for (const char* rotation : {"10", "20", "30"}) {
        // The trees are placed at x = 200, 240 and 280; each gets size 150 and its own rotation,
        // so size is shared and rotation differs.
        trees << place(TypeKey::Baum, qint16(200 + 40 * trees.size()), 300);
        makeCurrent(trees.last());
        typeAll(form(), {{"groesse", "150"}, {"drehung", rotation}});
        click(control<QPushButton>(form(), "Uebernehmen"));
    }
    // Selected on the map, they are shown rather than the current object.
    form1->select({trees.begin(), trees.end()});
    EXPECT_EQ(control<QLabel>(pane, "EigenschaftenObjekt")->text(), "3 Objekte vom Typ Baum");
    auto* size = control<QLineEdit>(form(), "groesse");
    auto* rotation = control<QLineEdit>(form(), "drehung");
    EXPECT_EQ(size->text(), "150");
    // A box whose values differ across the selection is left empty and shows the placeholder
    // instead of any one value.
    EXPECT_EQ(rotation->text(), "");
    EXPECT_EQ(rotation->placeholderText(), "verschiedene Werte");

    const int steps = document().historySize();
    typeInto(size, "220");
    click(control<QPushButton>(form(), "Uebernehmen"));
    EXPECT_EQ(document().historySize(), steps + 1);
    // One confirmation for three objects is one history step, named after the number of objects.
    EXPECT_EQ(document().undoText(), "Eigenschaften von 3 Objekten");
    QList<Stored> fromPane;
    for (const int tree : trees)
        fromPane << stored(tree);
    EXPECT_EQ(read("Baum 2", "groesse"), "220");
    EXPECT_EQ(read("Baum 2", "drehung"), "20") << "a box left alone keeps each object's own value";
    // Pending events are processed first, so any later refresh of the form must also keep the
    // placeholder.
    QCoreApplication::processEvents();
    EXPECT_EQ(rotation->placeholderText(), "verschiedene Werte");

    undo();
    EXPECT_EQ(read("Baum 1", "groesse"), "150");
    EXPECT_EQ(read("Baum 3", "groesse"), "150");
    QCoreApplication::processEvents();
    EXPECT_EQ(size->text(), "150");

    // The same change object by object in the property window stores the same.
    for (qsizetype i = 0; i < trees.size(); ++i) {
        EditorWindow* window = openEditor(trees[i]);
        typeInto(control<QLineEdit>(window, "groesse"), "220");
        click(control<QPushButton>(window, "ok_button"));
        EXPECT_EQ(stored(trees[i]).entries, fromPane[i].entries);
    }
    // After all three windows have confirmed, the script must equal the script the pane produced.
    EXPECT_EQ(stored(trees.first()).script, fromPane.last().script);

    // A selection that mixes a village centre and a tree shows no form.
    form1->select({centre, trees.first()});
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(nothingShown(), "Nur Objekte eines Typs lassen sich zusammen bearbeiten.");
}

TEST_F(PropertyPaneTest, ShowsNothingToEditForNoObjectADeletedOneAndOneWithoutProperties)
{
    // Index 0 holds no object, so the pane shows "Kein Objekt gewählt." there.
    makeCurrent(0);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(nothingShown(), "Kein Objekt gewählt.");

    makeCurrent(1);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(nothingShown(), "„Zitadelle 1“ hat keine Eigenschaften.");

    const int tree = place(TypeKey::Baum, 300, 300);
    makeCurrent(tree);
    ASSERT_NE(form(), nullptr);
    // Deleting the current tree must switch the pane from the form to the message for a deleted
    // object.
    deleteCurrent();
    ASSERT_TRUE(document().objects()[tree].deleted);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(nothingShown(), "„Baum 1“ ist gelöscht: Es gibt nichts zu bearbeiten.");
    undo();
    ASSERT_NE(form(), nullptr) << "back on the map, it can be edited again";
}

} // namespace
