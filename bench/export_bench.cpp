// "Erstellen" on the largest map the table holds, beside a plain buffered write of the
// same bytes. Prints both times and their ratio.
#include "LargestMap.h"
#include "document/MapEntries.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>
#include <unistd.h>

namespace {

struct LargestMap {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<MapEntries> entries;
    SharedState state;
    QString folder;

    LargestMap()
    {
        store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
        folder = dir.filePath("maps");
        QDir().mkpath(folder);
        if (!store->commit(fillLargestMap(state)))
            std::abort();
        // A map begun without a file: its statements are read from the store.
        entries = std::make_unique<MapEntries>(*store);
    }
};

LargestMap& largestMap()
{
    static LargestMap map;
    return map;
}

void exportLargestMap(benchmark::State& state)
{
    LargestMap& map = largestMap();
    qint64 bytes = 0;
    for (auto _ : state) {
        const WriteResult result = writeScript(*map.entries, map.state, map.folder);
        if (!result) {
            state.SkipWithError(result.error.toStdString().c_str());
            return;
        }
        bytes = QFileInfo(QDir(map.folder).filePath("Gross.txt")).size();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The same lines through a C stream: no store, no encoding, no temporary file; with
// `synced` the bytes are also flushed to the disk, as a finished script is.
void plainBufferedWrite(benchmark::State& state, bool synced)
{
    LargestMap& map = largestMap();
    if (!writeScript(*map.entries, map.state, map.folder)) {
        state.SkipWithError("export failed");
        return;
    }
    QFile exported(QDir(map.folder).filePath("Gross.txt"));
    exported.open(QIODevice::ReadOnly);
    const QByteArray all = exported.readAll();
    QByteArrayList lines = all.split('\n');
    lines.removeLast(); // after the last line end
    const QByteArray path = QDir(map.folder).filePath("plain.txt").toLocal8Bit();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        for (const QByteArray& line : lines) {
            std::fwrite(line.constData(), 1, std::size_t(line.size()), file);
            std::fputc('\n', file);
        }
        if (synced) {
            std::fflush(file);
            ::fsync(fileno(file));
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * all.size());
}

// Repeated and interleaved (see main), compared by their medians: the machine's other
// work then weighs on both sides alike.
constexpr int kRepetitions = 9;
BENCHMARK(exportLargestMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK_CAPTURE(plainBufferedWrite, unsynced, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK_CAPTURE(plainBufferedWrite, synced, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

// Remembers the median time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                milliseconds[run.run_name.function_name + run.run_name.args] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    largestMap();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double exportMs = reporter.milliseconds["exportLargestMap"];
    const double plainMs = reporter.milliseconds["plainBufferedWrite/unsynced"];
    const double syncedMs = reporter.milliseconds["plainBufferedWrite/synced"];
    if (exportMs > 0 && plainMs > 0 && syncedMs > 0)
        std::printf("medians: export %.1f ms; plain buffered write %.1f ms (ratio %.2f), with sync %.1f ms "
                    "(ratio %.2f); %d objects\n",
                    exportMs, plainMs, exportMs / plainMs, syncedMs, exportMs / syncedMs, largestMap().state.co());
    benchmark::Shutdown();
    return 0;
}
