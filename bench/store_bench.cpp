// The settings store: opening a large file beside a bare SELECT of the same rows, its quick
// check, reads served from memory beside a bare hash look-up of the same names, and one
// confirmation. Every pair runs in interleaved repetitions and is compared by medians.
#include "BenchReport.h"
#include "store/CaseFold.h"
#include "store/SettingsStore.h"
#include "store/StoreRepair.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int kRepetitions = 9;

QString sectionName(int i)
{
    return QStringLiteral("Hütte %1").arg(i);
}

QString keyName(int i)
{
    static const QString keys[] = {QStringLiteral("homezeile"), QStringLiteral("c1"), QStringLiteral("Centercode"),
                                   QStringLiteral("Spell1bucode"), QStringLiteral("glauben_plyr4")};
    return keys[i % 5];
}

// A store file with `count` entries, five keys to a section.
QString filledStore(QTemporaryDir& dir, int count)
{
    const QString path = dir.filePath(QStringLiteral("kavrel.sqlite3"));
    auto store = SettingsStore::open(path).store;
    StoreBatch batch;
    for (int i = 0; i < count; ++i)
        batch.set(sectionName(i / 5), keyName(i),
                  QStringLiteral("CREATE_ABODE(0, \"1754.28,3191.23\", \"CELTIC_ABODE_A\", 0, 1000, 0, 0)"));
    if (!store->commit(batch))
        qFatal("could not fill the store");
    return path;
}

// One open of the large file per repetition.
void onceEachRepetition(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(kRepetitions);
    benchmark->DisplayAggregatesOnly();
}

// The file of a million entries, made once per run.
const QString& millionEntries()
{
    static QTemporaryDir dir;
    static const QString path = filledStore(dir, 1000000);
    return path;
}

void BM_OpenAndLoadMillionEntries(benchmark::State& state)
{
    const QString& path = millionEntries();
    for (auto _ : state) {
        SettingsStore::Opened opened = SettingsStore::open(path);
        if (!opened.notice.isEmpty() || opened.store->size() != 1000000)
            state.SkipWithError("the store was not loaded");
        // The end of the run is not part of the start.
        state.PauseTiming();
        opened.store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndLoadMillionEntries)->Apply(onceEachRepetition);

// The floor: the same rows of both tables read from the same file, each text touched, on
// a connection opened as the store opens its own.
void BM_BareSelectOfMillionEntries(benchmark::State& state)
{
    const QByteArray path = millionEntries().toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        std::size_t bytes = 0;
        for (const char* sql : {"SELECT fold, name FROM sections", "SELECT fold, key, value, revision, born FROM entries"}) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
                        bytes += std::size_t(sqlite3_column_int64(stmt, c));
                    } else {
                        benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                        bytes += std::size_t(sqlite3_column_bytes(stmt, c));
                    }
                }
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BareSelectOfMillionEntries)->Apply(onceEachRepetition);
const int kLoadRatio =
    bench::ratio("store_load_vs_bare_select", "BM_OpenAndLoadMillionEntries", "BM_BareSelectOfMillionEntries", 2);

// Part of opening, on a thread of its own beside the load.
void BM_QuickCheckMillionEntries(benchmark::State& state)
{
    for (auto _ : state) {
        if (!quickCheck(millionEntries()).isEmpty())
            state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_QuickCheckMillionEntries)->Apply(onceEachRepetition);

// Names as callers spell them, looked up in mixed case.
struct Lookups {
    std::vector<std::pair<QString, QString>> names;
    Lookups()
    {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> pick(0, 49999);
        for (int i = 0; i < 4096; ++i) {
            const int n = pick(random);
            names.emplace_back(sectionName(n / 5), i % 2 ? keyName(n).toLower() : keyName(n));
        }
    }
};

void BM_ReadFromMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = SettingsStore::open(filledStore(dir, 50000)).store;
    const Lookups lookups;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [section, key] = lookups.names[i++ & 4095];
        benchmark::DoNotOptimize(store->read(section, key));
    }
}
BENCHMARK(BM_ReadFromMemory)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();

// The floor: the same look-ups in a bare hash whose names are folded already.
void BM_BareHashLookupOfFoldedName(benchmark::State& state)
{
    QHash<QString, QString> values;
    for (int i = 0; i < 50000; ++i)
        values.insert(entryKey(sectionName(i / 5), keyName(i)), QStringLiteral("value"));
    const Lookups lookups;
    std::vector<QString> folded;
    for (const auto& [section, key] : lookups.names)
        folded.push_back(entryKey(section, key));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = values.constFind(folded[i++ & 4095]);
        benchmark::DoNotOptimize(it == values.cend() ? QString() : *it);
    }
}
BENCHMARK(BM_BareHashLookupOfFoldedName)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
const int kReadRatio = bench::ratio("store_read_vs_bare_lookup", "BM_ReadFromMemory", "BM_BareHashLookupOfFoldedName", 2);

// One confirmation goes in as one transaction: thirty keys cost about what one does.
void BM_Confirmation(benchmark::State& state)
{
    QTemporaryDir dir;
    auto store = SettingsStore::open(filledStore(dir, 1000)).store;
    const int keys = int(state.range(0));
    int round = 0;
    for (auto _ : state) {
        StoreBatch batch(QStringLiteral("DorfZ 1"));
        for (int k = 0; k < keys; ++k)
            batch.set(QStringLiteral("key%1").arg(k), QString::number(round));
        if (!store->commit(batch))
            state.SkipWithError("commit failed");
        ++round;
    }
}
BENCHMARK(BM_Confirmation)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->DisplayAggregatesOnly();

} // namespace
