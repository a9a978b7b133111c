// Reading and drawing a landscape of 255 blocks, beside reading the same file's bytes
// plainly; and a start that finds the picture kept in the cache.
#include "BenchReport.h"
#include "landscape/GroundPicture.h"
#include "landscape/GroundReader.h"
#include "landscape/LandscapeLoading.h"
#include "landscape/LandscapeWriter.h"
#include "landscape/PictureCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRepetitions = 9;

// 15 x 17 blocks around the picture's area: rolling hills, sea in the valleys, four
// countries of sixteen materials, as the game's files have them.
struct LargestLandscape {
    QTemporaryDir dir;
    QString game;
    QString path;
    PictureCache cache{dir.filePath(QStringLiteral("cache"))};

    LargestLandscape()
    {
        game = dir.filePath(QStringLiteral("spiel"));
        QDir().mkpath(game + QStringLiteral("/Data/Landscape/Multi_Player"));
        path = game + QStringLiteral("/Data/Landscape/Multi_Player/MPM_4P_1.lnd");
        SampleLandscape landscape = sampleLandscape(8, 8, 15, 17, [](int i, int j) {
            Ground::Corner corner;
            const double hills = 60 + 50 * std::sin(i / 9.0) * std::cos(j / 13.0) + 30 * std::sin((i + j) / 31.0);
            corner.altitude = quint8(std::clamp(int(hills), 0, 255));
            corner.luminosity = quint8((i * 7 + j * 3) % 256);
            corner.properties = quint8((i / 40 + j / 40) % 4 | (corner.altitude < 20 ? Ground::Corner::kHasWater : 0));
            return corner;
        });
        landscape.countries.clear();
        for (quint32 country = 0; country < 4; ++country)
            landscape.countries.push_back(plainCountry(country * 4, country * 4 + 1, 160));
        landscape.materialTexels.clear();
        for (int material = 0; material < 16; ++material)
            landscape.materialTexels.push_back(quint16(material * 0x0421 + 0x1234));
        QFile file(path);
        if (landscape.blocks.size() != 255 || !file.open(QIODevice::WriteOnly)
            || file.write(writeLandscape(landscape).bytes) < 0)
            std::abort();
    }
};

LargestLandscape& largestLandscape()
{
    static LargestLandscape landscape;
    return landscape;
}

void BM_ReadAndDrawLandscape(benchmark::State& state)
{
    const QString& path = largestLandscape().path;
    for (auto _ : state) {
        const FileContent bytes = readLandscapeFile(path);
        const GroundReading reading = readGround(*bytes.bytes);
        benchmark::DoNotOptimize(groundPicture(*reading.ground, false));
    }
}

// The reading alone: the bytes in pieces, every count checked, the materials' mean colours.
void BM_ReadLandscape(benchmark::State& state)
{
    const QString& path = largestLandscape().path;
    for (auto _ : state) {
        const FileContent bytes = readLandscapeFile(path);
        benchmark::DoNotOptimize(readGround(*bytes.bytes));
    }
}

// The floor: the file's bytes read whole, nothing looked at.
void BM_PlainReadOfTheFile(benchmark::State& state)
{
    const QString& path = largestLandscape().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

// What a start adds once the picture is kept: the file found and read for the heights,
// the picture taken from the cache.
void BM_StartWithKeptPicture(benchmark::State& state)
{
    LargestLandscape& landscape = largestLandscape();
    landscapeGroundPicture(readLandscape(landscape.game, u"FourGods"), false, landscape.cache);
    for (auto _ : state) {
        const LandscapeGround read = readLandscape(landscape.game, u"FourGods");
        benchmark::DoNotOptimize(landscapeGroundPicture(read, false, landscape.cache));
    }
}

// The drawing alone, with and without height lines.
void BM_DrawLandscape(benchmark::State& state)
{
    const LandscapeGround read = readLandscape(largestLandscape().game, u"FourGods");
    for (auto _ : state)
        benchmark::DoNotOptimize(groundPicture(*read.ground, state.range(0) != 0));
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
}

} // namespace

BENCHMARK(BM_ReadAndDrawLandscape)->Apply(inMilliseconds);
BENCHMARK(BM_ReadLandscape)->Apply(inMilliseconds);
BENCHMARK(BM_PlainReadOfTheFile)->Apply(inMilliseconds);
BENCHMARK(BM_StartWithKeptPicture)->Apply(inMilliseconds);
BENCHMARK(BM_DrawLandscape)->Arg(0)->Arg(1)->Apply(inMilliseconds);

namespace {
const int kReadAndDraw = bench::ratio("landscape_vs_plain_read", "BM_ReadAndDrawLandscape", "BM_PlainReadOfTheFile", 4);
const int kRead = bench::ratio("landscape_read_vs_plain_read", "BM_ReadLandscape", "BM_PlainReadOfTheFile", 4);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    largestLandscape();
    bench::runAndReport(argc, argv);
    return 0;
}
