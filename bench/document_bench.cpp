// The map as a document: saving and opening the largest map beside writing and reading
// the same bytes plainly, the autosave's hold on the user-interface thread, one undo and
// one redo at 32767 objects, the memory a full history takes, and pasting 1000 objects.
// Prints the ratios.
#include "BenchReport.h"
#include "LargestMap.h"
#include "clipboard/ObjectClipboard.h"
#include "clipboard/ObjectPaste.h"
#include "document/Autosave.h"
#include "document/MapDocument.h"
#include "document/MapFile.h"
#include "export/ScriptPreview.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kRepetitions = 9;

// The largest map as a document of its own, saved once.
struct SavedMap {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
    MapDocument document{*store};
    QString path = dir.filePath("Gross.tolmarix");
    QByteArray bytes;

    SavedMap()
    {
        document.replace(largestMapContent(), {}, false);
        if (!MapFile::save(path, document.content()))
            std::abort();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

SavedMap& savedMap()
{
    static SavedMap map;
    return map;
}

void saveLargestMap(benchmark::State& state)
{
    SavedMap& map = savedMap();
    for (auto _ : state) {
        if (!MapFile::save(map.path, map.document.content()))
            state.SkipWithError("not saved");
    }
}

// The same bytes through a C stream, flushed to the disk as a saved map is.
void plainWrite(benchmark::State& state)
{
    SavedMap& map = savedMap();
    const QByteArray path = map.dir.filePath("plain.json").toLocal8Bit();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        std::fwrite(map.bytes.constData(), 1, std::size_t(map.bytes.size()), file);
        std::fflush(file);
        ::fsync(fileno(file));
        std::fclose(file);
    }
}

void openLargestMap(benchmark::State& state)
{
    SavedMap& map = savedMap();
    for (auto _ : state) {
        MapFile::Read read = MapFile::load(map.path);
        if (!read.content) {
            state.SkipWithError("not opened");
            return;
        }
        map.document.replace(*read.content, map.path, false);
    }
}

void plainRead(benchmark::State& state)
{
    SavedMap& map = savedMap();
    const QByteArray path = map.path.toLocal8Bit();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "rb");
        QByteArray bytes(map.bytes.size(), Qt::Uninitialized);
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, std::size_t(bytes.size()), file));
        std::fclose(file);
    }
}

// What an autosave costs the user-interface thread: the copy of the map it hands over.
// The longest of twenty autosaves counts.
void autosaveHold(benchmark::State& state)
{
    SavedMap& map = savedMap();
    QTemporaryDir folder;
    Autosave autosave(map.document, folder.path());
    double longest = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            map.document.moveObject(1, qint16(i), qint16(i)); // a change to save
            const auto start = std::chrono::steady_clock::now();
            autosave.writeNow();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start).count());
            autosave.waitForWrites();
        }
    }
    autosave.discard();
    state.counters["longest_hold_ms"] = longest;
}
BENCHMARK(autosaveHold)->Unit(benchmark::kMillisecond)->Iterations(1);
const int kAutosave = bench::countersOnly("autosaveHold");

// What a change of the map costs the script preview: composing the script again and
// replacing the lines that differ. The longest of twenty changes counts.
void previewUpdate(benchmark::State& state)
{
    SavedMap& map = savedMap();
    ScriptPreview preview(map.document);
    preview.update();
    double longest = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            map.document.moveObject(1 + i * 1601, qint16(300 + i), qint16(300 + i));
            const auto start = std::chrono::steady_clock::now();
            preview.update();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["longest_update_ms"] = longest;
    state.counters["lines"] = preview.rowCount();
}
BENCHMARK(previewUpdate)->Unit(benchmark::kMillisecond)->Iterations(1);
const int kPreview = bench::countersOnly("previewUpdate");

// The largest map but its last object, which is then placed and confirmed: the steps
// undone and done again, with the store on disk as the user's is.
struct LastSteps {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
    MapDocument document{*store};

    LastSteps()
    {
        MapContent content = largestMapContent();
        const PlacedObject last = content.objects.back();
        content.objects.pop_back();
        --content.counters[std::size_t(*typeOfName(last.name))];
        document.replace(content, {}, false);
        document.state().mouseX = 300;
        document.state().mouseY = 200;
        document.place(*typeOfName(last.name));
        StoreBatch batch(last.name);
        batch.set(QStringLiteral("homezeile"), QStringLiteral("CREATE_ABODE(0, \"1954.28,3091.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)"));
        batch.set(QStringLiteral("c1"), QStringLiteral("Dorfzentrum 1"));
        if (!document.confirm(last.name, batch, {}))
            std::abort();
    }
};

LastSteps& lastSteps()
{
    static LastSteps steps;
    return steps;
}

// Undoes and does again the confirmation (one transaction each way) and the placement.
void undoAndRedoConfirmation(benchmark::State& state)
{
    MapDocument& document = lastSteps().document;
    for (auto _ : state) {
        if (!document.undo() || !document.redo())
            state.SkipWithError("refused");
    }
}

void undoAndRedoPlacement(benchmark::State& state)
{
    MapDocument& document = lastSteps().document;
    if (!document.undo())
        state.SkipWithError("refused");
    for (auto _ : state) {
        if (!document.undo() || !document.redo())
            state.SkipWithError("refused");
    }
    if (!document.redo())
        state.SkipWithError("refused");
}

// The largest map but its last 1000 objects, and its first 1000 on the clipboard: pasted
// into the room left, with their statements composed again, and undone.
struct PasteRoom {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
    MapDocument document{*store};
    CopiedObjects copies;
    QByteArray clipboard;

    PasteRoom()
    {
        MapContent content = largestMapContent();
        for (int i = 0; i < 1000; ++i) {
            --content.counters[std::size_t(*typeOfName(content.objects.back().name))];
            content.objects.pop_back();
        }
        document.replace(content, {}, false);
        std::vector<int> first(1000);
        std::iota(first.begin(), first.end(), 1);
        copies = copyObjects(document, first);
        clipboard = copiedObjectsData(copies);
    }
};

PasteRoom& pasteRoom()
{
    static PasteRoom room;
    return room;
}

// Strg+V: the clipboard's bytes read, the copies named, placed and composed, one step.
void pasteThousandObjects(benchmark::State& state)
{
    PasteRoom& room = pasteRoom();
    for (auto _ : state) {
        const CopiedRead read = readCopiedObjects(room.clipboard);
        const std::optional<PastedObjects> pasted = pastedObjects(room.document, *read.objects, QPoint(30, 30));
        if (!pasted || !room.document.paste(*pasted, StepKind::Paste))
            state.SkipWithError("refused");
        state.PauseTiming();
        if (!room.document.undo())
            state.SkipWithError("refused");
        state.ResumeTiming();
    }
}

// The floor: the script lines of the same 1000 objects, as the clipboard's text has them.
void scriptLinesOfThousandObjects(benchmark::State& state)
{
    PasteRoom& room = pasteRoom();
    for (auto _ : state)
        benchmark::DoNotOptimize(copiedScriptText(room.copies, room.document.entries()));
}

// Bytes in use on the heap.
double heapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

// The largest map placed and confirmed object by object, so its history is full; the
// store lies in memory when it can, as 32767 synced transactions are not what is measured.
double historyMegabytes()
{
    const QString memory = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(memory).isWritable() ? memory + QStringLiteral("/tolmarix-XXXXXX") : QString());
    auto store = SettingsStore::open(dir.filePath("kavrel.sqlite3")).store;
    const MapContent content = largestMapContent();

    const double empty = heapMegabytes();
    double mapOnly = 0;
    {
        MapDocument document(*store);
        document.replace(content, {}, false);
        mapOnly = heapMegabytes() - empty;
    }
    MapDocument document(*store);
    document.replace(MapContent(), {}, false);
    std::map<QString, StoreBatch> bySection;
    for (const auto& [name, section] : content.sections.asKeyValueRange()) {
        StoreBatch batch(name.name);
        for (const OwnSection::Entry& entry : section.entries)
            batch.set(entry.key.toString(), entry.value.toString());
        bySection.emplace(name.name, batch);
    }
    const double start = heapMegabytes();
    for (const PlacedObject& object : content.objects) {
        document.state().mouseX = qint16(object.x);
        document.state().mouseY = qint16(object.y);
        document.place(*typeOfName(object.name));
        const auto found = bySection.find(object.name);
        const StoreBatch batch = found != bySection.end() ? found->second : StoreBatch(object.name);
        if (!document.confirm(object.name, batch, {}))
            std::abort();
    }
    const double withHistory = heapMegabytes() - start;
    return withHistory - mapOnly;
}

void historyMemory(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["above_map_MB"] = historyMegabytes();
}
BENCHMARK(historyMemory)->Iterations(1);
const int kHistory = bench::countersOnly("historyMemory");

} // namespace

BENCHMARK(saveLargestMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(plainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(openLargestMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(plainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(undoAndRedoConfirmation)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(undoAndRedoPlacement)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(pasteThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(scriptLinesOfThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
namespace {
const int kSave = bench::ratio("map_save_vs_plain_write", "saveLargestMap", "plainWrite", 3);
const int kOpen = bench::ratio("map_open_vs_plain_read", "openLargestMap", "plainRead", 3);
const int kPaste = bench::ratio("paste_1000_vs_their_script_lines", "pasteThousandObjects",
                                "scriptLinesOfThousandObjects", 70);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    savedMap();
    lastSteps();
    pasteRoom();
    bench::runAndReport(argc, argv);
    return 0;
}
