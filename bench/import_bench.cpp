// "Skript importieren…" of the largest map's script (32,767 objects, every statement
// stored, 4.9 MB), beside reading the same file and splitting it into lines. Prints both
// times and their ratio.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapEntries.h"
#include "export/ScriptWriter.h"
#include "import/ScriptImport.h"
#include "store/SettingsStore.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kRepetitions = 9;

// The largest map's script, written once.
struct LargestScript {
    QTemporaryDir dir;
    QString path = dir.filePath("Gross.txt");

    LargestScript()
    {
        const std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
        const MapContent content = largestMapContent();
        SharedState table;
        for (const PlacedObject& object : content.objects)
            table.appendRecord(*typeOfName(object.name), object.x, object.y, object.name);
        const ComposedScript script = composeScript(MapEntries(*store, content.sections), table);
        QFile file(path);
        if (!script.problem.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(script.bytes) != script.bytes.size())
            std::abort();
    }
};

LargestScript& largestScript()
{
    static LargestScript script;
    return script;
}

void importLargestScript(benchmark::State& state)
{
    LargestScript& script = largestScript();
    for (auto _ : state) {
        const ImportedScript imported = importScriptFile(script.path);
        // Every object of the map but the dispensers, whose statements the script leaves out.
        if (!imported.content || !imported.content->keptLines.isEmpty() || imported.content->objects.size() < 30000) {
            state.SkipWithError("the script did not make the map");
            return;
        }
    }
}

// The floor: the same file read and split into lines.
void readAndSplitLines(benchmark::State& state)
{
    LargestScript& script = largestScript();
    for (auto _ : state) {
        QFile file(script.path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("not read");
            return;
        }
        const QByteArrayList lines = file.readAll().split('\n');
        benchmark::DoNotOptimize(lines.size());
    }
}

} // namespace

BENCHMARK(importLargestScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(readAndSplitLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
namespace {
// The goal of 300 ms, over the floor's 4 to 5 ms on the machine of docs/performance.md.
const int kImport = bench::ratio("import_vs_read_and_split", "importLargestScript", "readAndSplitLines", 70);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestScript();
    bench::runAndReport(argc, argv);
    return 0;
}
