// The map view's icon pass over a full table, painting it at several zooms beside the
// landscape alone, and placements one after another.
#include "document/MapDocument.h"
#include "BenchReport.h"
#include "model/Coordinates.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"
#include "workspace/Program.h"
#include "workspace/SilentReporter.h"

#include <QAction>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <random>

namespace {

// A program over a store of its own, its main window shown.
struct Run {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath(QStringLiteral("s.sqlite3"))).store;
    SilentReporter reporter;
    Program program{*store, reporter};

    Run() { program.showMainWindow(); }
};

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

void BM_IconPassOverFullTable(benchmark::State& state)
{
    Run run;
    SharedState& shared = run.program.state();
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(0, MapView::kWidth - 15);
    std::uniform_int_distribution<int> y(0, MapView::kHeight - 15);
    for (int i = 0; i < ObjectTable::kCapacity; ++i) {
        shared.mousex = qint16(x(random));
        shared.mousey = qint16(y(random));
        run.program.document().place(allTypeKeys()[std::size_t(i % kTypeKeyCount)]);
    }
    MainWindow& window = run.program.mainWindow();
    window.iconPass(15);
    const long before = residentKilobytes();
    for (auto _ : state)
        window.iconPass(15);
    state.counters["resident_growth_kB"] = double(residentKilobytes() - before);
}
BENCHMARK(BM_IconPassOverFullTable)->Unit(benchmark::kMillisecond);

// A full table spread over the whole landscape picture, the main window at `percent`.
struct FullMapAt : Run {
    explicit FullMapAt(int percent)
    {
        SharedState& shared = program.state();
        std::mt19937 random(11);
        std::uniform_int_distribution<int> x(0, kPictureWidth - 15);
        std::uniform_int_distribution<int> y(0, kPictureHeight - 15);
        for (int i = 0; i < ObjectTable::kCapacity; ++i) {
            shared.mousex = qint16(x(random));
            shared.mousey = qint16(y(random));
            program.document().place(allTypeKeys()[std::size_t(i % kTypeKeyCount)]);
        }
        MainWindow& window = program.mainWindow();
        auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
        const char* entry = percent > 100 ? "AnsichtVergroessern" : "AnsichtVerkleinern";
        while (view->zoom() != percent)
            window.findChild<QAction*>(QLatin1String(entry))->trigger();
    }
};

// One frame: the landscape and every object anew, as after a scroll or a zoom.
void BM_PaintFullMap(benchmark::State& state)
{
    FullMapAt run(int(state.range(0)));
    for (auto _ : state)
        run.program.mainWindow().repaintMap();
}
BENCHMARK(BM_PaintFullMap)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The floor: the landscape alone at 100 %.
void BM_PaintLandscapeAlone(benchmark::State& state)
{
    FullMapAt run(100);
    auto* view = run.program.mainWindow().findChild<MapView*>(QStringLiteral("Pic1"));
    for (auto _ : state)
        view->paintLandscape(0, 0);
}
BENCHMARK(BM_PaintLandscapeAlone)->Unit(benchmark::kMillisecond);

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
        auto run = std::make_unique<Run>();
        MainWindow& window = run->program.mainWindow();
        auto* palette = window.findChild<Palette*>(QStringLiteral("TreeView1"));
        auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
        auto select = [palette](const QString& key) { palette->setCurrentItem(palette->node(key)); };
        SharedState& shared = run->program.state();
        shared.clickedflag = true;
        select(QStringLiteral("Zitadelle"));
        Q_EMIT view->buttonPressed(Qt::LeftButton);
        select(QStringLiteral("Feld"));
        std::mt19937 random(5);
        std::uniform_int_distribution<int> x(0, MapView::kWidth - 1);
        std::uniform_int_distribution<int> y(0, MapView::kHeight - 1);
        state.ResumeTiming();

        for (int i = 1; i < n; ++i) {
            shared.mousex = qint16(x(random));
            shared.mousey = qint16(y(random));
            Q_EMIT view->buttonPressed(Qt::LeftButton);
        }

        state.PauseTiming();
        if (shared.co() != n)
            state.SkipWithError("not every object was placed");
        run.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.counters["per_object_us"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PlaceObjects)
    ->Arg(2048)
    ->Arg(8192)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oN);

} // namespace
