#pragma once

// What the benchmark programs print for tools/performance.sh, one line each on standard
// output after Google Benchmark's own table:
//   RESULT <benchmark> <value> <unit>    the median of its repetitions (or its one run)
//   RESULT <benchmark>/<counter> <value> <unit>
//   RATIO <name> <value> goal <goal>      a median against its floor's, from the same run
// Repetitions are interleaved, so the machine's other work weighs on both sides alike.
namespace bench {

// A ratio to print after the run: the median of `measured` over that of `floor`.
// Returns a value to keep in a static, so a benchmark file can declare its ratios.
int ratio(const char* name, const char* measured, const char* floor, double goal);

// A ratio to print after the run that a benchmark counts itself (a peak of memory over a
// file's size, say): its counter `counter`.
int counterRatio(const char* name, const char* benchmark, const char* counter, double goal);

// A benchmark whose time means nothing, only its counters (a peak of memory, say).
int countersOnly(const char* benchmark);

// Runs the benchmarks given on the command line with interleaved repetitions and prints
// the result lines.
void runAndReport(int argc, char** argv);

} // namespace bench
