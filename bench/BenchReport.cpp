/*
 * Collects ratio and counter registrations from the benchmark files, runs the benchmarks with
 * interleaved repetitions and prints their RESULT and RATIO lines. The registration calls only
 * append to function-local static lists, so they can run from namespace-scope initialisers in any
 * file, and they must all come before runAndReport. ResultReporter passes each batch of runs on to
 * the console table and keeps one Result per benchmark name. runAndReport then walks those results
 * in name order and looks the registered names up in them for the ratios.
 */
#include "BenchReport.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {
namespace {

// Both names are result keys: a function name, then "/" and its args when it has any. The goal is
// printed beside the ratio and never compared here.
struct Ratio {
    std::string name;
    std::string measured;
    std::string floor;
    double goal;
};

// A function-local static is built on first use, so a registration from another file's static
// initialiser never finds it unbuilt.
std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> all;
    return all;
}

struct CounterRatio {
    std::string name;
    std::string benchmark;
    std::string counter;
    double goal;
};

std::vector<CounterRatio>& counterRatios()
{
    static std::vector<CounterRatio> all;
    return all;
}

// A set, so a name registered twice is kept once and the returned size does not grow.
std::set<std::string>& untimed()
{
    static std::set<std::string> all;
    return all;
}

const char* unitName(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return "ns";
    case benchmark::kMicrosecond:
        return "us";
    case benchmark::kMillisecond:
        return "ms";
    case benchmark::kSecond:
        return "s";
    }
    // Any unit outside the four cases.
    return "?";
}

// A counter's unit is the last part of its name ("peak_MB"); a time per item, counted in
// seconds, is scaled to it.
std::pair<double, std::string> counterValue(const std::string& name, const benchmark::Counter& counter)
{
    // For "peak_MB" the unit is "MB"; "lines" has no underscore, so its unit is empty. An inverted
    // counter named "x_ms" with value 0.0025 becomes 2.5, while one whose unit is not in the table
    // keeps its value.
    const std::size_t split = name.rfind('_');
    const std::string unit = split == std::string::npos ? "" : name.substr(split + 1);
    double value = counter.value;
    if (counter.flags & benchmark::Counter::kInvert) {
        const std::map<std::string, double> scale = {{"s", 1}, {"ms", 1e3}, {"us", 1e6}, {"ns", 1e9}};
        if (const auto it = scale.find(unit); it != scale.end())
            value *= it->second;
    }
    return {value, unit};
}

// Keeps, for every benchmark, the median of its repetitions or else its one run.
class ResultReporter : public benchmark::ConsoleReporter {
public:
    struct Result {
        double time;
        std::string unit;
        std::map<std::string, benchmark::Counter> counters;
        bool median;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // Aggregates other than the median are dropped; only medians and plain runs go on.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string& args = run.run_name.args;
            // The key leaves out the repetition and time-type parts of the run's name, so it is
            // the name a ratio gives.
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            auto& kept = results[name];
            // A median always replaces what is kept, and a plain run does so only while no median
            // is kept. With 9 repetitions, each plain run overwrites the one before, and the
            // median reported after them stays.
            if (median || !kept.median)
                kept = {run.GetAdjustedRealTime(), unitName(run.time_unit), {run.counters.begin(), run.counters.end()}, median};
        }
    }

    std::map<std::string, Result> results;
};

} // namespace

int countersOnly(const char* benchmark)
{
    untimed().insert(benchmark);
    return int(untimed().size());
}

int counterRatio(const char* name, const char* benchmark, const char* counter, double goal)
{
    counterRatios().push_back({name, benchmark, counter, goal});
    return int(counterRatios().size());
}

int ratio(const char* name, const char* measured, const char* floor, double goal)
{
    ratios().push_back({name, measured, floor, goal});
    return int(ratios().size());
}

void runAndReport(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    // A writable array, because the argument list holds char*; it outlives the run.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Goes right after the program name. Initialize takes the count by pointer because it removes
    // the flags it consumes.
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    ResultReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // On a line of their own, after whatever colour the table left behind.
    std::printf("\n");

    for (const auto& [name, result] : reporter.results) {
        // A countersOnly benchmark gets no time line, but its counters are still printed.
        if (!untimed().count(name))
            std::printf("RESULT %s %.4g %s\n", name.c_str(), result.time, result.unit.c_str());
        for (const auto& [counterName, counter] : result.counters) {
            // With the formats below, 84290 is written whole, while 2.5 or 3e12 fall back to %.4g.
            const auto [value, unit] = counterValue(counterName, counter);
            // A count (lines, objects) is written whole, not as 8.429e+04.
            const char* format = value == std::floor(value) && std::fabs(value) < 1e12 ? "RESULT %s/%s %.0f %s\n"
                                                                                        : "RESULT %s/%s %.4g %s\n";
            std::printf(format, name.c_str(), counterName.c_str(), value, unit.c_str());
        }
    }
    for (const Ratio& r : ratios()) {
        const auto measured = reporter.results.find(r.measured);
        const auto floor = reporter.results.find(r.floor);
        // No line is printed when either benchmark has no result, being filtered out or having
        // failed, or when the floor took no time, which would divide by zero.
        if (measured == reporter.results.end() || floor == reporter.results.end() || floor->second.time <= 0)
            continue;
        // Both times are used as kept, each in its benchmark's own unit: 12 ms over a 6 ms floor
        // prints "RATIO name 2 goal 2".
        std::printf("RATIO %s %.3g goal %g\n", r.name.c_str(), measured->second.time / floor->second.time, r.goal);
    }
    for (const CounterRatio& r : counterRatios()) {
        const auto result = reporter.results.find(r.benchmark);
        if (result == reporter.results.end())
            continue;
        // The counter's value is printed as the run kept it, without counterValue's scaling.
        const auto counter = result->second.counters.find(r.counter);
        if (counter != result->second.counters.end())
            std::printf("RATIO %s %.3g goal %g\n", r.name.c_str(), counter->second.value, r.goal);
    }
    // Flushed so every line is out before the library shuts down.
    std::fflush(stdout);
    benchmark::Shutdown();
}

} // namespace bench
