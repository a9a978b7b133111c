// The settings store: opening a large file, reads served from memory, one confirmation.
#include "store/CaseFold.h"
#include "store/SettingsStore.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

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

// A store file with `count` entries, five keys to a section, made once per run.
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

void BM_OpenAndLoadMillionEntries(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = filledStore(dir, 1000000);
    for (auto _ : state) {
        SettingsStore::Opened opened = SettingsStore::open(path);
        benchmark::DoNotOptimize(opened.store->size());
    }
}
BENCHMARK(BM_OpenAndLoadMillionEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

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
BENCHMARK(BM_ReadFromMemory);

// The same look-ups in a bare hash whose names are folded already.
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
BENCHMARK(BM_BareHashLookupOfFoldedName);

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
BENCHMARK(BM_Confirmation)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
