// The map view's icon pass over a full table, and placements one after another.
#include "document/MapDocument.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"
#include "workspace/Program.h"
#include "workspace/SilentReporter.h"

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
