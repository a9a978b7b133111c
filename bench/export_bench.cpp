// "Erstellen" on the largest map the table holds, beside a plain buffered write of the
// same bytes, unsynced and synced. The map is exported twice: begun without a file, its
// statements read from the store, and opened from a map file, holding its own entries.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapEntries.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kRepetitions = 9;

struct LargestMap {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    SharedState state;
    // A map begun without a file: its statements are read from the store.
    std::unique_ptr<MapEntries> fromStore;
    // A map opened from a file: it holds the same statements itself.
    std::unique_ptr<MapEntries> own;
    QString folder;
    QByteArrayList lines;

    LargestMap()
    {
        store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
        folder = dir.filePath("maps");
        QDir().mkpath(folder);
        const StoreBatch batch = fillLargestMap(state);
        if (!store->commit(batch))
            std::abort();
        fromStore = std::make_unique<MapEntries>(*store);
        OwnSections sections;
        for (const StoreBatch::Entry& entry : batch.entries())
            putEntry(sections, entry.section, entry.key, entry.value);
        own = std::make_unique<MapEntries>(*store, std::move(sections));

        // Both maps give the same script; its lines are the floor's.
        const QByteArray script = composeScript(*fromStore, state).bytes;
        if (script.isEmpty() || composeScript(*own, state).bytes != script)
            std::abort();
        lines = script.split('\n');
        lines.removeLast(); // after the last line end
    }
};

LargestMap& largestMap()
{
    static LargestMap map;
    return map;
}

void exportLargestMap(benchmark::State& state, bool ownEntries)
{
    LargestMap& map = largestMap();
    const MapEntries& entries = ownEntries ? *map.own : *map.fromStore;
    for (auto _ : state) {
        const WriteResult result = writeScript(entries, map.state, map.folder);
        if (!result) {
            state.SkipWithError(result.error.toStdString().c_str());
            return;
        }
    }
}

// The same lines through a C stream: no store, no encoding, no temporary file; with
// `synced` the bytes are also flushed to the disk, as a finished script is.
void plainBufferedWrite(benchmark::State& state, bool synced)
{
    LargestMap& map = largestMap();
    const QByteArray path = QDir(map.folder).filePath("plain.txt").toLocal8Bit();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        for (const QByteArray& line : map.lines) {
            std::fwrite(line.constData(), 1, std::size_t(line.size()), file);
            std::fputc('\n', file);
        }
        if (synced) {
            std::fflush(file);
            ::fsync(fileno(file));
        }
        std::fclose(file);
    }
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
}

} // namespace

BENCHMARK_CAPTURE(exportLargestMap, store, false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(exportLargestMap, own_entries, true)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(plainBufferedWrite, unsynced, false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(plainBufferedWrite, synced, true)->Apply(inMilliseconds);

namespace {
// The export syncs its file before it takes the script's name: the synced floor is the
// like-for-like one, the unsynced floor the stricter.
const int kStore = bench::ratio("export_vs_plain_write", "exportLargestMap/store", "plainBufferedWrite/unsynced", 1.5);
const int kOwn =
    bench::ratio("export_own_entries_vs_plain_write", "exportLargestMap/own_entries", "plainBufferedWrite/unsynced", 1.5);
const int kStoreSynced =
    bench::ratio("export_vs_synced_write", "exportLargestMap/store", "plainBufferedWrite/synced", 1.5);
const int kOwnSynced =
    bench::ratio("export_own_entries_vs_synced_write", "exportLargestMap/own_entries", "plainBufferedWrite/synced", 1.5);
} // namespace

int main(int argc, char** argv)
{
    largestMap();
    bench::runAndReport(argc, argv);
    return 0;
}
