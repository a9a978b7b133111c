// The map check of the largest map the table holds, beside composing its script: the
// check reads every line of that script, so composing it is its floor. And what the
// check that follows the map takes of the user interface's time after a change, beside
// the 16 ms of one frame.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "export/LiveCheck.h"
#include "export/MapCheck.h"
#include "export/ScriptWriter.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

constexpr int kRepetitions = 9;

// The largest map saved and opened again, as users of map files have it.
struct LargestMap {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<MapDocument> opened;

    LargestMap()
    {
        store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
        const QString path = dir.filePath("Gross.tolmarix");
        if (!MapFile::save(path, largestMapContent()))
            std::abort();
        MapFile::Read read = MapFile::load(path);
        if (!read.content)
            std::abort();
        opened = std::make_unique<MapDocument>(*store);
        opened->replace(*read.content, path, false);
    }
};

LargestMap& largestMap()
{
    static LargestMap map;
    return map;
}

void checkLargestMap(benchmark::State& state)
{
    const MapDocument& document = *largestMap().opened;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkMap(document));
}

void composeLargestMap(benchmark::State& state)
{
    const MapDocument& document = *largestMap().opened;
    for (auto _ : state)
        benchmark::DoNotOptimize(composeScript(document.entries(), document.state(), document.keptLines(), true));
}

// A change, then what the user interface does to start its check: the copy of the map
// that another thread checks. The check itself and the change are not timed.
void liveCheckHold(benchmark::State& state)
{
    MapDocument& document = *largestMap().opened;
    LiveCheck live(document, {});
    qint16 x = 100;
    for (auto _ : state) {
        state.PauseTiming();
        while (!live.isCurrent())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        x = qint16(x == 100 ? 200 : 100);
        document.moveObject(1, x, 100);
        state.ResumeTiming();
        live.checkNow();
    }
    while (!live.isCurrent())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What a property form counts to name its statement's line in a red frame's sentence, for
// the last villager of the table: once after each change of the map, and only while a box
// shows such a problem. At most one composing of the script.
void statementLineLargestMap(benchmark::State& state)
{
    const MapDocument& document = *largestMap().opened;
    int last = document.state().co();
    while (!document.objects()[last].name.startsWith(QLatin1String("DorfB ")))
        --last;
    for (auto _ : state)
        benchmark::DoNotOptimize(statementLine(document.entries(), document.state(), last, u"menschzeile"));
}

// One frame of the screen: what a hold of the user interface must stay within.
void oneFrame(benchmark::State& state)
{
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
}

} // namespace

BENCHMARK(checkLargestMap)->Apply(inMilliseconds);
BENCHMARK(composeLargestMap)->Apply(inMilliseconds);
BENCHMARK(statementLineLargestMap)->Apply(inMilliseconds);
BENCHMARK(liveCheckHold)->Apply(inMilliseconds)->Iterations(20);
BENCHMARK(oneFrame)->Apply(inMilliseconds);

namespace {
const int kCheck = bench::ratio("check_vs_compose", "checkLargestMap", "composeLargestMap", 2);
const int kLine = bench::ratio("statement_line_vs_compose", "statementLineLargestMap", "composeLargestMap", 1);
const int kHold = bench::ratio("live_check_hold_vs_frame", "liveCheckHold", "oneFrame", 1);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestMap();
    bench::runAndReport(argc, argv);
    return 0;
}
