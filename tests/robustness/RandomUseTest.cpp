// Random use of the whole program through its windows, with the map's invariants checked
// after every action. The default run stays short enough for the sanitizer build; the
// environment chooses a longer one:
//   TOLMARIX_RANDOM_SEED=n    first seed (default 1931)
//   TOLMARIX_RANDOM_SEEDS=n   number of seeds, each a fresh program with its own store (default 1)
//   TOLMARIX_RANDOM_STEPS=n   user actions per seed (default 3000)
//   TOLMARIX_RANDOM_TRACE=1   print every action before it runs, to find one that crashes
// A failure names seed, step and action; the same seed replays the same actions.

#include "actions/ActionDialog.h"
#include "actions/MoveWindow.h"
#include "app/MapFiles.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "export/MapCheck.h"
#include "export/ScriptPreview.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "script/TextRules.h"
#include "support/MapFixture.h"
#include "support/ScriptRoundTrip.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"
#include "workspace/ScriptPreviewPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QStringDecoder>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A text as a failure message shows it: control characters escaped, long texts cut.
QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text.left(50))
        out += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    if (text.size() > 50)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// What users type besides plain words: umlauts, letters that Windows-1252 lacks, numbers
// in odd forms, near misses of list entries.
const QStringList kPieces = {
    "ä", "Ö", "ß", "Übung", "€", "Ω", "😀", "中", "1e5", "--3", " 7 ", "0,5", "١٢", "\t", QString(QChar(1)),
    "\"", "\\", "/", "-0", "+4", ".5", "3.", "1.5.2", "99999999999999999999", "-32769", "NaN", "",
    "Dorfzentrum", "Dorfzentrum 1", "Dorfzentrum  2", "Dorfzentrum 12", "Hütte  1", "Hütte 1", "keiner",
    "Kelten", "Affe", " ", "x",
};
// Line breaks and control characters reach a box only through the clipboard.
const QStringList kPastedPieces = {"\n", "\r\n", "\r", QString(QChar(1)), QString(QChar(0x1b)), "\t", "a\nb",
                                   QString(QChar(0)), QString(QChar(0xd800))};

// Types that have a property editor, and its window.
const QHash<QString, QString> kEditorWindows = {
    {"Zitadelle", "AForm1"}, {"Hütte", "AForm7"},    {"Feld", "AForm8"},      {"Lager", "AForm2"},
    {"DorfZ", "AForm4"},     {"Friedhof", "AForm9"}, {"Werkstatt", "AForm3"}, {"GrHütte", "AForm10"},
    {"WSpender", "AForm11"}, {"DorfB", "AForm6"},    {"WWunder", "AForm12"},  {"KGarten", "AForm13"},
    {"Baum", "AForm14"},     {"Stein", "AForm15"},
};
const QString kNoticeTitle = "!!!!ACHTUNG!!!!";
const QString kNoticeText = "DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!";
const QString kHelpTitle = "HILFE";
const QString kHelpText = "Bitte schau in die Readme Datei. Die Hilfedatei ist in dieser Version noch nicht enthalten";
// Every key that the program stores, in "mapoption" or an object's section.
const QStringList kStoredKeys = [] {
    QStringList keys = {"scape", "name", "message", "Centercode", "Rasse", "bes", "stamm", "creature", "Zeile",
                        "Zeile2", "c1", "c2", "holz_lager", "gerueste_lager", "menschzeile", "beruf", "alter",
                        "homezeile", "art", "groesse", "drehung"};
    for (int i = 1; i <= 6; ++i)
        keys << QStringLiteral("mag%1").arg(i) << QStringLiteral("Spell%1code").arg(i)
             << QStringLiteral("Spell%1bucode").arg(i) << QStringLiteral("Spell%1bu2code").arg(i);
    for (int i = 1; i <= 4; ++i)
        keys << QStringLiteral("glauben_plyr%1").arg(i) << QStringLiteral("Bel%1code").arg(i);
    for (int i = 1; i <= 30; ++i)
        keys << QStringLiteral("magchance %1").arg(i);
    return keys;
}();
// The key under which a confirmation stores the text of each box.
const QHash<QString, QString> kStoredBoxes = [] {
    QHash<QString, QString> keys = {
        {"Combo1", "c1"},       {"Combo2", "c2"},         {"holz_lager", "holz_lager"},
        {"gerueste_lager", "gerueste_lager"},              {"stamm", "stamm"},
        {"beruf", "beruf"},     {"Slider1", "alter"},     {"Kreatur", "creature"},
        {"besitzer", "bes"},    {"name_karte", "name"},   {"startnachricht_karte", "message"},
        {"art", "art"},         {"groesse", "groesse"},   {"drehung", "drehung"},
    };
    for (int i = 1; i <= 6; ++i)
        keys[QStringLiteral("mag%1").arg(i)] = QStringLiteral("mag%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        keys[QStringLiteral("glauben_plyr%1").arg(i)] = QStringLiteral("glauben_plyr%1").arg(i);
    return keys;
}();
const QByteArray kFirstLine = "VERSION(2.300000)\r\n";
const QByteArray kLastLine = "CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)\r\n";

class RandomUseTest : public MapFixture {
protected:
    // Each seed starts a program of its own.
    void SetUp() override {}
    ~RandomUseTest() override { QDir::setCurrent(savedFolder_); }

    void run(unsigned seed, int steps);

private:
    void startProgram();
    void chooseLandscape();
    void act();
    void check();
    void fail(const QString& what);
    void describe(const QString& action);

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T>
    const T& oneOf(const QList<T>& list) { return list[below(int(list.size()))]; }
    QString randomText(bool pasted);
    QString textFor(QWidget* box);
    QString mapName();
    QPoint mapPoint();
    int firstUnder(QPoint point) const;
    QList<QWidget*> visibleWindows() const;
    QList<QWidget*> boxesOf(QWidget* window) const;
    QPushButton* okButton(QWidget* window) const;
    void activate(QWidget* window);
    void watchConfirmations();
    QList<RecordingReporter::Box> newBoxes() const { return reporter.boxes.mid(boxesBefore_); }

    void choosePaletteNode();
    void clickMap(Qt::MouseButton button);
    void wanderOverMap();
    void doubleClickMap();
    void scroll();
    void pressDialogButton();
    void deleteThenMove();
    void pickInMoveWindow();
    void closeMoveWindow();
    void typeIntoWindow(QWidget* window);
    void pasteIntoWindow(QWidget* window);
    void stepThroughList(QWidget* window);
    void moveSlider(QWidget* window);
    void confirmWindow(QWidget* window);
    void fillInAndConfirm(QWidget* window);
    void pressOk(QWidget* window);
    void closeWindow(QWidget* window);
    void openMenuEntry(const QString& entry);
    void pressF1();
    void exportScript();
    void toggleDiskFull();
    void replaceStoreFile();
    void checkStoredOnDisk();
    void checkImport(const QByteArray& script);
    void saveMap();
    void openMap();
    void newMap();
    void undoOrRedo(bool undo);
    void checkHistory();
    struct MapState;
    MapState mapState() const;
    QByteArray script() const;

    SharedState& state() { return program->state(); }

    std::mt19937 rng_;
    unsigned seed_ = 0;
    int step_ = 0;
    QString action_;
    bool trace_ = qEnvironmentVariableIntValue("TOLMARIX_RANDOM_TRACE") != 0;
    qsizetype boxesBefore_ = 0;
    QSet<QWidget*> confirmed_;        // windows whose OK was pressed in this step
    QSet<QPushButton*> watchedButtons_;
    QString maps_;
    bool diskFull_ = false;
    bool failed_ = false; // a failure with seed and step was reported
    int confirmations_ = 0;
    int refusedConfirmations_ = 0;
    int exports_ = 0;
    int refusedExports_ = 0;
    int historyChecks_ = 0;
    QString savedFolder_ = QDir::currentPath();
    QString savedMaps_;                    // where the maps are saved, apart from the scripts
    QHash<QString, QByteArray> savedScripts_; // what "Erstellen" wrote for each map as it was saved
    // The history's mark: the map as it was at a step of the history, for undoing back to it.
    struct Mark {
        int index = -1;
        int lowest = -1; // the lowest index since the mark: below it, the steps after it are others
        std::shared_ptr<const MapState> state;
    } mark_;
};

void RandomUseTest::run(unsigned seed, int steps)
{
    seed_ = seed;
    rng_.seed(seed);
    confirmations_ = refusedConfirmations_ = exports_ = refusedExports_ = historyChecks_ = 0;
    step_ = 0;
    action_ = "start";
    startProgram();
    if (HasFailure()) {
        fail("the program did not start");
        return;
    }
    for (step_ = 1; step_ <= steps; ++step_) {
        boxesBefore_ = reporter.boxes.size();
        confirmed_.clear();
        watchConfirmations();
        act();
        if (mark_.state)
            mark_.lowest = std::min(mark_.lowest, program->document().historyIndex());
        // The event loop runs between two actions of a user.
        QCoreApplication::processEvents();
        check();
        if (trace_) {
            for (const RecordingReporter::Box& box : newBoxes())
                std::fprintf(stderr, "    %s %s\n", box.isError ? "error" : "notice", qPrintable(box.text));
        }
        if (HasFailure()) {
            if (!failed_)
                fail("a step of the fixture failed");
            return;
        }
    }
    if (diskFull_)
        toggleDiskFull();
    else
        checkStoredOnDisk();
    if (const ComposedScript last = composeScript(program->document().entries(), program->document().state(),
                                                  program->document().keptLines());
        last.problem.isEmpty())
        checkImport(last.bytes);
    std::printf("seed %u: %d actions, %d records, %d of %d confirmations refused, %d of %d exports refused, "
                "%d histories undone and done again\n",
                seed, steps, state().count(), refusedConfirmations_, confirmations_, refusedExports_, exports_,
                historyChecks_);
    std::fflush(stdout);
}

void RandomUseTest::fail(const QString& what)
{
    failed_ = true;
    ADD_FAILURE() << "seed " << seed_ << ", step " << step_ << " (" << action_.toStdString()
                  << "): " << what.toStdString();
}

void RandomUseTest::describe(const QString& action)
{
    action_ = action;
    if (trace_)
        std::fprintf(stderr, "seed %u, step %d: %s\n", seed_, step_, qPrintable(action));
}

void RandomUseTest::startProgram()
{
    const QString folder = dir.file(QStringLiteral("run%1").arg(seed_));
    program.reset();
    reporter.boxes.clear();
    watchedButtons_.clear();
    store = SettingsStore::open(folder + "/kavrel/kavrel.sqlite3").store;
    program = std::make_unique<Program>(*store, reporter);
    // The script goes to the working directory, or beside the map file once the map is
    // saved; "Ordner" lets map names with a folder succeed.
    maps_ = folder + "/maps";
    ASSERT_TRUE(QDir().mkpath(maps_ + "/Ordner"));
    savedMaps_ = folder + "/karten";
    ASSERT_TRUE(QDir().mkpath(savedMaps_ + "/Ordner"));
    savedScripts_.clear();
    mark_ = {};
    ASSERT_TRUE(QDir::setCurrent(maps_));
    diskFull_ = false;
    chooseLandscape();
    MapFixture::SetUp();
    // The preview follows every step; check() compares it with what "Erstellen" writes.
    form1->findChild<QDockWidget*>("Skriptvorschau")->show();
}

void RandomUseTest::chooseLandscape()
{
    program->start();
    QWidget* choice = &program->mapChoice();
    ASSERT_TRUE(waitActive(choice));
    const QString landscape = oneOf(QStringList{"FourGods", "ThreeGods", "TwoGods", "twogods", "Vier Götter", ""});
    describe("choose landscape " + shown(landscape));
    typeInto(control<QComboBox>(choice, "Combo1"), landscape);
    click(control<QPushButton>(choice, "cmdOK"));
}

// One action of a user, chosen among those the visible windows offer.
void RandomUseTest::act()
{
    std::vector<std::pair<int, std::function<void()>>> choices;
    auto offer = [&](bool possible, int weight, std::function<void()> action) {
        if (possible)
            choices.emplace_back(weight, std::move(action));
    };
    // While the move window is open the map behind it takes no input.
    const bool map = form1->isVisible() && !program->moveWindow().isVisible();
    offer(map, 8, [this] { choosePaletteNode(); });
    offer(map, 14, [this] { clickMap(Qt::LeftButton); });
    offer(map, 8, [this] { clickMap(Qt::RightButton); });
    offer(map, 2, [this] { wanderOverMap(); });
    offer(map, 1, [this] { doubleClickMap(); });
    offer(map, 4, [this] { scroll(); });
    offer(map, 3, [this] { openMenuEntry("MapOption"); });
    offer(map, 1, [this] { openMenuEntry("HelpInfo"); });
    offer(map, 1, [this] { pressF1(); });
    offer(map, 3, [this] { exportScript(); });
    offer(map, 2, [this] { saveMap(); });
    offer(map && !savedScripts_.isEmpty(), 1, [this] { openMap(); });
    offer(map, 1, [this] { newMap(); });
    offer(map && program->document().canUndo() && !diskFull_, 4, [this] { undoOrRedo(true); });
    offer(map && program->document().canRedo() && !diskFull_, 2, [this] { undoOrRedo(false); });
    offer(map && !diskFull_, 3, [this] { checkHistory(); });
    offer(true, diskFull_ ? 8 : 1, [this] { toggleDiskFull(); });
    offer(!diskFull_, 1, [this] { replaceStoreFile(); });
    offer(program->dialog().isVisible(), 10, [this] { pressDialogButton(); });
    offer(program->dialog().isVisible(), 2, [this] { deleteThenMove(); });
    const bool moving = program->moveWindow().isVisible();
    offer(moving, 6, [this] { pickInMoveWindow(); });
    offer(moving, 1, [this] { closeMoveWindow(); });
    // Of the property windows open, the user turns to one.
    QList<QWidget*> forms;
    for (QWidget* window : visibleWindows()) {
        if (qobject_cast<EditorWindow*>(window) || qobject_cast<MapOptionsWindow*>(window))
            forms << window;
        if (window->objectName() == "AFormInfo") {
            offer(true, 1, [this, window] { confirmWindow(window); });
            offer(true, 1, [this, window] { closeWindow(window); });
        }
    }
    if (!forms.isEmpty()) {
        QWidget* window = oneOf(forms);
        offer(true, 14, [this, window] { typeIntoWindow(window); });
        offer(true, 3, [this, window] { pasteIntoWindow(window); });
        offer(true, 3, [this, window] { stepThroughList(window); });
        offer(window->findChild<QSlider*>(), 2, [this, window] { moveSlider(window); });
        offer(true, 8, [this, window] { confirmWindow(window); });
        offer(true, 4, [this, window] { fillInAndConfirm(window); });
        offer(true, 2, [this, window] { closeWindow(window); });
    }
    int total = 0;
    for (const auto& choice : choices)
        total += choice.first;
    int chosen = below(total);
    for (const auto& [weight, action] : choices) {
        if (chosen < weight) {
            action();
            return;
        }
        chosen -= weight;
    }
}

// After every action: the table, the names, the counters and the messages.
void RandomUseTest::check()
{
    const ObjectTable& objects = state().objects();
    QSet<QString> names;
    QHash<QString, int> perType;
    for (int i = 1; i <= objects.count(); ++i) {
        const ObjectRecord& record = objects[i];
        if (record.index != i)
            fail(QStringLiteral("record %1 has index %2").arg(i).arg(record.index));
        if (names.contains(record.name))
            fail("two records are named " + shown(record.name));
        names.insert(record.name);
        ++perType[typeKeyOfName(record.name)];
    }
    if (objects.count() > 0 && objects[1].name != "Zitadelle 1")
        fail("record 1 is " + shown(objects[1].name));
    int typed = 0;
    for (TypeKey type : allTypeKeys()) {
        const QString key = typeKeyText(type);
        const int counter = state().counter(type);
        typed += perType.value(key);
        if (perType.value(key) != counter)
            fail(QStringLiteral("%1 objects of type %2, counter %3").arg(perType.value(key)).arg(key).arg(counter));
        // With the count right and the names unique, this makes them exactly 1 .. counter.
        for (int serial = 1; serial <= counter; ++serial) {
            if (!names.contains(key + QLatin1Char(' ') + QString::number(serial)))
                fail(QStringLiteral("no object is named %1 %2").arg(key).arg(serial));
        }
    }
    if (typed != objects.count())
        fail("a name has no type key");
    // The map draws a record where it stands and the script leaves out the deleted ones:
    // the two agree only while deleted means far outside the landscape.
    for (int i = 1; i <= objects.count(); ++i) {
        if (objects[i].deleted != (state().pictureX(i) > SharedState::kDeletedPosition / 2))
            fail(QStringLiteral("record %1 is %2 but stands at (%3, %4)")
                     .arg(i)
                     .arg(objects[i].deleted ? "deleted" : "not deleted")
                     .arg(state().pictureX(i))
                     .arg(state().pictureY(i)));
    }

    const QList<RecordingReporter::Box> boxes = newBoxes();
    int errors = 0;
    for (const RecordingReporter::Box& box : boxes) {
        if (box.isError) {
            ++errors;
            if (box.text.trimmed().isEmpty() || !box.text.endsWith(QLatin1Char('.')))
                fail("an error that is no sentence: " + shown(box.text));
        } else if (!(box.title == kNoticeTitle && box.text == kNoticeText)
                   && !(box.title == kHelpTitle && box.text == kHelpText)) {
            fail("an unknown notice: " + shown(box.title) + " " + shown(box.text));
        }
    }
    for (QWidget* window : std::as_const(confirmed_)) {
        ++confirmations_;
        refusedConfirmations_ += window->isVisible() ? 1 : 0;
        if (window->isVisible() && errors == 0)
            fail(window->objectName() + " stayed open after OK without saying why");
        if (!window->isVisible() && errors != 0)
            fail(window->objectName() + " closed after OK but reported an error");
    }
    if (!form1->isVisible() && !program->moveWindow().isVisible())
        fail("neither the map nor the move window is shown");
    auto* preview = form1->findChild<ScriptPreviewPane*>("Skriptvorschau");
    if (preview->isVisible()) {
        const ComposedScript written = composeScript(program->document().entries(), program->document().state(),
                                                     program->document().keptLines());
        QString text = QStringDecoder("windows-1252")(written.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (preview->preview().text() != text)
            fail("the preview shows another script than \"Erstellen\" writes");
    }
}

QString RandomUseTest::randomText(bool pasted)
{
    const int kind = below(20);
    if (kind == 0)
        return {};
    QString text;
    // Very long texts come through the clipboard: nobody types thousands of letters.
    const int length = pasted && kind < 6 ? 1000 + below(3000) : 1 + below(4);
    while (text.size() < length) {
        switch (below(5)) {
        case 0:
            text += QString::number(below(2000) - 100);
            break;
        case 1:
            text += pasted ? oneOf(kPastedPieces) : QString(QChar(u'a' + below(26)));
            break;
        default:
            text += oneOf(kPieces);
        }
    }
    return text;
}

// Often what the box expects, so confirmations also succeed; otherwise anything.
QString RandomUseTest::textFor(QWidget* box)
{
    if (box->objectName() == "name_karte")
        return mapName();
    if (box->objectName() == "startnachricht_karte")
        return randomText(false);
    // The many chance boxes would otherwise hardly ever all hold numbers.
    const bool chance = box->parentWidget()->objectName() == "chance_zauber_gb";
    if (below(chance ? 8 : 2) != 0) {
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->count() > 0)
            return combo->itemText(below(combo->count()));
        if (qobject_cast<QLineEdit*>(box))
            return below(4) == 0 ? QStringLiteral("%1,%2").arg(below(100)).arg(below(10)) : QString::number(below(101));
    }
    return randomText(false);
}

QString RandomUseTest::mapName()
{
    // Sometimes near the longest file name (255 bytes with ".txt").
    QString name = below(5) == 0 ? QString(240 + below(20), QChar(u'a' + below(26))) : randomText(false);
    name.remove(QRegularExpression("[\\x00-\\x1f]")); // typing drops them
    if (below(5) == 0)
        name.prepend("Ordner/");
    else if (below(5) == 0)
        name.prepend("Fehlt/");
    // The script must stay inside the test's folder.
    while (name.startsWith('/'))
        name.remove(0, 1);
    while (name.contains(".."))
        name.replace("..", ".");
    return name;
}

// Anywhere on the map view, often at its edges or at the edges of an object's hit box.
QPoint RandomUseTest::mapPoint()
{
    const ObjectTable& objects = state().objects();
    const int kind = below(10);
    if (kind < 4 && objects.count() > 0) {
        const ObjectRecord& record = objects[1 + below(objects.count())];
        const QPoint near(int(record.x) - 1 + below(18), int(record.y) - 1 + below(18));
        if (QRect(0, 0, MapView::kWidth, MapView::kHeight).contains(near))
            return near;
    }
    auto coordinate = [this, kind](int size) {
        return kind < 6 ? oneOf(QList<int>{0, 1, 2, size - 3, size - 2, size - 1}) : below(size);
    };
    return {coordinate(MapView::kWidth), coordinate(MapView::kHeight)};
}

// The first record, in table order, whose open 15 x 15 box holds the point.
int RandomUseTest::firstUnder(QPoint point) const
{
    const ObjectTable& objects = program->state().objects();
    const float mx = float(point.x());
    const float my = float(point.y());
    for (int i = 1; i <= objects.count(); ++i) {
        const ObjectRecord& r = objects[i];
        if (r.x < mx && mx < r.x + 15.0f && r.y < my && my < r.y + 15.0f)
            return i;
    }
    return 0;
}

QList<QWidget*> RandomUseTest::visibleWindows() const
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows << window;
    }
    // The application keeps them in no fixed order; a seed must replay the same choices.
    std::sort(windows.begin(), windows.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return windows;
}

// The text boxes and drop-down lists of a window.
QList<QWidget*> RandomUseTest::boxesOf(QWidget* window) const
{
    QList<QWidget*> boxes;
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        boxes << combo;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // The map options' script folder is no text of the map: where scripts go has a test of its own.
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && edit->objectName() != "skriptordner_karte")
            boxes << edit;
    }
    return boxes;
}

// The button that confirms a window: its only one, or the map options' OK beside "Wählen…".
QPushButton* RandomUseTest::okButton(QWidget* window) const
{
    if (auto* ok = window->findChild<QPushButton*>("ok_button"))
        return ok;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    return buttons.size() == 1 ? buttons.first() : nullptr;
}

// A user's click into a window makes it the active one first.
void RandomUseTest::activate(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    if (!waitActive(window))
        fail(window->objectName() + " did not become active");
}

void RandomUseTest::watchConfirmations()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<EditorWindow*>(window) && !qobject_cast<MapOptionsWindow*>(window))
            continue;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (watchedButtons_.contains(button))
                continue;
            watchedButtons_.insert(button);
            QObject::connect(button, &QPushButton::clicked, window, [this, window] { confirmed_.insert(window); });
        }
    }
}

void RandomUseTest::choosePaletteNode()
{
    QStringList keys;
    for (QTreeWidgetItemIterator it(palette); *it; ++it)
        keys << (*it)->data(0, Palette::kKeyRole).toString();
    // Village centres and huts are what most editors ask for.
    const QString key = below(4) == 0 ? oneOf(QStringList{"DorfZ", "Hütte", "Zitadelle"}) : oneOf(keys);
    activate(form1);
    if (below(5) == 0) {
        const Qt::Key arrow = below(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
        describe(arrow == Qt::Key_Down ? "key Down in the palette" : "key Up in the palette");
        palette->setFocus();
        QTest::keyClick(palette, arrow);
        return;
    }
    QTreeWidgetItem* item = node(key);
    if (item->childCount() > 0 && item->isExpanded() && below(4) == 0) {
        describe("collapse " + key);
        palette->setCurrentItem(item);
        QTest::keyClick(palette, Qt::Key_Left);
        return;
    }
    describe("choose " + key);
    select(key);
}

void RandomUseTest::clickMap(Qt::MouseButton button)
{
    const QPoint point = mapPoint();
    const QList<QTreeWidgetItem*> chosen = palette->selectedItems();
    const QString key = chosen.isEmpty() ? QString() : chosen.first()->data(0, Palette::kKeyRole).toString();
    const bool leaf = !chosen.isEmpty() && chosen.first()->parent();
    describe(QStringLiteral("%1 click at (%2, %3) with %4 chosen")
                  .arg(button == Qt::LeftButton ? "left" : "right")
                  .arg(point.x())
                  .arg(point.y())
                  .arg(shown(key)));
    const int co = state().count();
    const qint16 current = state().currentIndex;
    // Until the first citadel stands, only a citadel can be placed or opened.
    const bool allowed = !key.isEmpty() && (key == "Zitadelle" || state().counter(TypeKey::Zitadelle) > 0);
    // The brush is a leaf that places no object of its own key.
    const bool places = button == Qt::LeftButton && allowed && leaf && state().placementArmed && key != "Streuen";
    const int serial = places ? state().counter(*typeKeyFromText(key)) + 1 : 0;
    const int under = firstUnder(point);

    activate(form1);
    if (button == Qt::LeftButton)
        leftClick(point.x(), point.y());
    else
        rightClick(point.x(), point.y());

    if (key == "Streuen" && button == Qt::LeftButton) {
        // A click is a stroke of one dab: the brush's three trees, the current object kept;
        // none when the store refused them (and said so).
        const bool refused = !newBoxes().isEmpty() && newBoxes().last().isError;
        if (state().count() != co + (allowed && !refused ? 3 : 0))
            fail(QStringLiteral("%1 records before, %2 after a stroke").arg(co).arg(state().count()));
        if (state().currentIndex != current)
            fail("the current object changed with a stroke of the brush");
        return;
    }
    if (state().count() != co + (places ? 1 : 0))
        fail(QStringLiteral("%1 records before, %2 after").arg(co).arg(state().count()));
    if (state().count() == co && (button == Qt::LeftButton || !allowed || under == 0)) {
        if (state().currentIndex != current)
            fail("the current object changed without a placement or a hit");
        return;
    }
    if (places) {
        const ObjectRecord& placed = state().objects()[co + 1];
        // A type without editor is removed again at once.
        const bool removed = !kEditorWindows.contains(key) && placed.x == SharedState::kDeletedPosition;
        if (placed.name != key + QLatin1Char(' ') + QString::number(serial)
            || (!removed && (placed.x != float(point.x()) || placed.y != float(point.y()))))
            fail(QStringLiteral("placed %1 at (%2, %3)").arg(shown(placed.name)).arg(placed.x).arg(placed.y));
    }
    const int expected = under != 0 ? under : co + 1;
    if (state().currentIndex != expected)
        return fail(QStringLiteral("current object %1, expected %2").arg(state().currentIndex).arg(expected));
    const ObjectRecord& target = state().objects()[expected];
    if (target.name == "Zitadelle 1")
        return;
    if (!program->dialog().isVisible())
        fail("the action dialog did not open for " + shown(target.name));
    if (button == Qt::RightButton)
        return;
    const QString type = typeKeyOfName(target.name);
    if (kEditorWindows.contains(type)) {
        bool open = false;
        for (QWidget* window : visibleWindows()) {
            auto* candidate = qobject_cast<EditorWindow*>(window);
            open = open || (candidate && window->objectName() == kEditorWindows[type]
                            && candidate->objectIndex() == expected);
        }
        if (!open)
            fail("no editor opened for " + shown(target.name));
    } else if (target.x != SharedState::kDeletedPosition || newBoxes().isEmpty()
               || newBoxes().last().title != kNoticeTitle) {
        fail(shown(target.name) + " has no editor but was not removed with the notice");
    }
}

void RandomUseTest::wanderOverMap()
{
    const QPoint point = mapPoint();
    describe(QStringLiteral("move the mouse to (%1, %2)").arg(point.x()).arg(point.y()));
    moveMouse(point.x(), point.y());
}

// The events of a double click as the window system delivers them: one placement or
// stroke at most.
void RandomUseTest::doubleClickMap()
{
    const QPoint point = mapPoint();
    describe(QStringLiteral("double click at (%1, %2)").arg(point.x()).arg(point.y()));
    const int co = state().count();
    activate(form1);
    moveMouse(point.x(), point.y());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        mouseEvent(pic1, type, Qt::LeftButton, point);
    // The brush strews its three trees once.
    const QList<QTreeWidgetItem*> chosen = palette->selectedItems();
    const bool brush = !chosen.isEmpty() && chosen.first()->data(0, Palette::kKeyRole).toString() == "Streuen";
    if (state().count() > co + (brush ? 3 : 1))
        fail(QStringLiteral("%1 records before, %2 after").arg(co).arg(state().count()));
}

void RandomUseTest::scroll()
{
    QScrollBar* bar = below(2) == 0 ? hscroll() : vscroll();
    QList<QPointF> before; // picture positions: scrolling must not change them
    for (const ObjectRecord& record : state().objects())
        before << QPointF(double(record.x) + hscroll()->value(), double(record.y) + vscroll()->value());
    activate(form1);
    if (below(2) == 0) {
        const int value = below(bar->maximum() + 1);
        describe(QStringLiteral("drag %1 to %2").arg(bar->objectName()).arg(value));
        bar->setValue(value);
    } else {
        const QList<QAbstractSlider::SliderAction> steps = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
        };
        const QAbstractSlider::SliderAction step = oneOf(steps);
        describe(QStringLiteral("step %1 by action %2").arg(bar->objectName()).arg(int(step)));
        bar->triggerAction(step);
    }
    for (int i = 1; i <= state().count(); ++i) {
        const ObjectRecord& record = state().objects()[i];
        const QPointF now(double(record.x) + hscroll()->value(), double(record.y) + vscroll()->value());
        if (now != before[i - 1])
            return fail(QStringLiteral("record %1 moved on the landscape by scrolling").arg(i));
    }
}

void RandomUseTest::pressDialogButton()
{
    const QString name = oneOf(QStringList{"CancelButton", "Command1", "Command2", "Command3", "Escape"});
    describe("press " + name + " in the action dialog");
    QWidget* dialog = program->dialog().window();
    const int under = firstUnder(QPoint(state().mouseX, state().mouseY));
    const int current = under != 0 ? under : state().currentIndex;
    activate(dialog);
    if (name == "Escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        click(control<QPushButton>(dialog, name));
    if (name == "Command2") {
        const ObjectRecord& deleted = state().objects()[current];
        if (state().currentIndex != current || deleted.x != SharedState::kDeletedPosition
            || deleted.y != SharedState::kDeletedPosition)
            fail(QStringLiteral("record %1 was not removed").arg(current));
        if (!dialog->isVisible())
            fail("the dialog closed on Löschen");
        return;
    }
    if (dialog->isVisible())
        fail("the dialog stayed open");
    if (name == "Command3" && (!form1->isVisible() || !program->moveWindow().isVisible()))
        fail("the move window did not open over the map");
}

// "Löschen" leaves the small window open; its "Verschieben" brings the object back.
void RandomUseTest::deleteThenMove()
{
    describe("Löschen, then Verschieben in the same action dialog");
    QWidget* dialog = program->dialog().window();
    activate(dialog);
    click(control<QPushButton>(dialog, "Command2"));
    const int current = state().currentIndex;
    if (current == 0 || !state().objects()[current].deleted)
        return fail("Löschen deleted nothing");
    click(control<QPushButton>(dialog, "Command3"));
    if (!program->moveWindow().isVisible())
        return fail("the move window did not open");
    // Verschieben takes the first object under the mouse: another one standing where the
    // deleted one stood is moved instead, and the deleted one stays deleted.
    const int moving = state().currentIndex;
    pickInMoveWindow();
    if (moving == current && state().objects()[current].deleted)
        fail(QStringLiteral("record %1 was moved back but stays deleted").arg(current));
}

void RandomUseTest::pickInMoveWindow()
{
    QWidget* window = &program->moveWindow();
    auto* picture = control<QWidget>(window, "picIcon");
    const QPoint point(below(picture->width()), below(picture->height()));
    describe(QStringLiteral("pick (%1, %2) in the move window").arg(point.x()).arg(point.y()));
    const int current = state().currentIndex;
    activate(window);
    window->findChild<QScrollArea*>()->ensureVisible(point.x(), point.y());
    mouseEvent(picture, QEvent::MouseMove, Qt::NoButton, point + QPoint(1, 0));
    mouseEvent(picture, QEvent::MouseMove, Qt::NoButton, point);
    mouseEvent(picture, QEvent::MouseButtonPress, Qt::LeftButton, point);
    mouseEvent(picture, QEvent::MouseButtonRelease, Qt::LeftButton, point);
    const ObjectRecord& moved = state().objects()[current];
    if (moved.x != float(point.x() - hscroll()->value()) || moved.y != float(point.y() - vscroll()->value()))
        fail(QStringLiteral("record %1 is at (%2, %3)").arg(current).arg(moved.x).arg(moved.y));
    if (window->isVisible() || !form1->isVisible())
        fail("the map did not come back after the pick");
}

void RandomUseTest::closeMoveWindow()
{
    describe("close the move window without a pick");
    QWidget* window = &program->moveWindow();
    activate(window);
    window->close();
    if (window->isVisible() || !form1->isVisible())
        fail("the map did not come back");
}

void RandomUseTest::typeIntoWindow(QWidget* window)
{
    const QList<QWidget*> boxes = boxesOf(window);
    // Map name and start message are what the map options are mostly about.
    const bool options = qobject_cast<MapOptionsWindow*>(window);
    QWidget* box = options && below(2) == 0 ? boxes[below(2)] : oneOf(boxes);
    const QString text = textFor(box);
    describe("type " + shown(text) + " into " + window->objectName() + "." + box->objectName());
    activate(window);
    typeInto(box, text);
    // Typed text stays as typed: no completion, no change of letter case.
    const auto* combo = qobject_cast<QComboBox*>(box);
    const QString now = combo ? combo->currentText() : static_cast<QLineEdit*>(box)->text();
    if (!text.contains(QRegularExpression("[\\x00-\\x1f]")) && now != text)
        fail("the box shows " + shown(now));
}

void RandomUseTest::pasteIntoWindow(QWidget* window)
{
    QWidget* box = oneOf(boxesOf(window));
    QString text = randomText(true);
    if (box->objectName() == "name_karte")
        text = mapName() + oneOf(kPastedPieces);
    describe("paste " + shown(text) + " into " + window->objectName() + "." + box->objectName());
    activate(window);
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box))
        edit = combo->lineEdit();
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void RandomUseTest::stepThroughList(QWidget* window)
{
    const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
    if (lists.isEmpty())
        return typeIntoWindow(window);
    QComboBox* list = oneOf(lists);
    const Qt::Key key = oneOf(QList<Qt::Key>{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home});
    describe(QStringLiteral("key %1 in %2.%3").arg(int(key)).arg(window->objectName(), list->objectName()));
    activate(window);
    list->setFocus();
    QTest::keyClick(list, key);
}

void RandomUseTest::moveSlider(QWidget* window)
{
    auto* slider = window->findChild<QSlider*>();
    const Qt::Key key =
        oneOf(QList<Qt::Key>{Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
    describe(QStringLiteral("key %1 on %2.%3").arg(int(key)).arg(window->objectName(), slider->objectName()));
    activate(window);
    slider->setFocus();
    QTest::keyClick(slider, key);
    if (slider->value() < slider->minimum() || slider->value() > slider->maximum())
        fail(QStringLiteral("slider at %1").arg(slider->value()));
}

void RandomUseTest::confirmWindow(QWidget* window)
{
    QPushButton* ok = okButton(window);
    ASSERT_NE(ok, nullptr) << window->objectName().toStdString();
    describe("press " + ok->objectName() + " in " + window->objectName());
    activate(window);
    pressOk(window);
}

// A confirmation that closes its window has stored the texts of its boxes as shown.
void RandomUseTest::pressOk(QWidget* window)
{
    const auto* editor = qobject_cast<EditorWindow*>(window);
    const bool stores = editor || qobject_cast<MapOptionsWindow*>(window);
    QHash<QString, QString> shownTexts;
    bool refusable = false;
    for (QWidget* box : stores ? boxesOf(window) : QList<QWidget*>()) {
        const auto* list = qobject_cast<QComboBox*>(box);
        const QLineEdit* line = list ? list->lineEdit() : static_cast<QLineEdit*>(box);
        refusable = refusable || !boxTextRefusal(line->text(), line->maxLength()).isEmpty();
        shownTexts[box->objectName()] = line->text();
    }
    if (const auto* slider = window->findChild<QSlider*>())
        shownTexts["Slider1"] = QString::number(slider->value());

    click(okButton(window));
    if (refusable && !window->isVisible())
        return fail("a text the store cannot hold as shown was confirmed");
    if (!stores || window->isVisible())
        return;
    const QString section = editor ? state().objects()[editor->objectIndex()].name : QStringLiteral("mapoption");
    for (auto it = shownTexts.cbegin(); it != shownTexts.cend(); ++it) {
        // The wonder dispenser keeps spell and recharge time in its window only.
        const bool kept = window->objectName() == "AForm11" && it.key() != "Combo1";
        const QString key = kept ? QString() : kStoredBoxes.value(it.key());
        if (!key.isEmpty() && store->read(section, key) != it.value())
            return fail(QStringLiteral("%1 of %2 holds %3, the box showed %4")
                            .arg(key, section, shown(store->read(section, key)), shown(it.value())));
    }
}

// A careful user: every list set to one of its entries, every box to a number.
void RandomUseTest::fillInAndConfirm(QWidget* window)
{
    describe("fill in " + window->objectName() + " and press OK");
    activate(window);
    for (QWidget* box : boxesOf(window)) {
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            if (list->count() > 0)
                typeInto(list, list->itemText(below(list->count())));
        } else if (box->objectName() == "name_karte") {
            typeInto(box, mapName());
        } else {
            typeInto(box, QString::number(below(101)));
        }
    }
    pressOk(window);
}

void RandomUseTest::closeWindow(QWidget* window)
{
    activate(window);
    if (below(2) == 0) {
        describe("close " + window->objectName());
        window->close();
    } else {
        describe("press Escape in " + window->objectName());
        QTest::keyClick(window, Qt::Key_Escape);
    }
    if (window->isVisible())
        fail("it stayed open");
}

void RandomUseTest::openMenuEntry(const QString& entry)
{
    describe("menu entry " + entry);
    activate(form1);
    form1->findChild<QAction*>(entry)->trigger();
}

void RandomUseTest::pressF1()
{
    describe("F1");
    activate(form1);
    QTest::keyClick(form1, Qt::Key_F1);
    const QList<RecordingReporter::Box> boxes = newBoxes();
    if (boxes.size() != 1 || boxes.first().title != kHelpTitle)
        fail("no help notice");
}

void RandomUseTest::exportScript()
{
    // The map's name, which a new or opened map has of its own.
    const QString name = program->document().entries().read(u"mapoption", u"name");
    const bool byKey = below(2) == 0; // "Erstellen" is the main window's default button
    describe((byKey ? "Enter" : "Erstellen") + QStringLiteral(" with map name ") + shown(name));
    const QString mapFile = program->document().filePath();
    const QDir folder = mapFile.isEmpty() ? QDir::current() : QFileInfo(mapFile).dir();
    const QString path = folder.filePath(name + ".txt");
    // An earlier script gets a mark of its own, so that a new one is told from it.
    QFile earlier(path);
    const bool existed = earlier.exists();
    const QByteArray before = existed ? "EARLIER SCRIPT\r\n" : "";
    if (existed && !(earlier.open(QIODevice::WriteOnly) && earlier.write(before) == before.size()))
        return fail("the earlier script cannot be marked");
    earlier.close();

    // A map with errors asks first; the user writes it anyway or not.
    const int errors = errorCount(checkMap(program->document()));
    const QString answer = oneOf(QStringList{"Trotzdem erstellen", "Abbrechen"});
    reporter.questions.clear();
    reporter.answers = {answer};
    activate(form1);
    if (byKey)
        QTest::keyClick(form1, Qt::Key_Return);
    else
        click(control<QPushButton>(form1, "Command1"));
    reporter.answers.clear();
    if (reporter.questions.size() != (errors > 0 ? 1 : 0))
        return fail(QStringLiteral("%1 errors, %2 questions").arg(errors).arg(reporter.questions.size()));
    if (errors > 0 && reporter.questions[0] != QStringLiteral("Die Karte hat %1 Fehler. Trotzdem erstellen?").arg(errors))
        return fail("the question is " + shown(reporter.questions[0]));

    QFile file(path);
    if (errors > 0 && answer == "Abbrechen") {
        const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (file.exists() != existed || after != before || !newBoxes().isEmpty())
            fail("a cancelled export changed the earlier file or said something");
        return;
    }
    const bool failed = !newBoxes().isEmpty() && newBoxes().last().isError;
    ++exports_;
    refusedExports_ += failed ? 1 : 0;
    if (failed) {
        const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (file.exists() != existed || after != before)
            fail("a failed export changed the earlier file");
    } else if (!file.open(QIODevice::ReadOnly)) {
        fail("no script file and no message");
    } else {
        const QByteArray bytes = file.readAll();
        checkImport(bytes);
        if (!bytes.startsWith(kFirstLine) || !bytes.endsWith(kLastLine))
            fail("the script is incomplete");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const bool crOk = bytes[i] != '\r' || (i + 1 < bytes.size() && bytes[i + 1] == '\n');
            const bool lfOk = bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r');
            if (!crOk || !lfOk)
                return fail(QStringLiteral("a lone line break at byte %1").arg(i));
        }
        const bool ascii = !name.contains(QRegularExpression("[^\\x20-\\x7e]"));
        if (ascii && !bytes.contains("\r\nSTART_GAME_MESSAGE(\"" + name.toLatin1() + "\", 3)\r\n"))
            fail("the map name line is missing");
    }
    // Neither a failed nor a done export leaves a temporary file behind.
    for (const QString& where : {maps_, savedMaps_}) {
        for (QDirIterator it(where, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString left = it.next();
            if (!left.endsWith(".txt") && !(where == savedMaps_ && left.endsWith(".tolmarix")))
                fail("a file was left behind: " + shown(left));
        }
    }
}

// Writes to the store fail for a while, as on a full disk.
void RandomUseTest::toggleDiskFull()
{
    diskFull_ = !diskFull_;
    describe(diskFull_ ? "the disk runs full" : "the disk has room again");
    if (diskFull_) {
        refuseStoreWrites();
    } else {
        allowStoreWrites();
        checkStoredOnDisk();
    }
}

// The store file is deleted or replaced under the running program, as a user or a backup
// tool may do. The store's check before the next confirmation writes everything it holds
// there again; nothing confirmed is lost.
void RandomUseTest::replaceStoreFile()
{
    const QString path = store->path();
    const QString folder = QFileInfo(path).absolutePath();
    const QString earlier = folder + "/earlier.sqlite3";
    const int kind = below(3);
    if (kind == 2 && !QFileInfo::exists(earlier)) {
        describe("copy the store file, as a backup");
        if (!QFile::copy(path, earlier))
            fail("the store file cannot be copied");
        return;
    }
    if (kind == 0) {
        describe("delete the store file");
        if (!QFile::remove(path))
            return fail("the store file cannot be deleted");
    } else if (kind == 1) {
        describe("replace the store file by one of another run");
        const QString other = folder + "/other.sqlite3";
        QFile::remove(other);
        if (!SettingsStore::open(other).store->write("Fremd 1", "Zeile", "fremd").ok())
            return fail("the other run's store cannot be written");
        if (std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) != 0)
            return fail("the store file cannot be replaced");
    } else {
        describe("put the earlier copy of the store file back");
        if (std::rename(QFile::encodeName(earlier).constData(), QFile::encodeName(path).constData()) != 0)
            return fail("the earlier copy cannot be put back");
    }
    const WriteResult result = store->sync();
    if (!result.ok() || !result.notice.contains(QDir::toNativeSeparators(path)))
        return fail("the store did not write its file again: " + shown(result.error + result.notice));
    checkStoredOnDisk();
}

// The map as a step leaves it: the table in picture pixels, the counters, the stored
// entries and the script "Erstellen" would write.
struct RandomUseTest::MapState {
    std::vector<PlacedObject> objects;
    std::array<int, kTypeKeyCount> counters{};
    QStringList entries;
    QByteArray script;
    bool operator==(const MapState&) const = default;
};

RandomUseTest::MapState RandomUseTest::mapState() const
{
    const MapDocument& document = program->document();
    const MapContent content = document.content();
    MapState state{content.objects, content.counters, {}, script()};
    QStringList sections = {kMapSection};
    for (const PlacedObject& object : content.objects)
        sections << object.name;
    for (const QString& section : sections) {
        for (const auto& [key, value] : document.entries().entriesOf(section)) {
            // A map that reads the store keeps an entry that went away as the empty text.
            if (!document.readsStore() || !value.isEmpty())
                state.entries << section + " | " + key.toCaseFolded() + " = " + value;
        }
    }
    state.entries.sort();
    return state;
}

QByteArray RandomUseTest::script() const
{
    const ComposedScript script = composeScript(program->document().entries(), program->document().state(), program->document().keptLines());
    return script.problem.isEmpty() ? script.bytes : script.problem.toUtf8();
}

// "Speichern unter…" into one of a few files, or "Speichern" (Ctrl+S) into the map's own.
void RandomUseTest::saveMap()
{
    MapDocument& document = program->document();
    const bool asNew = document.filePath().isEmpty() || below(3) == 0;
    const QString path = QStringLiteral("%1/Karte %2.tolmarix").arg(savedMaps_).arg(below(3) + 1);
    describe(asNew ? "save as " + shown(path) : "Ctrl+S into " + shown(document.filePath()));
    const QByteArray before = script();
    activate(form1);
    reporter.chosenFiles = {path};
    if (asNew)
        form1->findChild<QAction*>("DateiSpeichernUnter")->trigger();
    else
        QTest::keyClick(form1, Qt::Key_S, Qt::ControlModifier);
    reporter.chosenFiles.clear();
    if (document.isModified() || !newBoxes().isEmpty())
        return fail("the map was not saved");
    if (!form1->windowTitle().startsWith(QFileInfo(document.filePath()).fileName() + " – "))
        fail("the title does not name the saved map: " + shown(form1->windowTitle()));
    savedScripts_[document.filePath()] = before;
}

// "Öffnen…" of a saved map: "Erstellen" then writes what it wrote when the map was saved.
void RandomUseTest::openMap()
{
    const QStringList paths = savedScripts_.keys();
    QStringList sorted = paths;
    sorted.sort();
    const QString path = oneOf(sorted);
    const QString answer = oneOf(QStringList{"Speichern", "Verwerfen", "Abbrechen"});
    describe("open " + shown(path) + ", answering " + answer + " if asked");
    MapDocument& document = program->document();
    const bool asked = document.isModified();
    const MapState before = mapState();
    activate(form1);
    reporter.answers = {answer};
    // Saving a map never saved asks for its file first.
    reporter.chosenFiles = {QStringLiteral("%1/Karte %2.tolmarix").arg(savedMaps_).arg(below(3) + 1), path};
    if (!asked || answer != "Speichern" || !document.filePath().isEmpty())
        reporter.chosenFiles.removeFirst();
    const QString savedTo = document.filePath().isEmpty() ? reporter.chosenFiles.first() : document.filePath();
    const QByteArray saving = script();
    form1->findChild<QAction*>("DateiOeffnen")->trigger();
    reporter.answers.clear();
    reporter.chosenFiles.clear();
    if (asked && answer == "Abbrechen") {
        if (!(mapState() == before) || !document.isModified())
            fail("cancelling changed the map");
        return;
    }
    if (asked && answer == "Speichern")
        savedScripts_[QFileInfo(savedTo).absoluteFilePath()] = saving;
    if (document.filePath() != path || document.isModified())
        return fail("the map was not opened");
    if (script() != savedScripts_.value(path))
        fail("the opened map writes another script than the map did when it was saved");
    if (mark_.state)
        mark_ = {}; // another map, another history
}

// "Neu": the landscape of a new, empty map.
void RandomUseTest::newMap()
{
    describe("new map, discarding unsaved changes");
    activate(form1);
    reporter.answers = {"Verwerfen"};
    form1->findChild<QAction*>("DateiNeu")->trigger();
    reporter.answers.clear();
    QWidget* choice = &program->mapChoice();
    if (!waitActive(choice))
        return fail("the map choice did not open");
    typeInto(control<QComboBox>(choice, "Combo1"), oneOf(QStringList{"FourGods", "TwoGods", "ThreeGods"}));
    const int co = state().count();
    click(control<QPushButton>(choice, "cmdOK"));
    if (!newBoxes().isEmpty() && newBoxes().last().isError) {
        // The store refused the landscape: the map stays as it was, the choice open.
        if (state().count() != co || !choice->isVisible())
            fail("a refused new map changed the map");
        click(control<QPushButton>(choice, "cmdCancel"));
        return;
    }
    if (state().count() != 0 || program->document().isModified() || !form1->isVisible())
        fail("the new map is not empty and unchanged");
    mark_ = {};
}

void RandomUseTest::undoOrRedo(bool undo)
{
    describe(undo ? "Ctrl+Z" : "Ctrl+Y");
    activate(form1);
    const int index = program->document().historyIndex();
    QTest::keyClick(form1, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    if (program->document().historyIndex() != index + (undo ? -1 : 1))
        fail("the step was not undone or done again");
}

// Undoing every step since the mark brings back the map as it was at the mark; doing them
// all again brings back the map as it is. Then the mark moves here.
void RandomUseTest::checkHistory()
{
    MapDocument& document = program->document();
    const int index = document.historyIndex();
    if (mark_.state && mark_.lowest >= mark_.index && index > mark_.index) {
        describe(QStringLiteral("undo %1 steps and do them again").arg(index - mark_.index));
        const MapState now = mapState();
        for (int i = index; i > mark_.index; --i) {
            if (!document.undo().ok())
                return fail("an undo was refused");
        }
        if (!(mapState() == *mark_.state))
            return fail("undoing every step since the mark did not bring back the map");
        for (int i = mark_.index; i < index; ++i) {
            if (!document.redo().ok())
                return fail("a redo was refused");
        }
        if (!(mapState() == now))
            return fail("doing the steps again did not bring back the map");
        ++historyChecks_;
    } else {
        describe("mark the history");
    }
    mark_ = {index, index, std::make_shared<const MapState>(mapState())};
}

// Importing a script the program wrote gives a map that writes it again.
void RandomUseTest::checkImport(const QByteArray& script)
{
    const std::string difference = roundTripDifference(script, scriptOfImport(script, *store));
    if (!difference.empty())
        fail("the map imported from the script writes another one: " + QString::fromStdString(difference));
}

// What the program reads from its store is what the next run finds in the file.
void RandomUseTest::checkStoredOnDisk()
{
    const std::unique_ptr<SettingsStore> nextRun = reopenStore();
    QStringList sections = {"mapoption"};
    for (const ObjectRecord& record : state().objects())
        sections << record.name;
    for (const QString& section : sections) {
        for (const QString& key : kStoredKeys) {
            if (store->read(section, key) != nextRun->read(section, key))
                return fail(QStringLiteral("%1 of %2 is not in the file as the program reads it").arg(key, section));
        }
    }
}

TEST_F(RandomUseTest, ThousandsOfUserActionsKeepTheMapSound)
{
    const int first = environmentNumber("TOLMARIX_RANDOM_SEED", 1931);
    const int seeds = environmentNumber("TOLMARIX_RANDOM_SEEDS", 1);
    const int steps = environmentNumber("TOLMARIX_RANDOM_STEPS", 3000);
    for (int seed = first; seed < first + seeds && !HasFailure(); ++seed)
        run(unsigned(seed), steps);
}

} // namespace
