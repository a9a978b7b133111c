/*
 * Tests how the main window handles map files. It covers the title, the question about unsaved
 * changes on every way out, starting a new map, bad files, the list of recent maps, starting with
 * a file, and where "Erstellen" writes. The fixture's `reporter` stands in for dialogs:
 * `chosenFiles` answers file dialogs in order, `answers` answers questions, and the questions,
 * errors and informations it is shown are recorded. Many tests replace `program` with a new one on
 * the same store, which stands in for a later run.
 */
#include "app/MapFiles.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

class MapFilesTest : public MapFixture {
protected:
    // Looks up a menu action of `form1` by its object name.
    QAction* entry(const QString& name) { return control<QAction>(form1, name); }
    MapDocument& document() { return program->document(); }

    // A map of its own with an object and a confirmed entry, saved as `name`.
    QString savedMap(const QString& name, const QString& hutLine)
    {
        // The citadel and the hut each get a counter of 1 to match the single object of that type.
        // The hut's "homezeile" entry carries `hutLine`, so a test can tell after loading which
        // file it came from.
        const QString path = dir.file(name);
        MapContent content;
        putEntry(content.sections, kMapSection, kLandscapeKey, "TwoGods");
        content.objects = {{"Zitadelle 1", 50, 50, false, false}, {"Hütte 1", 200, 200, false, false}};
        content.counters[std::size_t(TypeKey::Zitadelle)] = 1;
        content.counters[std::size_t(TypeKey::Huette)] = 1;
        putEntry(content.sections, "Hütte 1", "homezeile", hutLine);
        EXPECT_TRUE(MapFile::save(path, content).ok());
        return path;
    }

    // Runs `way` inside the event loop: true when it ended the run.
    bool endsTheRun(const std::function<void()>& way)
    {
        // `way` runs as soon as `exec()` starts the loop. If it quits the loop, `exec()` returns
        // 0; otherwise the 100 ms timer ends the loop with 7 so that the test never hangs.
        QTimer::singleShot(0, form1, way);
        // Nothing ended it: the loop ends itself with another status.
        QTimer::singleShot(100, form1, [] { QCoreApplication::exit(7); });
        return QApplication::exec() == 0;
    }

    // One placed citadel: enough to mark the map as modified and give it one object.
    void changeTheMap() { placeAt("Zitadelle", 30, 30); }
};

TEST_F(MapFilesTest, TheTitleNamesTheFileAndMarksUnsavedChanges)
{
    // The title is the file name, then " – Tolmarix", then the version; an asterisk after the name
    // marks unsaved changes.
    EXPECT_EQ(form1->windowTitle(), "Unbenannt – Tolmarix        V 0.9b");
    changeTheMap();
    EXPECT_EQ(form1->windowTitle(), "Unbenannt* – Tolmarix        V 0.9b");
    // Answers the save dialog that "Speichern unter" opens.
    reporter.chosenFiles = {dir.file("Vier Inseln.tolmarix")};
    entry("DateiSpeichernUnter")->trigger();
    EXPECT_EQ(form1->windowTitle(), "Vier Inseln.tolmarix – Tolmarix        V 0.9b");
    ASSERT_EQ(reporter.fileDialogs.size(), 1);
    EXPECT_EQ(reporter.fileDialogs[0].kind, Reporter::FileChoice::SaveMap);
    const QString folder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path())); // where "Erstellen" writes
    click(control<QPushButton>(form1, "Command1")); // "Erstellen" changes nothing of the map
    QDir::setCurrent(folder);
    EXPECT_EQ(form1->windowTitle(), "Vier Inseln.tolmarix – Tolmarix        V 0.9b");
    placeAt("Hütte", 100, 100);
    EXPECT_EQ(form1->windowTitle(), "Vier Inseln.tolmarix* – Tolmarix        V 0.9b");
    // "Speichern" writes to the same file without asking.
    entry("DateiSpeichern")->trigger();
    // Still one file dialog, because the map already has a file.
    EXPECT_EQ(reporter.fileDialogs.size(), 1);
    EXPECT_EQ(form1->windowTitle(), "Vier Inseln.tolmarix – Tolmarix        V 0.9b");
    // The citadel from `changeTheMap` and the hut placed just before.
    EXPECT_EQ(MapFile::load(dir.file("Vier Inseln.tolmarix")).content->objects.size(), 2u);
}

// Every way out of a map with unsaved changes asks first; each answer does what it says.
TEST_F(MapFilesTest, EveryWayOutAsksAboutUnsavedChanges)
{
    // A second saved map; it is the target of "Öffnen" and of the first recent entry.
    const QString other = savedMap("Andere.tolmarix", "OTHER HUT");
    const struct {
        const char* way;
        std::function<void()> leave;
        bool endsRun;
    } ways[] = {
        {"Ende", [this] { entry("DateiEnde")->trigger(); }, true},
        {"close button", [this] { form1->close(); }, true},
        {"Neu", [this] { entry("DateiNeu")->trigger(); }, false},
        {"Öffnen", [this] { entry("DateiOeffnen")->trigger(); }, false},
        {"recent map", [this] { entry("DateiZuletzt1")->trigger(); }, false},
    };
    for (const auto& way : ways) {
        // Every way out is tried with each of the three answers, on a fresh program each time.
        for (const QString answer : {"Abbrechen", "Verwerfen", "Speichern"}) {
            SCOPED_TRACE(std::string(way.way) + ", " + answer.toStdString());
            program = std::make_unique<Program>(*store, reporter);
            // Opening puts the file at the top of the recent list, and `startNew` then replaces it
            // with an untitled map, so "DateiZuletzt1" leads to `other`.
            program->files().open(other); // on the list of recent maps
            program->files().startNew("FourGods");
            MapFixture::SetUp();
            program->mapChoice().hide();
            changeTheMap();
            const QString saveTo = dir.file("Gespeichert.tolmarix");
            QFile::remove(saveTo);
            reporter.questions.clear();
            reporter.answers = {answer};
            // With "Speichern", the first chosen file answers the save dialog and `other` the open
            // dialog that follows. Otherwise only the open dialog asks.
            reporter.chosenFiles = answer == "Speichern" ? QStringList{saveTo, other} : QStringList{other};

            const bool ended = endsTheRun(way.leave);

            // Exactly one question is asked, whatever the way out.
            ASSERT_EQ(reporter.questions.size(), 1);
            EXPECT_EQ(reporter.questions[0], "Die Karte „Unbenannt“ hat ungespeicherte Änderungen. Sollen sie "
                                             "gespeichert werden?");
            EXPECT_EQ(reporter.questionButtons[0], (QStringList{"Speichern", "Verwerfen", "Abbrechen"}));
            // The file is written only when the answer is "Speichern".
            EXPECT_EQ(QFile::exists(saveTo), answer == "Speichern");
            if (answer == "Abbrechen") {
                EXPECT_FALSE(ended);
                EXPECT_TRUE(document().isModified()) << "everything as it was";
                // One object: the citadel from `changeTheMap`.
                EXPECT_EQ(document().state().count(), 1);
                EXPECT_FALSE(program->mapChoice().isVisible());
                EXPECT_TRUE(form1->isVisible());
                continue;
            }
            // "Ende" and the close button end the run; "Neu", "Öffnen" and the recent entry keep
            // it going.
            EXPECT_EQ(ended, way.endsRun);
            if (std::string(way.way) == "Neu") {
                // "Neu" goes on to ask for a landscape.
                EXPECT_TRUE(program->mapChoice().isVisible());
            } else if (!way.endsRun) {
                // The other ways open `other`, and the path is stored absolute.
                EXPECT_EQ(document().filePath(), QFileInfo(other).absoluteFilePath());
            }
        }
    }
}

TEST_F(MapFilesTest, AMapWithoutChangesIsLeftWithoutAQuestion)
{
    // An unchanged map: "Ende" quits at once, and no question is recorded.
    EXPECT_TRUE(endsTheRun([this] { entry("DateiEnde")->trigger(); }));
    EXPECT_TRUE(reporter.questions.isEmpty());
}

TEST_F(MapFilesTest, NewAsksForTheLandscapeAndBeginsWithAClearSlate)
{
    // An earlier map left its first hut in the store.
    ASSERT_TRUE(store->write("Hütte 1", "c1", "Dorfzentrum 7").ok());
    ASSERT_TRUE(store->write("Hütte 1", "homezeile", "EARLIER HUT").ok());
    entry("DateiNeu")->trigger();
    QWidget* choice = &program->mapChoice();
    ASSERT_TRUE(waitActive(choice));
    typeInto(control<QComboBox>(choice, "Combo1"), "TwoGods");
    click(control<QPushButton>(choice, "cmdOK"));
    ASSERT_TRUE(waitActive(form1));
    EXPECT_FALSE(document().isModified());
    // The chosen landscape goes both into the store and into the new document's entries.
    EXPECT_EQ(read("mapoption", "scape"), "TwoGods") << "stored as the map choice always stored it";
    EXPECT_EQ(document().entries().read(u"mapoption", u"scape"), "TwoGods");

    placeAt("Zitadelle", 20, 20);
    placeAt("Hütte", 200, 200);
    EditorWindow* hut = program->editor(TypeKey::Huette);
    ASSERT_TRUE(waitActive(hut));
    EXPECT_EQ(control<QComboBox>(hut, "Combo1")->currentText(), QString());
    EXPECT_EQ(document().entries().read(u"Hütte 1", u"homezeile"), QString());
}

TEST_F(MapFilesTest, CancellingTheLandscapeOfANewMapKeepsTheMap)
{
    changeTheMap();
    // "Verwerfen" answers the unsaved-changes question, so "Neu" goes on to the map choice.
    reporter.answers = {"Verwerfen"};
    entry("DateiNeu")->trigger();
    QWidget* choice = &program->mapChoice();
    ASSERT_TRUE(waitActive(choice));
    // Unlike cancelling at start-up, cancelling the landscape of a new map keeps the run and the
    // old map with its one object.
    EXPECT_FALSE(endsTheRun([&] { click(control<QPushButton>(choice, "cmdCancel")); }));
    EXPECT_FALSE(choice->isVisible());
    EXPECT_EQ(document().state().count(), 1);
}

TEST_F(MapFilesTest, ABadFileIsNamedAndTheMapStaysUntouched)
{
    changeTheMap();
    const QString bad = dir.file("Kaputt.tolmarix");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON object is never closed, so loading must fail.
    file.write("{\"format\": \"tolmarix-map\"");
    file.close();
    // "Verwerfen" lets the open go ahead as far as reading the file; the failure must still leave
    // the modified map and its empty path in place.
    reporter.answers = {"Verwerfen"};
    reporter.chosenFiles = {bad};
    entry("DateiOeffnen")->trigger();
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors()[0].startsWith("Die Karte „" + bad + "“ wurde nicht geöffnet.")) << reporter.errors()[0].toStdString();
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().state().count(), 1);
    EXPECT_EQ(document().filePath(), QString());
}

TEST_F(MapFilesTest, RecentMapsAreRememberedNewestFirstAndMissingOnesDropped)
{
    QStringList paths;
    // `prepend` keeps `paths` newest first, matching the order the menu should show.
    for (int i = 1; i <= 10; ++i) {
        paths.prepend(savedMap(QString("Karte%1.tolmarix").arg(i), "HUT"));
        ASSERT_TRUE(program->files().open(paths.first()));
    }
    // A later run finds the last eight, newest first.
    program = std::make_unique<Program>(*store, reporter);
    MapFixture::SetUp();
    QMenu* recent = form1->findChild<QMenu*>("DateiZuletzt");
    ASSERT_EQ(recent->actions().size(), 8);
    EXPECT_EQ(recent->actions()[0]->text(), "&1 " + paths[0]);
    EXPECT_EQ(recent->actions()[7]->text(), "&8 " + paths[7]);

    // Two entries are deleted from disk. `dropMissingRecent` names both in one information, in
    // list order, and leaves six entries.
    QFile::remove(paths[1]);
    QFile::remove(paths[4]);
    program->files().dropMissingRecent();
    ASSERT_EQ(reporter.informations.size(), 1);
    EXPECT_EQ(reporter.informations[0], "Diese zuletzt geöffneten Karten gibt es nicht mehr; sie wurden aus der Liste "
                                        "genommen: „" + paths[1] + "“, „" + paths[4] + "“.");
    EXPECT_EQ(recent->actions().size(), 6);
    // With `paths[1]` gone, the second entry is now `paths[2]`. Opening it moves it to the top of
    // the list.
    entry("DateiZuletzt2")->trigger();
    EXPECT_EQ(document().filePath(), paths[2]);
    EXPECT_EQ(recent->actions()[0]->text(), "&1 " + paths[2]);
}

TEST_F(MapFilesTest, StartingWithAMapFileSkipsTheMapChoice)
{
    const QString path = savedMap("Start.tolmarix", "START HUT");
    program = std::make_unique<Program>(*store, reporter);
    // A file given at start opens at once; the hut line shows that its entries were loaded.
    program->startWith(path);
    EXPECT_FALSE(program->mapChoice().isVisible());
    EXPECT_TRUE(waitActive(&program->mainWindow()));
    EXPECT_EQ(document().entries().read(u"Hütte 1", u"homezeile"), "START HUT");

    // A map that cannot be opened is named, and the map choice follows.
    program = std::make_unique<Program>(*store, reporter);
    // A missing file gives one error and falls back to the map choice.
    program->startWith(dir.file("Fehlt.tolmarix"));
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(waitActive(&program->mapChoice()));
}

TEST_F(MapFilesTest, ErstellenWritesBesideTheMapFileOrIntoTheFolderOfTheMapOptions)
{
    // Three folders stand for the working folder (made current), the folder of the saved map, and
    // a script folder chosen in the map options. The original current folder is restored at the
    // end.
    const QString saved = QDir::currentPath();
    const QString working = dir.file("arbeit"), maps = dir.file("karten"), scripts = dir.file("skripte");
    for (const QString& folder : {working, maps, scripts})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(working));
    ASSERT_TRUE(store->write("mapoption", "scape", "FourGods").ok());
    MapOptionsWindow& options = program->mapOptions();
    auto* folderBox = control<QLineEdit>(&options, "skriptordner_karte");
    // Confirms the map options with the map name "Insel", which makes "Erstellen" write
    // "Insel.txt".
    const auto confirmOptions = [&] {
        options.show();
        ASSERT_TRUE(waitActive(&options));
        typeInto(control<QLineEdit>(&options, "name_karte"), "Insel");
        click(control<QPushButton>(&options, "ok_button"));
    };
    // Clicks "Erstellen" and returns the file names found in the working, map and script folders,
    // each joined with commas. Only ".txt" files count in the map folder, because the map file
    // lies there too.
    const auto erstellen = [&] {
        click(control<QPushButton>(form1, "Command1"));
        return QStringList{QDir(working).entryList(QDir::Files).join(u','),
                           QDir(maps).entryList({"*.txt"}, QDir::Files).join(u','),
                           QDir(scripts).entryList(QDir::Files).join(u',')};
    };
    changeTheMap();
    confirmOptions();

    // A map never saved: the working folder, as always; the entries hold no folder.
    EXPECT_EQ(folderBox->placeholderText(), QDir::toNativeSeparators(working));
    EXPECT_EQ(erstellen(), (QStringList{"Insel.txt", "", ""}));
    // The store's options section now has 33 entries, as this line's message lists them; none of
    // them is a folder.
    EXPECT_EQ(store->entriesOf(u"mapoption").size(), 33) << "scape, name, message and 30 chances";

    // Saved: beside the map file.
    reporter.chosenFiles = {QDir(maps).filePath("Insel.tolmarix")};
    entry("DateiSpeichernUnter")->trigger();
    // The working folder's "Insel.txt" is removed so that the next check sees only new output.
    ASSERT_TRUE(QFile::remove(QDir(working).filePath("Insel.txt")));
    options.show();
    ASSERT_TRUE(waitActive(&options));
    // The placeholder names the map file's folder while the text stays empty, because no folder
    // has been chosen.
    EXPECT_EQ(folderBox->placeholderText(), QDir::toNativeSeparators(maps));
    EXPECT_EQ(folderBox->text(), QString());
    options.hide();
    EXPECT_EQ(erstellen(), (QStringList{"", "Insel.txt", ""}));

    // A folder chosen in the map options wins, is one step and is kept in the map file.
    ASSERT_TRUE(QFile::remove(QDir(maps).filePath("Insel.txt")));
    options.show();
    ASSERT_TRUE(waitActive(&options));
    reporter.chosenFiles = {scripts};
    // The folder dialog opens at the map's folder, and the chosen folder is shown in native form.
    click(control<QPushButton>(&options, "skriptordner_waehlen"));
    EXPECT_EQ(reporter.fileDialogs.last().kind, Reporter::FileChoice::ScriptFolder);
    EXPECT_EQ(reporter.fileDialogs.last().start, maps);
    EXPECT_EQ(folderBox->text(), QDir::toNativeSeparators(scripts));
    click(control<QPushButton>(&options, "ok_button"));
    EXPECT_EQ(erstellen(), (QStringList{"", "", "Insel.txt"}));
    // After saving, the map file's JSON keeps the chosen folder under "mapOptions"/"folder".
    entry("DateiSpeichern")->trigger();
    QFile mapFile(QDir(maps).filePath("Insel.tolmarix"));
    ASSERT_TRUE(mapFile.open(QIODevice::ReadOnly));
    const std::optional<QJsonObject> root = MapFile::parse(mapFile.readAll(), nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->value("mapOptions").toObject().value("folder").toString(), scripts);

    // A single undo takes back the confirmed options, so the folder box is empty again.
    ASSERT_TRUE(document().undo().ok());
    EXPECT_EQ(folderBox->text(), QString());
    QDir::setCurrent(saved);
}

} // namespace
