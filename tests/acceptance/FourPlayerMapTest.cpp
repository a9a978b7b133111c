#include "actions/ActionDialog.h"
#include "document/MapDocument.h"
#include "editors/EditorWindow.h"
#include "export/MapCheck.h"
#include "language/ProgramLanguage.h"
#include "support/MapFixture.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStringDecoder>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace {

const QString kMapName = QStringLiteral("Vier Inseln");

// The village centre editor's boxes. A null spell leaves its box as the activation shows it.
struct Village {
    QString owner;
    QString tribe;
    std::array<QString, 6> spells;
    std::array<QString, 4> beliefs;
};

struct Villager {
    QString tribe;
    QString profession;
    int age;
    QString centre;
    QString hut;
};

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(TOLMARIX_ACCEPTANCE_FIXTURES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A script line as a reader sees it: Windows-1252 decoded, line ends spelled out.
std::string shown(const QByteArray& line)
{
    QStringDecoder decode("windows-1252");
    QString text = decode(line);
    text.replace(QLatin1String("\r"), QLatin1String("\\r"));
    return text.toStdString();
}

// Empty when equal; otherwise the first line that differs, both ways.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual)
        return {};
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray w = i < want.size() ? want[i] : QByteArray("(no line)");
        const QByteArray g = i < got.size() ? got[i] : QByteArray("(no line)");
        if (w != g) {
            return "line " + std::to_string(i + 1) + " differs\n  expected: " + shown(w) + "\n  written:  " + shown(g)
                + "\n(" + std::to_string(want.size() - 1) + " lines expected, " + std::to_string(got.size() - 1)
                + " written)";
        }
    }
    return "the files differ";
}

// Every row of the store file as text, to compare two stores byte for byte.
QByteArray storeRows(const QString& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    QByteArray rows;
    for (const char* query : {"SELECT * FROM sections", "SELECT * FROM entries"}) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, query, -1, &statement, nullptr), SQLITE_OK) << query;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                rows += QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) + '\t';
            rows += '\n';
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// The whole program as a user drives it: the map-choice window first, then the map, the
// dialog, the move window, every editor, the map options and "Erstellen".
class FourPlayerMapTest : public MapFixture {
protected:
    FourPlayerMapTest() : savedDirectory_(QDir::currentPath())
    {
        // The script goes to the working directory.
        EXPECT_TRUE(QDir().mkpath(maps));
        EXPECT_TRUE(QDir::setCurrent(maps));
    }
    ~FourPlayerMapTest() override { QDir::setCurrent(savedDirectory_); }

    // Each run starts at the map-choice window, not at the map.
    void SetUp() override {}

    void chooseLandscape()
    {
        program->start();
        QWidget* choice = window("frmLogin");
        ASSERT_TRUE(waitActive(choice));
        ASSERT_EQ(control<QComboBox>(choice, "Combo1")->currentText(), "FourGods");
        click(control<QPushButton>(choice, "cmdOK"));
        form1 = &program->mainWindow();
        ASSERT_TRUE(waitActive(form1));
        EXPECT_FALSE(choice->isVisible());
        pic1 = control<MapView>(form1, "Pic1");
        palette = control<QTreeWidget>(form1, "TreeView1");
    }

    // The one window of the program named `name`.
    QWidget* window(const QString& name)
    {
        QWidget* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name) {
                EXPECT_EQ(found, nullptr) << "two windows " << name.toStdString();
                found = top;
            }
        }
        EXPECT_NE(found, nullptr) << "no window " << name.toStdString();
        return found;
    }

    // Places an object whose editor opens at once, and waits for that editor.
    QWidget* placeAndEdit(const QString& key, int x, int y, const QString& editorName)
    {
        placeAt(key, x, y);
        EXPECT_TRUE(dialogShown()) << key.toStdString();
        QWidget* editor = window(editorName);
        EXPECT_TRUE(editor && waitActive(editor)) << editorName.toStdString();
        return editor;
    }

    // What the program shows: the German text, or its English while the program speaks English.
    QString inLanguage(const char* german, const char* english) const
    {
        return QString::fromUtf8(english_ ? english : german);
    }

    void placeCitadel(int x, int y, const QString& creature, int player)
    {
        QWidget* editor = placeAndEdit("Zitadelle", x, y, "AForm1");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(control<QLabel>(editor, "Label1")->text(),
                  inLanguage("Welche Kreatur für Spieler %1???", "Which creature for player %1???").arg(player));
        typeInto(control<QComboBox>(editor, "Kreatur"), creature);
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }

    void placeVillageCentre(int x, int y, const Village& village)
    {
        QWidget* editor = placeAndEdit("DorfZ", x, y, "AForm4");
        ASSERT_NE(editor, nullptr);
        typeInto(control<QComboBox>(editor, "besitzer"), village.owner);
        typeInto(control<QComboBox>(editor, "stamm"), village.tribe);
        for (int slot = 1; slot <= 6; ++slot) {
            auto* box = control<QComboBox>(editor, QStringLiteral("mag%1").arg(slot));
            // A centre never confirmed opens with empty boxes.
            EXPECT_EQ(box->currentText(), QString()) << slot;
            if (!village.spells[std::size_t(slot - 1)].isNull())
                typeInto(box, village.spells[std::size_t(slot - 1)]);
        }
        for (int player = 1; player <= 4; ++player) {
            typeInto(control<QLineEdit>(editor, QStringLiteral("glauben_plyr%1").arg(player)),
                     village.beliefs[std::size_t(player - 1)]);
        }
        click(control<QPushButton>(editor, "aok_button4"));
        EXPECT_FALSE(editor->isVisible());
    }

    // Places an object, types into the named boxes of its editor and presses OK.
    void placeAndConfirm(const QString& key, const QString& editorName, int x, int y,
                         std::initializer_list<std::pair<const char*, QString>> boxes)
    {
        QWidget* editor = placeAndEdit(key, x, y, editorName);
        ASSERT_NE(editor, nullptr);
        for (const auto& [name, text] : boxes)
            typeInto(control<QWidget>(editor, name), text);
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }

    // Huts, big huts, fields, graveyards, world wonders and creches: only the village
    // centre is chosen.
    void placeAbode(const QString& key, const QString& editorName, int x, int y, const QString& centre)
    {
        placeAndConfirm(key, editorName, x, y, {{"Combo1", centre}});
    }

    // Storage pits and workshops.
    void placeStock(const QString& key, const QString& editorName, int x, int y, const QString& centre,
                    const QString& wood, const QString& second)
    {
        placeAndConfirm(key, editorName, x, y, {{"Combo1", centre}, {"holz_lager", wood}, {"gerueste_lager", second}});
    }

    void placeVillager(int x, int y, const Villager& villager)
    {
        QWidget* editor = placeAndEdit("DorfB", x, y, "AForm6");
        ASSERT_NE(editor, nullptr);
        typeInto(control<QComboBox>(editor, "stamm"), villager.tribe);
        typeInto(control<QComboBox>(editor, "beruf"), villager.profession);
        // The slider keeps the previous villager's age: back to 0, then tens and ones.
        auto* age = control<QSlider>(editor, "Slider1");
        QTest::keyClick(age, Qt::Key_Home);
        for (int ten = 0; ten < villager.age / 10; ++ten)
            QTest::keyClick(age, Qt::Key_PageUp);
        for (int one = 0; one < villager.age % 10; ++one)
            QTest::keyClick(age, Qt::Key_Right);
        EXPECT_EQ(age->value(), villager.age);
        typeInto(control<QComboBox>(editor, "Combo1"), villager.centre);
        typeInto(control<QComboBox>(editor, "Combo2"), villager.hut);
        click(control<QPushButton>(editor, "aok4_button"));
        EXPECT_FALSE(editor->isVisible());
    }

    // Trees and rocks: kind, size in percent, rotation in degrees.
    void placeScenery(const QString& key, const QString& editorName, int x, int y, const QString& kind,
                      const QString& size, const QString& rotation)
    {
        placeAndConfirm(key, editorName, x, y, {{"art", kind}, {"groesse", size}, {"drehung", rotation}});
    }

    // An editor closed without OK: its object gives no line.
    void placeUnconfirmed(const QString& key, const QString& editorName, int x, int y)
    {
        QWidget* editor = placeAndEdit(key, x, y, editorName);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
    }

    // Animals, the one type without an editor, go again with a notice.
    void placeRemoved(const QString& key, int x, int y)
    {
        const qsizetype before = reporter.boxes.size();
        placeAt(key, x, y);
        ASSERT_EQ(reporter.boxes.size(), before + 1) << key.toStdString();
        EXPECT_EQ(reporter.boxes.last().title, inLanguage("!!!!ACHTUNG!!!!", "!!!!ATTENTION!!!!"));
        EXPECT_EQ(reporter.boxes.last().text,
                  inLanguage("DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!",
                             "THIS FEATURE IS NOT AVAILABLE IN THE CURRENT VERSION YET!!"));
        EXPECT_FALSE(reporter.boxes.last().isError);
        // Gone from the map: a right click where it was opens nothing.
        click(control<QPushButton>(dialog(), "CancelButton"));
        select("Nichts");
        rightClick(x + 5, y + 5);
        EXPECT_FALSE(dialogShown()) << key.toStdString();
    }

    // A right click on an object opens the action dialog for it.
    void openDialogAt(int x, int y)
    {
        select("Nichts");
        rightClick(x, y);
        ASSERT_TRUE(dialogShown());
        ASSERT_TRUE(waitActive(dialog()));
    }

    // The page steps a click beside the scroll bar's slider makes.
    void pageDownAndRight()
    {
        hscroll()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vscroll()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }

    void enterMapOptions(const QString& name, const QString& message)
    {
        auto* entry = form1->findChild<QAction*>("MapOption");
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        QWidget* options = window("AForm5");
        ASSERT_TRUE(waitActive(options));
        typeInto(control<QLineEdit>(options, "name_karte"), name);
        typeInto(control<QLineEdit>(options, "startnachricht_karte"), message);
        click(control<QPushButton>(options, "ok_button"));
        EXPECT_FALSE(options->isVisible());
        ASSERT_TRUE(waitActive(form1));
    }

    QByteArray create(const QString& mapName = kMapName)
    {
        click(control<QPushButton>(form1, "Command1"));
        QFile script(QDir(maps).filePath(mapName + QStringLiteral(".txt")));
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        return script.readAll();
    }

    void firstRun();
    void wondersRun();

    // The map of `run` made once in German and once more, in a new run over a new store,
    // with the program speaking English: the scripts and the stores are the same.
    void madeInEnglishToo(const std::function<void()>& run, const QString& mapName)
    {
        ASSERT_NO_FATAL_FAILURE(run());
        const QByteArray german = create(mapName);
        const QString germanStore = store->path();

        program.reset();
        store = SettingsStore::open(dir.file("english/kavrel.sqlite3")).store;
        english_ = englishTexts();
        ASSERT_NE(english_, nullptr);
        program = std::make_unique<Program>(*store, reporter);
        ASSERT_TRUE(QDir(maps).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(maps));
        ASSERT_TRUE(QDir::setCurrent(maps));
        ASSERT_NO_FATAL_FAILURE(run());
        const QByteArray english = create(mapName);
        // The program spoke English meanwhile.
        EXPECT_EQ(form1->findChild<QAction*>("DateiSpeichernUnter")->text(), "Save As…");
        EXPECT_EQ(control<QPushButton>(form1, "Command1")->text(), "Create");

        EXPECT_TRUE(english == german) << firstDifference(german, english);
        EXPECT_TRUE(storeRows(germanStore).contains("CREATE_")) << "the statements are stored";
        EXPECT_TRUE(storeRows(store->path()) == storeRows(germanStore))
            << storeRows(store->path()).toStdString() << "\nin German:\n" << storeRows(germanStore).toStdString();
    }

    // "Skript importieren…" of the script "Erstellen" wrote, answering the question about
    // unsaved changes: the map it makes writes the same script again.
    void expectImportWritesAgain(const QString& mapName, const QByteArray& script)
    {
        reporter.answers = {"Verwerfen"};
        reporter.chosenFiles = {QDir(maps).filePath(mapName + ".txt")};
        form1->findChild<QAction*>("DateiImportieren")->trigger();
        EXPECT_TRUE(program->document().filePath().isEmpty());
        const QByteArray again = create(mapName);
        EXPECT_TRUE(again == script) << firstDifference(script, again);
    }

    QString maps = dir.file("maps");

private:
    QString savedDirectory_;
    std::unique_ptr<QTranslator> english_;
};

void FourPlayerMapTest::firstRun()
{
    ASSERT_NO_FATAL_FAILURE(chooseLandscape());

    // Player one's corner of the landscape, unscrolled.
    placeAt("Zitadelle", 40, 40);
    EXPECT_FALSE(dialogShown()); // the first citadel opens nothing
    placeCitadel(600, 60, "Löwe", 2);
    placeVillageCentre(100, 80,
                       {"Player1",
                        "Kelten",
                        {"Feuerball Stufe 2", "Heilung Stufe 1", "Holz", "keiner", "Teleport", "Schwäche"},
                        {"100", "20", "0", "0"}});
    placeAbode("Hütte", "AForm7", 140, 60, "Dorfzentrum 1");
    placeAbode("Hütte", "AForm7", 170, 110, "Dorfzentrum 1");
    placeAbode("GrHütte", "AForm10", 60, 130, "Dorfzentrum 1");
    placeAbode("Feld", "AForm8", 130, 160, "Dorfzentrum 1");
    placeAbode("Friedhof", "AForm9", 200, 150, "Dorfzentrum 1");
    placeStock("Lager", "AForm2", 250, 90, "Dorfzentrum  1", "500", "250");
    placeStock("Werkstatt", "AForm3", 240, 180, "Dorfzentrum  1", "300", "150");
    placeVillager(150, 130, {"Kelten", "Bauer", 30, "Dorfzentrum  1", "Hütte  1"});
    placeVillager(190, 60, {"Kelten", "Förster", 45, "Dorfzentrum  1", "Hütte  2"});
    placeUnconfirmed("Baum", "AForm14", 320, 40);
    placeUnconfirmed("Stein", "AForm15", 340, 60);

    // Player two, further right.
    placeVillageCentre(560, 120,
                       {"Player2",
                        "Wikinger",
                        {"Sturm Stufe 2", "Donnerkeil Stufe 1", "Nahrung", "Wasser Stufe 1", "Eis", "Vogelschwarm"},
                        {"0", "100", "10", "5"}});
    placeAbode("Hütte", "AForm7", 600, 150, "Dorfzentrum 2");
    placeAbode("Friedhof", "AForm9", 520, 170, "Dorfzentrum 2");
    placeVillager(630, 190, {"Wikinger", "Missionar", 60, "Dorfzentrum  2", "Hütte  3"});
    placeAbode("Feld", "AForm8", 500, 220, "Dorfzentrum 2");

    // Player three in the middle of the landscape.
    pageDownAndRight();
    ASSERT_EQ(hscroll()->value(), 490);
    ASSERT_EQ(vscroll()->value(), 477);
    placeCitadel(100, 400, "Braunbär", 3);
    // The sixth spell box stays empty: it keeps the spell of the centre confirmed before.
    placeVillageCentre(200, 350,
                       {"Player3",
                        "Ägypter",
                        {"Megablast Stufe 2", "Donnerkeil Stufe 2", "Feuerball Stufe 1", "Stärke", "Heilige Fliegen",
                         QString()},
                        {"15", "0", "100", "0"}});
    placeAbode("Hütte", "AForm7", 240, 380, "Dorfzentrum 3");
    placeStock("Werkstatt", "AForm3", 160, 300, "Dorfzentrum  3", "0", "0");
    placeVillager(280, 420, {"Ägypter", "Händler", 18, "Dorfzentrum  3", "Hütte  4"});
    // A hut placed before scrolling keeps its game position.
    placeVillager(300, 330, {"Kelten", "Hausfrau", 22, "Dorfzentrum  1", "Hütte  1"});
    {
        QWidget* editor = placeAndEdit("WSpender", 350, 300, "AForm11");
        ASSERT_NE(editor, nullptr);
        typeInto(control<QComboBox>(editor, "mag1"), "Megablast Stufe 1");
        typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 3");
        typeInto(control<QLineEdit>(editor, "Text1"), "900");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }
    placeUnconfirmed("Baum", "AForm14", 400, 450);

    // Player four in the bottom right corner.
    pageDownAndRight();
    ASSERT_EQ(hscroll()->value(), 980);
    ASSERT_EQ(vscroll()->value(), 944);
    placeCitadel(500, 450, "Gorilla", 4);
    placeVillageCentre(450, 400,
                       {"Player4",
                        "Japaner",
                        {"Natur", "Nahrung Stufe 1", "Wolfsrudel", "Zorn", "Feuerball", "keiner"},
                        {"0", "0", "0", "100"}});
    placeAbode("GrHütte", "AForm10", 400, 360, "Dorfzentrum 4");
    placeAbode("Hütte", "AForm7", 520, 380, "Dorfzentrum 4");
    placeStock("Lager", "AForm2", 380, 450, "Dorfzentrum  4", "1000", "400");
    placeAbode("Feld", "AForm8", 560, 470, "Dorfzentrum 4");
    placeAbode("Friedhof", "AForm9", 600, 420, "Dorfzentrum 4");
    placeVillager(480, 500, {"Japaner", "Fischer", 40, "Dorfzentrum  4", "Hütte  5"});
    placeUnconfirmed("Stein", "AForm15", 300, 300);

    // The third field goes again. Its record, name and entries stay, its line leaves the
    // script, and the next field still gets the next serial.
    openDialogAt(565, 475);
    click(control<QPushButton>(dialog(), "Command2"));
    EXPECT_TRUE(dialogShown());
    click(control<QPushButton>(dialog(), "CancelButton"));
    EXPECT_FALSE(dialogShown());
    rightClick(565, 475);
    EXPECT_FALSE(dialogShown());
    placeAbode("Feld", "AForm8", 620, 500, "Dorfzentrum 4");

    // The second storage pit moves to picture position (1300, 1300), which is (320, 356)
    // in the scrolled view, and is confirmed again there.
    openDialogAt(385, 455);
    click(control<QPushButton>(dialog(), "Command3"));
    QWidget* mover = window("frmAbout");
    ASSERT_TRUE(waitActive(mover));
    EXPECT_TRUE(form1->isVisible());
    auto* picture = control<QWidget>(mover, "picIcon");
    mover->findChild<QScrollArea*>()->ensureVisible(1300, 1300);
    QTest::mouseMove(picture, QPoint(1301, 1300));
    QTest::mouseMove(picture, QPoint(1300, 1300));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(1300, 1300));
    EXPECT_FALSE(mover->isVisible());
    ASSERT_TRUE(waitActive(form1));
    openDialogAt(325, 361);
    click(control<QPushButton>(dialog(), "Command1"));
    {
        QWidget* editor = window("AForm2");
        ASSERT_TRUE(waitActive(editor));
        EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum  4");
        EXPECT_EQ(control<QLineEdit>(editor, "holz_lager")->text(), "1000");
        EXPECT_EQ(control<QLineEdit>(editor, "gerueste_lager")->text(), "400");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }
    // Later openings find the object under the mouse; confirming again changes nothing.
    openDialogAt(525, 385);
    click(control<QPushButton>(dialog(), "Command1"));
    {
        QWidget* editor = window("AForm7");
        ASSERT_TRUE(waitActive(editor));
        EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), "Dorfzentrum 4");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }

    enterMapOptions(kMapName, "Möge der Stärkere gewinnen!");
}

void FourPlayerMapTest::wondersRun()
{
    ASSERT_NO_FATAL_FAILURE(chooseLandscape());
    placeAt("Zitadelle", 40, 40);
    placeVillageCentre(100, 80,
                       {"Player1",
                        "Azteken",
                        {"Feuerball", "Heilung", "Holz", "Nahrung", "keiner", "keiner"},
                        {"100", "0", "0", "0"}});
    placeAbode("Hütte", "AForm7", 140, 60, "Dorfzentrum 1");
    placeAbode("WWunder", "AForm12", 200, 100, "Dorfzentrum 1");
    placeAbode("Friedhof", "AForm9", 60, 140, "Dorfzentrum 1");
    {
        // A creche of a village centre that is not placed: the window says so and stays.
        QWidget* editor = placeAndEdit("KGarten", 160, 150, "AForm13");
        ASSERT_NE(editor, nullptr);
        typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 2");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_TRUE(editor->isVisible());
        typeInto(control<QComboBox>(editor, "Combo1"), "Dorfzentrum 1");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }
    placeScenery("Baum", "AForm14", 300, 50, "Eiche", "100", "0");
    placeScenery("Stein", "AForm15", 320, 200, "Fels", "100", "0");
    placeScenery("Baum", "AForm14", 330, 70, "Palme C", "10", "359");
    {
        // Too large at first, then the largest size there is.
        QWidget* editor = placeAndEdit("Baum", 360, 40, "AForm14");
        ASSERT_NE(editor, nullptr);
        typeInto(control<QComboBox>(editor, "art"), "Verbrannter Baum");
        typeInto(control<QLineEdit>(editor, "groesse"), "600");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_TRUE(editor->isVisible());
        typeInto(control<QLineEdit>(editor, "groesse"), "500");
        typeInto(control<QLineEdit>(editor, "drehung"), "-90");
        click(control<QPushButton>(editor, "ok_button"));
        EXPECT_FALSE(editor->isVisible());
    }
    placeRemoved("Tier", 400, 100);

    // A second village centre further into the landscape, with wonder, creche and rocks of its own.
    pageDownAndRight();
    placeVillageCentre(200, 300,
                       {"Player2",
                        "Griechen",
                        {"Donnerkeil", "Sturm", "Wasser", "Holz", "keiner", "keiner"},
                        {"0", "100", "0", "0"}});
    placeAbode("KGarten", "AForm13", 250, 320, "Dorfzentrum 2");
    placeAbode("WWunder", "AForm12", 150, 350, "Dorfzentrum 2");
    placeScenery("Stein", "AForm15", 400, 400, "Findling 2 Vulkangestein", "500", "359");
    placeScenery("Stein", "AForm15", 420, 380, "Spitzer Fels Sandstein", "10", "90,5");
    placeScenery("Baum", "AForm14", 450, 300, "Gehölz A", "33,3", "720");

    enterMapOptions("Wunder und Wald", "Bäume, Felsen und Weltwunder");
}

TEST_F(FourPlayerMapTest, FromTheMapChoiceToTheScript)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    const QByteArray written = create();
    const QByteArray expected = fixture("four_player_map.txt");
    EXPECT_TRUE(written == expected) << firstDifference(expected, written);

    // The dispenser's statement is stored, though no pass of the script takes it.
    EXPECT_EQ(read("WSpender 1", "homezeile"),
              R"(CREATE_SPELL_DISPENCER(2, "2494.28,2514.23", "EGYPTIAN_ABODE_SPELL_DISPENSER", )"
              R"(BEAM_EXPLOSION_PU1, 0.000000, 1.000000, 900))");
    EXPECT_EQ(reporter.boxes.size(), 0);
}

TEST_F(FourPlayerMapTest, ASecondRunFindsTheStatementsUnderTheSameNames)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    create();

    program.reset();
    store = reopenStore();
    program = std::make_unique<Program>(*store, reporter);
    reporter.boxes.clear();
    ASSERT_TRUE(QDir(maps).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(maps));
    ASSERT_TRUE(QDir::setCurrent(maps));
    ASSERT_NO_FATAL_FAILURE(chooseLandscape());

    // Same types in the same order, elsewhere on the map; every editor is closed unconfirmed.
    placeAt("Zitadelle", 300, 300);
    const struct {
        const char* key;
        int x, y;
        const char* editor;
    } placements[] = {
        {"Zitadelle", 400, 200, "AForm1"}, {"DorfZ", 200, 400, "AForm4"}, {"Lager", 500, 500, "AForm2"},
        {"Hütte", 100, 300, "AForm7"},     {"DorfB", 600, 100, "AForm6"},
    };
    for (const auto& p : placements) {
        QWidget* editor = placeAndEdit(p.key, p.x, p.y, p.editor);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible()) << p.key;
    }
    // The editors showed what the first run confirmed.
    EXPECT_EQ(control<QComboBox>(window("AForm1"), "Kreatur")->currentText(), "Löwe");
    EXPECT_EQ(control<QComboBox>(window("AForm4"), "besitzer")->currentText(), "Player1");

    const QByteArray written = create();
    const QByteArray expected = fixture("second_run.txt");
    EXPECT_TRUE(written == expected) << firstDifference(expected, written);
    EXPECT_EQ(reporter.boxes.size(), 0);
}

TEST_F(FourPlayerMapTest, WondersCrechesTreesAndRocks)
{
    ASSERT_NO_FATAL_FAILURE(wondersRun());
    const QByteArray written = create("Wunder und Wald");
    const QByteArray expected = fixture("wonders_creches_trees_rocks.txt");
    EXPECT_TRUE(written == expected) << firstDifference(expected, written);
    ASSERT_EQ(reporter.errors().size(), 2);
    EXPECT_TRUE(reporter.errors()[0].startsWith("„Dorfzentrum 2“ ist kein gesetztes Dorfzentrum."));
    EXPECT_TRUE(reporter.errors()[1].startsWith("Die Größe muss zwischen 10 und 500 Prozent liegen."));
    EXPECT_EQ(reporter.boxes.size(), 3); // the two refusals and the animal's notice
}

TEST_F(FourPlayerMapTest, ItsScriptImportedIsTheMapAgain)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    const QByteArray script = create();
    ASSERT_NO_FATAL_FAILURE(expectImportWritesAgain(kMapName, script));
    // The objects are there with what their windows showed.
    const ObjectTable& objects = program->state().objects();
    const std::pair<const char*, std::vector<std::pair<const char*, QString>>> editors[] = {
        {"Lager 2", {{"Combo1", "Dorfzentrum  4"}, {"holz_lager", "1000"}, {"gerueste_lager", "400"}}},
        {"DorfB 5", {{"Combo1", "Dorfzentrum  1"}, {"Combo2", "Hütte  1"}, {"stamm", "Kelten"}, {"beruf", "Hausfrau"}}},
        {"DorfZ 3", {{"besitzer", "Player3"}, {"stamm", "Ägypter"}, {"mag1", "Megablast Stufe 2"}}},
        {"Zitadelle 4", {{"Kreatur", "Gorilla"}}},
    };
    for (const auto& [name, boxes] : editors) {
        int index = 0;
        for (const ObjectRecord& record : objects)
            index = record.name == QString::fromUtf8(name) ? record.index : index;
        EditorWindow* editor = openEditor(index);
        ASSERT_NE(editor, nullptr) << name;
        for (const auto& [box, text] : boxes) {
            auto* list = editor->findChild<QComboBox*>(box);
            EXPECT_EQ(list ? list->currentText() : control<QLineEdit>(editor, box)->text(), text) << name << " " << box;
        }
        editor->hide();
    }
    EXPECT_EQ(reporter.errors(), QStringList());
}

TEST_F(FourPlayerMapTest, TheWondersMapImportedWritesItsScriptAgain)
{
    ASSERT_NO_FATAL_FAILURE(wondersRun());
    const QByteArray script = create("Wunder und Wald");
    ASSERT_NO_FATAL_FAILURE(expectImportWritesAgain("Wunder und Wald", script));
    EXPECT_TRUE(script == fixture("wonders_creches_trees_rocks.txt"));
}

// "Löschen" leaves the small window open; its "Verschieben" then puts the deleted village
// centre back on the landscape. It is on the map again in every respect, so the script has
// it at its new place; undoing the move deletes it again at its old place.
TEST_F(FourPlayerMapTest, ADeletedObjectMovedBackIsWrittenAtItsNewPlace)
{
    ASSERT_NO_FATAL_FAILURE(chooseLandscape());
    placeAt("Zitadelle", 40, 40);
    enterMapOptions("Zurueck", "Wieder da");
    placeVillageCentre(100, 80,
                       {"Player1", "Kelten", {"Feuerball", "keiner", "keiner", "keiner", "keiner", "keiner"},
                        {"100", "0", "0", "0"}});
    const QByteArray placed = create("Zurueck");
    const QString statement = read("DorfZ 1", "Zeile");

    ASSERT_TRUE(dialogShown());
    click(control<QPushButton>(dialog(), "Command2"));
    ASSERT_TRUE(dialogShown());
    const QByteArray deleted = create("Zurueck");
    EXPECT_FALSE(deleted.contains("CREATE_TOWN"));
    click(control<QPushButton>(dialog(), "Command3"));
    QWidget* mover = window("frmAbout");
    ASSERT_TRUE(waitActive(mover));
    auto* picture = control<QWidget>(mover, "picIcon");
    mover->findChild<QScrollArea*>()->ensureVisible(300, 250);
    QTest::mouseMove(picture, QPoint(301, 250));
    QTest::mouseMove(picture, QPoint(300, 250));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(300, 250));
    ASSERT_TRUE(waitActive(form1));

    const ObjectRecord& centre = program->state().objects()[2];
    EXPECT_FALSE(centre.deleted);
    EXPECT_EQ(program->state().pictureX(2), 300.0f);
    EXPECT_EQ(program->state().pictureY(2), 250.0f);
    const QByteArray moved = create("Zurueck");
    const QByteArray expected = fixture("deleted_and_moved_back.txt");
    EXPECT_TRUE(moved == expected) << firstDifference(expected, moved);
    EXPECT_NE(moved, placed);
    // A move rewrites no entry: the store keeps what the window composed at the first place.
    EXPECT_EQ(read("DorfZ 1", "Zeile"), statement);
    // A right click on its new place opens it again.
    openDialogAt(305, 255);
    EXPECT_EQ(program->state().currentIndex, 2);

    // One step undoes both: deleted again at its old place, and out of the script.
    EXPECT_EQ(program->document().undoText(), "DorfZ 1 verschieben");
    ASSERT_TRUE(program->document().undo().ok());
    EXPECT_TRUE(centre.deleted);
    EXPECT_EQ(create("Zurueck"), deleted);
    ASSERT_TRUE(program->document().redo().ok());
    EXPECT_EQ(create("Zurueck"), expected);
    EXPECT_EQ(reporter.errors(), QStringList());
}

TEST_F(FourPlayerMapTest, MadeInEnglishTheFourPlayerMapHasTheSameScriptAndStore)
{
    madeInEnglishToo([this] { firstRun(); }, kMapName);
}

TEST_F(FourPlayerMapTest, MadeInEnglishTheWondersMapHasTheSameScriptAndStore)
{
    madeInEnglishToo([this] { wondersRun(); }, QStringLiteral("Wunder und Wald"));
}

class SavedMapTest : public FourPlayerMapTest {
protected:
    QStringList editorsOfTheMap()
    {
        QStringList texts;
        // A citadel, a village centre, a storage pit moved and confirmed again, a villager
        // confirmed after scrolling, the wonder dispenser and a deleted field.
        for (const int index : {2, 3, 32, 25, 26, 33}) {
            EditorWindow* editor = openEditor(index);
            if (!editor)
                return texts;
            texts << editor->objectName() + " " + program->state().objects()[index].name;
            for (QComboBox* box : editor->findChildren<QComboBox*>())
                texts << box->objectName() + "=" + box->currentText();
            for (QLineEdit* box : editor->findChildren<QLineEdit*>())
                texts << box->objectName() + "=" + box->text();
            for (QSlider* slider : editor->findChildren<QSlider*>())
                texts << slider->objectName() + "=" + QString::number(slider->value());
            editor->hide();
        }
        return texts;
    }

    // The next run over `storeFile`, started with the map file as its argument.
    void openInANewRun(const QString& storeFile, const QString& mapFile)
    {
        program.reset();
        store = SettingsStore::open(storeFile).store;
        program = std::make_unique<Program>(*store, reporter);
        program->startWith(mapFile);
        form1 = &program->mainWindow();
        ASSERT_TRUE(waitActive(form1));
        ASSERT_TRUE(QFile::remove(QDir(maps).filePath(kMapName + ".txt")));
    }
};

// A saved map goes on where it was left: on another machine with an empty store, and over
// a store that holds another map's objects under the same names.
TEST_F(SavedMapTest, OpensElsewhereWithTheSameScriptAndTheSameEditors)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    const QByteArray script = create();
    const QStringList editors = editorsOfTheMap();
    ASSERT_FALSE(HasFailure());
    // Saved in the working folder: "Erstellen" writes beside the map file.
    const QString mapFile = QDir(maps).filePath("Vier Inseln.tolmarix");
    reporter.chosenFiles = {mapFile};
    form1->findChild<QAction*>("DateiSpeichernUnter")->trigger();
    ASSERT_TRUE(QFile::exists(mapFile));
    const QStringList names = [&] {
        QStringList list;
        for (const ObjectRecord& record : program->state().objects())
            list << record.name;
        return list;
    }();

    ASSERT_NO_FATAL_FAILURE(openInANewRun(dir.file("anderer Rechner/kavrel.sqlite3"), mapFile));
    EXPECT_EQ(program->document().filePath(), mapFile);
    const QByteArray elsewhere = create();
    EXPECT_TRUE(elsewhere == script) << firstDifference(script, elsewhere);
    EXPECT_EQ(editorsOfTheMap(), editors);

    // Another map stored its own texts under every name of this one.
    const QString polluted = dir.file("kavrel/kavrel.sqlite3");
    {
        auto other = SettingsStore::open(polluted).store;
        StoreBatch batch;
        for (const QString& name : names) {
            for (const char* key : {"Zeile", "Zeile2", "homezeile", "menschzeile", "Centercode", "Spell1code",
                                    "Spell1bucode", "Bel1code", "c1", "c2", "creature", "holz_lager", "stamm", "bes"})
                batch.set(name, QString::fromLatin1(key), "ANDERE KARTE");
        }
        batch.set("mapoption", "name", "Andere Karte");
        batch.set("mapoption", "message", "ANDERE KARTE");
        batch.set("mapoption", "scape", "TwoGods");
        ASSERT_TRUE(other->commit(batch).ok());
    }
    ASSERT_NO_FATAL_FAILURE(openInANewRun(polluted, mapFile));
    const QByteArray overAnother = create();
    EXPECT_TRUE(overAnother == script) << firstDifference(script, overAnother);
    EXPECT_EQ(editorsOfTheMap(), editors);
    EXPECT_EQ(reporter.errors(), QStringList());
}

// Without a display the command line writes the bytes "Erstellen" writes and prints the
// map check's problems, one a line.
TEST_F(SavedMapTest, TheCommandLineWritesWhatTheWindowWrites)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    const QByteArray script = create();
    const QString mapFile = dir.file("Vier Inseln.tolmarix");
    reporter.chosenFiles = {mapFile};
    form1->findChild<QAction*>("DateiSpeichernUnter")->trigger();
    const QString output = dir.file("ausgabe");
    ASSERT_TRUE(QDir().mkpath(output));

    auto run = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_CONFIG_HOME", dir.file("kein Speicher"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(output);
        process.start(QStringLiteral(TOLMARIX_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(20000));
        return std::tuple(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                          QString::fromUtf8(process.readAllStandardError()));
    };
    const auto [exported, printed, complaints] = run({"--export", mapFile, "--output", output});
    EXPECT_EQ(exported, 0) << complaints.toStdString();
    EXPECT_EQ(printed, QDir(output).filePath("Vier Inseln.txt") + "\n");
    QFile written(QDir(output).filePath("Vier Inseln.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes == script) << firstDifference(script, bytes);
    EXPECT_FALSE(QDir(dir.file("kein Speicher")).exists()) << "the user's store is not touched";

    // Without "--output", beside the map file, as "Erstellen" writes it.
    QFile::remove(dir.file("Vier Inseln.txt"));
    const auto [beside, printedBeside, complaintsBeside] = run({"--export", mapFile});
    EXPECT_EQ(beside, 0) << complaintsBeside.toStdString();
    EXPECT_EQ(printedBeside, dir.file("Vier Inseln.txt") + "\n");
    QFile besideMap(dir.file("Vier Inseln.txt"));
    ASSERT_TRUE(besideMap.open(QIODevice::ReadOnly));
    const QByteArray besideBytes = besideMap.readAll();
    EXPECT_TRUE(besideBytes == script) << firstDifference(script, besideBytes);

    const auto [checked, problems, nothing] = run({"--check", mapFile});
    QStringList expected;
    for (const MapProblem& problem : checkMap(program->document()))
        expected << problemLine(problem);
    EXPECT_EQ(problems, expected.join("\n") + "\n");
    EXPECT_EQ(checked, expected.isEmpty() ? 0 : 1);
    EXPECT_EQ(std::get<0>(run({"--check", dir.file("fehlt.tolmarix")})), 2);
    EXPECT_EQ(std::get<0>(run({"--check"})), 2);
    EXPECT_EQ(std::get<0>(run({"--output", output})), 2);
}

} // namespace
