// Start-up as the user meets it, measured on the real program in a process of its own
// (the probe next to this benchmark): to the map-choice window, from "OK" to the map,
// and the peak memory once the table is full.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Runs the probe once and returns the value it reports under `name`.
double probe(const char* name, const QStringList& arguments = {})
{
    QTemporaryDir config;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    environment.insert(QStringLiteral("TOLMARIX_PROBE_START_NS"),
                       QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(start).count()));
    process.setProcessEnvironment(environment);
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("startup_probe")), arguments);
    process.waitForFinished(120000);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] == name)
            return parts[1].toDouble();
    }
    return -1;
}

void report(benchmark::State& state, const char* name, const QStringList& arguments = {})
{
    for (auto _ : state) {
        const double ms = probe(name, arguments);
        if (ms < 0) {
            state.SkipWithError("the probe reported nothing");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_ProcessStartToMapChoice(benchmark::State& state)
{
    report(state, "map_choice_ms");
}
BENCHMARK(BM_ProcessStartToMapChoice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OkToFirstPaintOfTheMap(benchmark::State& state)
{
    report(state, "main_window_ms");
}
BENCHMARK(BM_OkToFirstPaintOfTheMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PeakMemoryWithFullTable(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state)
        peak = probe("peak_mb", {QStringLiteral("32767")});
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_PeakMemoryWithFullTable)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
