// "Skript importieren…" of the largest map's script (32,767 objects, every statement
// stored, 4.9 MB), beside reading the same file and splitting it into lines. Prints both
// times and their ratio. Also the peak memory of importing a script near the largest size
// a script may have, and of importing the largest map's script, each in a process of its
// own, against the size of the file.
#include "BenchReport.h"
#include "LargestMap.h"
#include "document/MapDocument.h"
#include "export/ScriptWriter.h"
#include "import/ScriptImport.h"
#include "store/SettingsStore.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
        MapDocument document(*store);
        document.replace(content, {}, false);
        const ComposedScript script = composeScript(document.entries(), document.state());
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

// The largest map's script, its objects' lines repeated to 63 MB: the map fills up, and the
// import keeps every line beyond as it came, each with its note.
struct HugeScript {
    QTemporaryDir dir;
    QString path = dir.filePath("Riesig.txt");

    HugeScript()
    {
        QFile largest(largestScript().path);
        if (!largest.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray script = largest.readAll();
        const QByteArray objects = script.mid(script.indexOf("CREATE_"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            std::abort();
        while (file.size() + objects.size() < 63 * 1024 * 1024) {
            if (file.write(objects) != objects.size())
                std::abort();
        }
    }
};

qint64 residentKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size()));
    }
    return 0;
}

// In the process of its own: the import's peak over what the process held before, in MB.
int printPeakOfImport(const QString& path)
{
    const qint64 before = residentKb("VmRSS:");
    const ImportedScript imported = importScriptFile(path);
    const qint64 peak = residentKb("VmHWM:");
    if (!imported.content)
        return 1;
    std::printf("peak_mb %.1f\n", double(peak - before) / 1024.0);
    return 0;
}

// The peak of importing the script at `path` in a process of its own, against the file's size.
void measurePeak(benchmark::State& state, const QString& path)
{
    double peakMb = 0;
    for (auto _ : state) {
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-of"), path});
        probe.waitForFinished(300000);
        const QList<QByteArray> words = probe.readAllStandardOutput().trimmed().split(' ');
        if (probe.exitCode() != 0 || words.size() != 2 || words[0] != "peak_mb") {
            state.SkipWithError("the import did not make the map");
            return;
        }
        peakMb = words[1].toDouble();
    }
    const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_over_file_x"] = peakMb / fileMb;
}

void importPeakMemory(benchmark::State& state)
{
    static HugeScript script;
    measurePeak(state, script.path);
}

void importPeakMemoryLargestScript(benchmark::State& state)
{
    measurePeak(state, largestScript().path);
}

} // namespace

BENCHMARK(importPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(importPeakMemoryLargestScript)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(importLargestScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
BENCHMARK(readAndSplitLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
namespace {
const int kPeakOnly = bench::countersOnly("importPeakMemory");
const int kLargestPeakOnly = bench::countersOnly("importPeakMemoryLargestScript");
// The goal of 300 ms, over the floor's 4 to 5 ms on the machine of docs/performance.md.
const int kImport = bench::ratio("import_vs_read_and_split", "importLargestScript", "readAndSplitLines", 70);
const int kPeak = bench::counterRatio("import_peak_vs_file", "importPeakMemory", "peak_over_file_x", 4);
const int kLargestPeak =
    bench::counterRatio("import_peak_vs_file_largest_script", "importPeakMemoryLargestScript", "peak_over_file_x", 4);
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == std::string("--peak-of"))
        return printPeakOfImport(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    largestScript();
    bench::runAndReport(argc, argv);
    return 0;
}
