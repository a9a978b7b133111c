// The map view's icon pass over a full table, painting it at several zooms beside the
// landscape alone, and placements one after another.
#include "BenchReport.h"
#include "app/Program.h"
#include "document/MapDocument.h"
#include "model/Coordinates.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "widgets/Pictures.h"
#include "widgets/SilentReporter.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <numeric>
#include <random>

namespace {

// A program over a store of its own, its main window shown.
struct Run {
    // Declared first, so the directory exists before the store opens a file inside it and is
    // removed only after the store is gone.
    QTemporaryDir dir;
    // The settings file lies in the fresh temporary directory, so each Run starts from an empty
    // store.
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath(QStringLiteral("s.sqlite3"))).store;
    SilentReporter reporter;
    // Declared after the store and reporter, so it is built after them and destroyed before them.
    Program program{*store, reporter};

    Run() { program.showMainWindow(); }
};

// Reads /proc/self/statm, whose second field is the count of resident pages. When the file cannot
// be read, both fields stay 0 and the result is 0.
long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // Pages to kilobytes at 4 kB a page: 25000 pages give 100000 kB.
    return resident * 4;
}

void BM_IconPassOverFullTable(benchmark::State& state)
{
    Run run;
    SharedState& shared = run.program.state();
    // A fixed seed gives the same positions on every run, so results stay comparable.
    std::mt19937 random(3);
    // The 15 subtracted keeps a 15-pixel square from each position inside the view.
    std::uniform_int_distribution<int> x(0, MapView::kWidth - 15);
    std::uniform_int_distribution<int> y(0, MapView::kHeight - 15);
    for (int i = 0; i < ObjectTable::kCapacity; ++i) {
        // A new random mouse position is set before each place call, so each object gets its own
        // spot.
        shared.mouseX = qint16(x(random));
        shared.mouseY = qint16(y(random));
        // Cycles through the type keys in turn. With 10 keys, object 23 gets key 3.
        run.program.document().place(allTypeKeys()[std::size_t(i % kTypeKeyCount)]);
    }
    MainWindow& window = run.program.mainWindow();
    // One untimed pass first, so whatever the first pass allocates lies in the baseline and is not
    // counted as growth.
    window.iconPass(15);
    const long before = residentKilobytes();
    for (auto _ : state)
        window.iconPass(15);
    // Resident memory after every timed pass minus the baseline, showing whether repeated passes
    // keep growing it.
    state.counters["resident_growth_kB"] = double(residentKilobytes() - before);
}
BENCHMARK(BM_IconPassOverFullTable)->Unit(benchmark::kMillisecond);

// A full table spread over the whole landscape picture, the main window at `percent`.
struct FullMapAt : Run {
    // Positions span the whole landscape picture rather than the view, so many objects lie outside
    // the part shown.
    explicit FullMapAt(int percent)
    {
        SharedState& shared = program.state();
        std::mt19937 random(11);
        std::uniform_int_distribution<int> x(0, kPictureWidth - 15);
        std::uniform_int_distribution<int> y(0, kPictureHeight - 15);
        for (int i = 0; i < ObjectTable::kCapacity; ++i) {
            shared.mouseX = qint16(x(random));
            shared.mouseY = qint16(y(random));
            program.document().place(allTypeKeys()[std::size_t(i % kTypeKeyCount)]);
        }
        MainWindow& window = program.mainWindow();
        auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
        // The zoom is changed one action at a time until it equals `percent`: the enlarge action
        // above 100, the shrink action otherwise.
        const char* entry = percent > 100 ? "AnsichtVergroessern" : "AnsichtVerkleinern";
        while (view->zoom() != percent)
            window.findChild<QAction*>(QLatin1String(entry))->trigger();
    }
};

// One frame: the landscape and every object anew, as after a scroll or a zoom.
void BM_PaintFullMap(benchmark::State& state)
{
    // The argument is the zoom percent from the registration below.
    FullMapAt run(int(state.range(0)));
    for (auto _ : state)
        run.program.mainWindow().repaintMap();
}
// Registered as BM_PaintFullMap/25, /100 and /400. The ratios further down use exactly these
// names.
BENCHMARK(BM_PaintFullMap)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The floor: the landscape alone at 100 %.
void BM_PaintLandscapeAlone(benchmark::State& state)
{
    // Built on the same full table as the full paints, so the only difference is that the objects
    // are left out.
    FullMapAt run(100);
    auto* view = run.program.mainWindow().findChild<MapView*>(QStringLiteral("Pic1"));
    for (auto _ : state)
        view->paintLandscape(landscapePicture(), 0, 0);
}
BENCHMARK(BM_PaintLandscapeAlone)->Unit(benchmark::kMillisecond);

// Each mouse move of a drag of 1000 selected objects, handled and painted.
void BM_DragThousandObjects(benchmark::State& state)
{
    FullMapAt run(100);
    MainWindow& window = run.program.mainWindow();
    auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
    // The indices of the objects touching that rectangle. The resize keeps the first 1000 of them.
    std::vector<int> visible = run.program.state().objects().touching(100, 100, 600, 500);
    visible.resize(1000);
    window.select(visible);
    const ObjectRecord& grabbed = run.program.state().objects()[visible.front()];
    // The button that causes the event is Left for a press or release and none for a move. The
    // buttons held are passed on their own, so a move during the drag carries Left as held.
    const auto send = [view](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    // The press lands one pixel inside the corner of the first selected object.
    const QPointF at(grabbed.x + 1, grabbed.y + 1);
    // The mouse first moves to the point, so the view has seen it there before the press.
    send(QEvent::MouseMove, at, Qt::NoButton);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    int step = 0;
    for (auto _ : state)
        send(QEvent::MouseMove, at + QPointF(++step % 2 ? 7 : -7, 3), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
}
BENCHMARK(BM_DragThousandObjects)->Unit(benchmark::kMillisecond);

// A rubber band over the whole landscape, through the position grid, and its selection.
void BM_RubberBandOverAll(benchmark::State& state)
{
    FullMapAt run(100);
    for (auto _ : state) {
        // Cleared first, so each iteration times a selection that starts from nothing.
        run.program.mainWindow().select({});
        run.program.mainWindow().select(run.program.state().objects().touching(0, 0, kPictureWidth, kPictureHeight));
    }
}
BENCHMARK(BM_RubberBandOverAll)->Unit(benchmark::kMillisecond);

// Strg+A and Entf over 32767 objects as one step, and its undo.
void BM_SelectAllAndDelete(benchmark::State& state)
{
    FullMapAt run(100);
    auto* view = run.program.mainWindow().findChild<MapView*>(QStringLiteral("Pic1"));
    const auto type = [view](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view, &event);
    };
    for (auto _ : state) {
        type(Qt::Key_A, Qt::ControlModifier);
        type(Qt::Key_Delete, Qt::NoModifier);
        // The undo that brings every object back is not timed. Each iteration then deletes a full
        // table again.
        state.PauseTiming();
        // A non-empty error means the undo was refused.
        if (run.program.document().undo().error.size() > 0)
            state.SkipWithError("undo refused");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectAllAndDelete)->Unit(benchmark::kMillisecond);

void BM_UndoDeletionOfAll(benchmark::State& state)
{
    FullMapAt run(100);
    std::vector<int> all(std::size_t(ObjectTable::kCapacity));
    // Fills 1, 2, 3 and so on up to kCapacity.
    std::iota(all.begin(), all.end(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        // The deletion is not timed; only the undo after it is.
        run.program.document().deleteObjects(all);
        state.ResumeTiming();
        if (run.program.document().undo().error.size() > 0)
            state.SkipWithError("undo refused");
    }
}
BENCHMARK(BM_UndoDeletionOfAll)->Unit(benchmark::kMillisecond);

// Each pairing gives a name, the benchmark measured and the one it is set against. The benchmark
// names must match the registered ones exactly.
const int kDrag = bench::ratio("drag_move_vs_landscape", "BM_DragThousandObjects", "BM_PaintLandscapeAlone", 50);
const int kBand = bench::ratio("rubber_band_vs_landscape", "BM_RubberBandOverAll", "BM_PaintLandscapeAlone", 50);
const int kDelete = bench::ratio("select_all_delete_vs_icon_pass", "BM_SelectAllAndDelete", "BM_IconPassOverFullTable", 35);
const int kUndo = bench::ratio("undo_delete_all_vs_icon_pass", "BM_UndoDeletionOfAll", "BM_IconPassOverFullTable", 35);

// The paint names carry their argument suffix, as registered above.
const int kPaint25 = bench::ratio("paint_25_vs_landscape", "BM_PaintFullMap/25", "BM_PaintLandscapeAlone", 50);
const int kPaint100 = bench::ratio("paint_100_vs_landscape", "BM_PaintFullMap/100", "BM_PaintLandscapeAlone", 50);
const int kPaint400 = bench::ratio("paint_400_vs_landscape", "BM_PaintFullMap/400", "BM_PaintLandscapeAlone", 50);

// Places n objects through the map view's mouse handling, each opening the dialog and
// its editor; time per object stays flat when the whole is linear.
void BM_PlaceObjects(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A new program for each size, built untimed, so only the placements themselves are timed.
        auto run = std::make_unique<Run>();
        MainWindow& window = run->program.mainWindow();
        auto* palette = window.findChild<Palette*>(QStringLiteral("TreeView1"));
        auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
        auto select = [palette](const QString& key) { palette->setCurrentItem(palette->node(key)); };
        SharedState& shared = run->program.state();
        shared.placementArmed = true;
        // The first placement is a citadel. Every later one is a field, so the loop from 1 brings
        // the total to n: 2048 gives 1 citadel and 2047 fields.
        select(QStringLiteral("Zitadelle"));
        Q_EMIT view->buttonPressed(Qt::LeftButton);
        select(QStringLiteral("Feld"));
        std::mt19937 random(5);
        std::uniform_int_distribution<int> x(0, MapView::kWidth - 1);
        std::uniform_int_distribution<int> y(0, MapView::kHeight - 1);
        state.ResumeTiming();

        for (int i = 1; i < n; ++i) {
            shared.mouseX = qint16(x(random));
            shared.mouseY = qint16(y(random));
            Q_EMIT view->buttonPressed(Qt::LeftButton);
        }

        state.PauseTiming();
        // The count must equal n, or the time did not cover n placements.
        if (shared.count() != n)
            state.SkipWithError("not every object was placed");
        // The program is torn down untimed as well.
        run.reset();
        state.ResumeTiming();
    }
    // The size each run's time is fitted against by the complexity fit.
    state.SetComplexityN(n);
    // As an iteration-invariant rate the value is n × iterations ÷ seconds, and inverting it gives
    // seconds per object. For example, 32767 objects in 3.2767 s give 100 µs each.
    state.counters["per_object_us"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
// Each size runs once, and the three times are fitted to a line in n.
BENCHMARK(BM_PlaceObjects)
    ->Arg(2048)
    ->Arg(8192)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oN);

} // namespace
