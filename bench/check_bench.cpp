// The map check of the largest map the table holds, beside composing its script: the
// check reads every line of that script, so composing it is its floor. And what the
// check that follows the map takes of the user interface's time after a change, beside
// the 16 ms of one frame, and what a property form holds then to name a statement's line.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "export/LiveCheck.h"
#include "export/MapCheck.h"
#include "export/ScriptWriter.h"
#include "export/StatementLines.h"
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

// As the check that follows the map runs it: learning where every statement stands.
void checkLargestMap(benchmark::State& state)
{
    const MapDocument& document = *largestMap().opened;
    for (auto _ : state) {
        StatementLines lines(document.state().count());
        benchmark::DoNotOptimize(checkMap(MapToCheck{document.state(), document.entries(), document.keptLines(),
                                                     document.importNotes(), nullptr, &lines}));
    }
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

int lastVillager(const MapDocument& document)
{
    int last = document.state().count();
    while (!document.objects()[last].name.startsWith(QLatin1String("DorfB ")))
        --last;
    return last;
}

// What a property form counts to name its statement's line in a red frame's sentence, for
// the last villager of the table, where no check follows the map: once after each change
// of the map, and only while a box shows such a problem. At most one composing of the script.
void statementLineLargestMap(benchmark::State& state)
{
    const MapDocument& document = *largestMap().opened;
    const int last = lastVillager(document);
    for (auto _ : state)
        benchmark::DoNotOptimize(statementLine(document.entries(), document.state(), last, u"menschzeile"));
}

// What a property form holds to name that line after a change, beside the check that
// follows the map: it reads the line that check found last. The change is not timed.
void formLineAfterChange(benchmark::State& state)
{
    MapDocument& document = *largestMap().opened;
    LiveCheck live(document, {});
    const int last = lastVillager(document);
    while (!live.isCurrent())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qint16 x = 100;
    for (auto _ : state) {
        state.PauseTiming();
        x = qint16(x == 100 ? 200 : 100);
        document.moveObject(1, x, 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(document.checkedLines()->line(last, TypeKey::DorfB, u"menschzeile"));
    }
    while (!live.isCurrent())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
BENCHMARK(formLineAfterChange)->Apply(inMilliseconds)->Iterations(20);
BENCHMARK(oneFrame)->Apply(inMilliseconds);

namespace {
const int kCheck = bench::ratio("check_vs_compose", "checkLargestMap", "composeLargestMap", 2);
const int kLine = bench::ratio("statement_line_vs_compose", "statementLineLargestMap", "composeLargestMap", 1);
const int kHold = bench::ratio("live_check_hold_vs_frame", "liveCheckHold", "oneFrame", 1);
const int kFormLine = bench::ratio("form_line_hold_vs_frame", "formLineAfterChange", "oneFrame", 1);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestMap();
    bench::runAndReport(argc, argv);
    return 0;
}
