/*
 * Drives the Datei import action with the file path queued in the reporter, which also records
 * file dialogs, questions, answers and errors. The tests cover several cases. A script becomes a
 * new unsaved map whose editors and map options show the imported values. Unsaved changes are
 * asked about before any file dialog. A file with null bytes is refused, and the open map stays as
 * it was. Comment lines and reading notes are kept with the document. Starting with a script skips
 * the map choice unless that script fails.
 */
#include "app/MapFiles.h"
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>

namespace {

class ImportScriptMenuTest : public MapFixture {
protected:
    QAction* entry(const QString& name) { return control<QAction>(form1, name); }
    MapDocument& document() { return program->document(); }

    QString writtenFile(const QString& name, const QByteArray& bytes)
    {
        // The file sits in the fixture's temporary directory. It is closed when it goes out of
        // scope at the return, before the caller uses the path.
        QFile file(dir.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString fourPlayerScript()
    {
        // The acceptance fixture is copied into the temporary directory as Vier Inseln.txt, and
        // the import reads it from there.
        QFile fixture(QStringLiteral(TOLMARIX_ACCEPTANCE_FIXTURES "/four_player_map.txt"));
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        return writtenFile("Vier Inseln.txt", fixture.readAll());
    }
    void importFile(const QString& path)
    {
        // The path is queued before the trigger, because the action's file dialog takes its answer
        // from the reporter.
        reporter.chosenFiles = {path};
        entry("DateiImportieren")->trigger();
    }
    void changeTheMap() { placeAt("Zitadelle", 30, 30); }
};

TEST_F(ImportScriptMenuTest, AScriptBecomesANewUnsavedMapAsTheEditorsLeftIt)
{
    importFile(fourPlayerScript());
    ASSERT_EQ(reporter.fileDialogs.size(), 1);
    EXPECT_EQ(reporter.fileDialogs[0].kind, Reporter::FileChoice::ImportScript);
    EXPECT_EQ(reporter.errors(), QStringList());
    // The script yields 31 objects. The map is modified and has no file path, hence Unbenannt* in
    // the title.
    EXPECT_EQ(document().state().count(), 31);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().filePath(), QString());
    EXPECT_EQ(form1->windowTitle(), "Unbenannt* – Tolmarix        V 0.9b");
    EXPECT_TRUE(document().importNotes().empty());

    // The windows show what their confirmations stored, and what the editors carry.
    const std::pair<int, std::vector<std::pair<const char*, QString>>> editors[] = {
        {3, {{"besitzer", "Player2"}, {"stamm", "Wikinger"}, {"mag1", "Sturm Stufe 2"}, {"mag5", "Eis"},
             {"glauben_plyr4", "5"}}},
        {9, {{"Kreatur", "Braunbär"}}},
        {6, {{"Combo1", "Dorfzentrum  1"}, {"holz_lager", "500"}, {"gerueste_lager", "250"}}},
        {22, {{"Combo1", "Dorfzentrum  1"}, {"Combo2", "Hütte  1"}, {"stamm", "Kelten"}, {"beruf", "Hausfrau"},
              {"Slider1", "22"}}},
    };
    // Each editor is opened by object index. Each named box is read by its kind: combo text, line
    // text, and otherwise a slider value.
    for (const auto& [index, boxes] : editors) {
        EditorWindow* editor = openEditor(index);
        ASSERT_NE(editor, nullptr);
        for (const auto& [name, text] : boxes) {
            QWidget* box = control<QWidget>(editor, name);
            QString shown;
            if (auto* list = qobject_cast<QComboBox*>(box))
                shown = list->currentText();
            else if (auto* line = qobject_cast<QLineEdit*>(box))
                shown = line->text();
            else
                shown = QString::number(qobject_cast<QSlider*>(box)->value());
            EXPECT_EQ(shown, text) << program->state().objects()[index].name.toStdString() << " " << name;
        }
        editor->hide();
    }
    entry("MapOption")->trigger();
    EXPECT_EQ(control<QLineEdit>(&program->mapOptions(), "name_karte")->text(), "Vier Inseln");
    EXPECT_EQ(control<QLineEdit>(&program->mapOptions(), "startnachricht_karte")->text(), "Möge der Stärkere gewinnen!");
}

TEST_F(ImportScriptMenuTest, UnsavedChangesAreAskedAboutFirst)
{
    const QString script = fourPlayerScript();
    changeTheMap();
    // Answering Abbrechen stops before the file dialog, so only the object from changeTheMap
    // remains.
    reporter.answers = {"Abbrechen"};
    importFile(script);
    EXPECT_EQ(reporter.questions.size(), 1);
    EXPECT_TRUE(reporter.fileDialogs.isEmpty());
    EXPECT_EQ(document().state().count(), 1);

    // Answering Verwerfen lets the import replace the map with the script's 31 objects.
    reporter.answers = {"Verwerfen"};
    importFile(script);
    EXPECT_EQ(reporter.questions.size(), 2);
    EXPECT_EQ(document().state().count(), 31);
}

TEST_F(ImportScriptMenuTest, AFileThatIsNoScriptIsNamedAndTheMapStaysUntouched)
{
    changeTheMap();
    // The length is given explicitly so the embedded zero bytes are kept in the array rather than
    // ending it.
    const QString picture = writtenFile("Bild.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    reporter.answers = {"Verwerfen"};
    importFile(picture);
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_EQ(reporter.errors()[0], "Das Skript „" + picture + "“ wurde nicht importiert. Die Datei enthält "
                                    "Binärdaten (Nullbytes); sie ist kein Skript. Die Karte, die offen ist, bleibt "
                                    "unverändert.");
    // Although Verwerfen was queued, the map keeps its one object and stays modified.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().state().count(), 1);
}

TEST_F(ImportScriptMenuTest, TheMapKeepsTheOtherLinesAndTheNotesOfItsReading)
{
    // One comment line and one town-field call. The comment is kept as a line, and the call yields
    // Feld 1 and two notes.
    importFile(writtenFile("Hand.txt", "// von Hand\r\nCREATE_NEW_TOWN_FIELD(0, \"1784.3,3131.2\", 0, 0)\r\n"));
    EXPECT_EQ(document().keptLines(), QStringList{"// von Hand"});
    ASSERT_EQ(document().importNotes().size(), 2u);
    EXPECT_EQ(document().importNotes()[0].object, "Feld 1");
    EXPECT_EQ(document().importNotes()[1].text, "1 Zeile übernommen");
    // Another map has none.
    program->files().startNew("TwoGods");
    EXPECT_TRUE(document().importNotes().empty());
}

TEST_F(ImportScriptMenuTest, StartingWithAScriptSkipsTheMapChoice)
{
    const QString script = fourPlayerScript();
    // A fresh Program over the same store is used, so startWithScript runs in place of start.
    program = std::make_unique<Program>(*store, reporter);
    program->startWithScript(script);
    EXPECT_FALSE(program->mapChoice().isVisible());
    EXPECT_TRUE(waitActive(&program->mainWindow()));
    EXPECT_EQ(document().state().count(), 31);

    // A script that makes no map is named, and the map choice follows.
    program = std::make_unique<Program>(*store, reporter);
    // No such file exists in the temporary directory, so one error is reported and the map choice
    // window becomes active.
    program->startWithScript(dir.file("Fehlt.txt"));
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(waitActive(&program->mapChoice()));
}

} // namespace
