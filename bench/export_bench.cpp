// "Erstellen" on the largest map the table holds, beside a plain buffered write of the
// same bytes, unsynced and synced. The map is exported twice: begun without a file, its
// statements read from the store, and opened from a map file, holding its own entries.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapDocument.h"
#include "document/MapEntries.h"
#include "document/MapFile.h"
#include "export/ScriptWriter.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"

#include <QByteArrayList>
#include <QCoreApplication>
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
    // The map's objects, placed one by one.
    std::unique_ptr<MapDocument> begun;
    // A map begun without a file: its statements are read from the store.
    std::unique_ptr<MapEntries> fromStore;
    // The same map saved and opened again, as users of map files have it: it holds its
    // entries itself.
    std::unique_ptr<MapDocument> opened;
    QString folder;
    QByteArrayList lines;

    LargestMap()
    {
        store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
        folder = dir.filePath("maps");
        QDir().mkpath(folder);
        begun = std::make_unique<MapDocument>(*store);
        if (!store->commit(fillLargestMap(*begun)))
            std::abort();
        fromStore = std::make_unique<MapEntries>(*store);

        const QString path = dir.filePath("Gross.tolmarix");
        if (!MapFile::save(path, begun->content()))
            std::abort();
        MapFile::Read read = MapFile::load(path);
        if (!read.content)
            std::abort();
        opened = std::make_unique<MapDocument>(*store);
        opened->replace(*read.content, path, false);

        // Both maps give the same script; its lines are the floor's.
        const QByteArray script = composeScript(*fromStore, begun->state()).bytes;
        if (script.isEmpty() || composeScript(opened->entries(), opened->state()).bytes != script)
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

void exportLargestMap(benchmark::State& state, bool opened)
{
    LargestMap& map = largestMap();
    const MapEntries& entries = opened ? map.opened->entries() : *map.fromStore;
    const SharedState& table = opened ? map.opened->state() : map.begun->state();
    for (auto _ : state) {
        const WriteResult result = writeScript(entries, table, map.folder);
        if (!result) {
            state.SkipWithError(result.error.toStdString().c_str());
            return;
        }
    }
}

// The part of the export before the file: every statement read, checked and encoded.
void composeLargestMap(benchmark::State& state, bool opened)
{
    LargestMap& map = largestMap();
    const MapEntries& entries = opened ? map.opened->entries() : *map.fromStore;
    const SharedState& table = opened ? map.opened->state() : map.begun->state();
    for (auto _ : state)
        benchmark::DoNotOptimize(composeScript(entries, table));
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
BENCHMARK_CAPTURE(exportLargestMap, opened, true)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(composeLargestMap, store, false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(composeLargestMap, opened, true)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(plainBufferedWrite, unsynced, false)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(plainBufferedWrite, synced, true)->Apply(inMilliseconds);

namespace {
// The export syncs its file before it takes the script's name: the synced floor is the
// like-for-like one, the unsynced floor the stricter.
const int kStore = bench::ratio("export_vs_plain_write", "exportLargestMap/store", "plainBufferedWrite/unsynced", 1.5);
const int kOwn =
    bench::ratio("export_opened_vs_plain_write", "exportLargestMap/opened", "plainBufferedWrite/unsynced", 1.5);
const int kStoreSynced =
    bench::ratio("export_vs_synced_write", "exportLargestMap/store", "plainBufferedWrite/synced", 1.5);
const int kOwnSynced =
    bench::ratio("export_opened_vs_synced_write", "exportLargestMap/opened", "plainBufferedWrite/synced", 1.5);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestMap();
    bench::runAndReport(argc, argv);
    return 0;
}
