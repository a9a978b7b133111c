// The map check of the largest map the table holds, beside composing its script: the
// check reads every line of that script, so composing it is its floor.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "export/MapCheck.h"
#include "export/ScriptWriter.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
}

} // namespace

BENCHMARK(checkLargestMap)->Apply(inMilliseconds);
BENCHMARK(composeLargestMap)->Apply(inMilliseconds);

namespace {
const int kCheck = bench::ratio("check_vs_compose", "checkLargestMap", "composeLargestMap", 2);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestMap();
    bench::runAndReport(argc, argv);
    return 0;
}
