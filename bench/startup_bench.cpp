// Start-up as the user meets it, measured on the real program in a process of its own
// (the probe next to this benchmark): to the map-choice window, beside a bare Qt program
// that shows one empty window, started the same way; from "OK" to the map; and the peak
// memory once the table is full.
#include "BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kRepetitions = 11;

// Runs `program` once and returns the value it reports under `name`. Without `config` it
// gets a configuration folder of its own, where the editor makes a new store.
double probe(const char* program, const char* name, const QStringList& arguments = {}, const QString& config = {})
{
    QTemporaryDir fresh;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.isEmpty() ? fresh.path() : config);
    // Recovery copies go there: none of the user's may ask, and the probe leaves none behind.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), fresh.path());
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    environment.insert(QStringLiteral("TOLMARIX_PROBE_START_NS"),
                       QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(start).count()));
    process.setProcessEnvironment(environment);
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(program)), arguments);
    process.waitForFinished(120000);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == name)
            return parts[1].toDouble();
    }
    return -1;
}

// One process start per repetition; the probe measures the time.
void startsOfTheProbe(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRepetitions);
    benchmark->DisplayAggregatesOnly();
}

void report(benchmark::State& state, const char* program, const char* name, const QString& config = {})
{
    for (auto _ : state) {
        const double ms = probe(program, name, {}, config);
        if (ms < 0) {
            state.SkipWithError("the probe reported nothing");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

// Most starts find the store of an earlier run: one run before the first repetition made it.
const QString& earlierRun()
{
    static QTemporaryDir config;
    static const QString path = [] {
        probe("startup_probe", "map_choice_ms", {}, config.path());
        return config.path();
    }();
    return path;
}

void BM_ProcessStartToMapChoice(benchmark::State& state)
{
    report(state, "startup_probe", "map_choice_ms", earlierRun());
}
BENCHMARK(BM_ProcessStartToMapChoice)->Apply(startsOfTheProbe);

// The first start of all, which makes the store.
void BM_FirstStartToMapChoice(benchmark::State& state)
{
    report(state, "startup_probe", "map_choice_ms");
}
BENCHMARK(BM_FirstStartToMapChoice)->Apply(startsOfTheProbe);

// The floor: a bare Qt program showing one empty window.
void BM_BareQtWindowToFirstPaint(benchmark::State& state)
{
    report(state, "startup_bare_probe", "first_paint_ms");
}
BENCHMARK(BM_BareQtWindowToFirstPaint)->Apply(startsOfTheProbe);
const int kStartRatio =
    bench::ratio("start_to_map_choice_vs_bare_qt", "BM_ProcessStartToMapChoice", "BM_BareQtWindowToFirstPaint", 1.5);

void BM_OkToFirstPaintOfTheMap(benchmark::State& state)
{
    report(state, "startup_probe", "main_window_ms");
}
BENCHMARK(BM_OkToFirstPaintOfTheMap)->Apply(startsOfTheProbe);

void BM_PeakMemoryWithFullTable(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state)
        peak = probe("startup_probe", "peak_mb", {QStringLiteral("32767")});
    state.counters["peak_MB"] = peak;
}
const int kPeakOnly = bench::countersOnly("BM_PeakMemoryWithFullTable");
BENCHMARK(BM_PeakMemoryWithFullTable)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same with the overview open while the objects are placed, one dot at a time.
void BM_PeakMemoryWithFullTableAndOverview(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state)
        peak = probe("startup_probe", "peak_mb", {QStringLiteral("32767"), QStringLiteral("overview")});
    state.counters["peak_MB"] = peak;
}
const int kOverviewPeakOnly = bench::countersOnly("BM_PeakMemoryWithFullTableAndOverview");
BENCHMARK(BM_PeakMemoryWithFullTableAndOverview)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::runAndReport(argc, argv);
    return 0;
}
