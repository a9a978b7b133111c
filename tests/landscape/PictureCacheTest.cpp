/*
 * Checks the cache of drawn ground pictures and how landscapes are loaded for it. readLandscape
 * finds and parses FourGods in a temporary game folder, and landscapeGroundPicture draws its
 * picture through a PictureCache, which find can then return. A changed modification time, a
 * changed length or damaged stored bytes make find return nothing until the picture is drawn and
 * kept again. Pictures with and without height lines are separate entries, nothing is written into
 * the game folder, and a damaged landscape gives a problem text and no picture. The fixture's
 * constructor builds the game folder for each test.
 */
#include "support/SampleGround.h"
#include "landscape/GroundPicture.h"
#include "landscape/LandscapeLoading.h"
#include "landscape/PictureCache.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A game folder with the sample island as FourGods, and a cache folder of its own.
class LandscapeCache : public testing::Test {
protected:
    // cache takes cacheDir's path, so cacheDir must stay declared before cache among the members
    // below.
    LandscapeCache() : cache(cacheDir.path())
    {
        // The folders are spelled in mixed case; the landscape lookup matches them in any case.
        QDir(game.path()).mkpath(QStringLiteral("Data/Landscape/Multi_Player"));
        writeFourGods(sampleIslandFile().bytes);
    }

    // Rewrites the FourGods file whole with the given bytes.
    void writeFourGods(const QByteArray& bytes)
    {
        QFile file(fourGods());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString fourGods() const { return game.file(QStringLiteral("Data/Landscape/Multi_Player/MPM_4P_1.lnd")); }

    QStringList cacheEntries() const
    {
        return QDir(cacheDir.path()).entryList(QDir::Files);
    }

    // Changes the one kept picture's bytes.
    void damageEntry(const std::function<void(QByteArray&)>& damage)
    {
        // Exactly one kept picture is expected, so only the entry just drawn is damaged.
        ASSERT_EQ(cacheEntries().size(), 1);
        QFile entry(QDir(cacheDir.path()).filePath(cacheEntries().first()));
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        QByteArray bytes = entry.readAll();
        damage(bytes);
        // readAll left the position at the end; truncating and seeking back makes the damaged
        // bytes replace the old ones instead of following them.
        entry.resize(0);
        entry.seek(0);
        entry.write(bytes);
    }

    TempDir game;
    TempDir cacheDir;
    PictureCache cache;
};

TEST_F(LandscapeCache, APictureDrawnOnceIsKept)
{
    const LandscapeGround read = readLandscape(game.path(), u"FourGods");
    ASSERT_TRUE(read.ground) << read.problem.toStdString();
    EXPECT_EQ(read.path, fourGods());
    // find takes the landscape file's info and the height-line flag; nothing is kept before the
    // first drawing.
    EXPECT_TRUE(cache.find(QFileInfo(fourGods()), false).isNull());
    const QImage drawn = landscapeGroundPicture(read, false, cache);
    EXPECT_EQ(drawn, groundPicture(*read.ground, false));
    EXPECT_EQ(cache.find(QFileInfo(fourGods()), false), drawn);
    // The picture with height lines is another.
    EXPECT_TRUE(cache.find(QFileInfo(fourGods()), true).isNull());
    EXPECT_EQ(landscapeGroundPicture(read, true, cache), groundPicture(*read.ground, true));
    EXPECT_EQ(cacheEntries().size(), 2);
}

TEST_F(LandscapeCache, AChangedFileIsDrawnAnew)
{
    landscapeGroundPicture(readLandscape(game.path(), u"FourGods"), false, cache);
    QFile file(fourGods());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the modification time moves, an hour back, and that alone makes the kept picture stale.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(cache.find(QFileInfo(fourGods()), false).isNull());
    WrittenLandscape longer = sampleIslandFile();
    // One extra byte changes the file's length as well as its time.
    longer.bytes.append('x');
    writeFourGods(longer.bytes);
    EXPECT_TRUE(cache.find(QFileInfo(fourGods()), false).isNull());
}

TEST_F(LandscapeCache, ADamagedPictureIsIgnoredAndKeptAnew)
{
    // Each damage makes find return nothing: shorter, emptied or longer bytes, a changed first
    // byte, a wrong width, one flipped pixel bit, or a changed checksum byte.
    const std::function<void(QByteArray&)> damages[] = {
        [](QByteArray& b) { b.chop(1); },
        [](QByteArray& b) { b.truncate(10); },
        [](QByteArray& b) { b.clear(); },
        [](QByteArray& b) { b[0] = 'X'; },
        [](QByteArray& b) { b[12] = char(0xFF); },          // the width
        [](QByteArray& b) { b[b.size() / 2] ^= char(0x01); }, // a pixel
        [](QByteArray& b) { b[b.size() - 1] ^= char(0x40); }, // the checksum
        [](QByteArray& b) { b.append("more"); },
    };
    const LandscapeGround read = readLandscape(game.path(), u"FourGods");
    const QImage drawn = landscapeGroundPicture(read, false, cache);
    for (const auto& damage : damages) {
        damageEntry(damage);
        EXPECT_TRUE(cache.find(QFileInfo(fourGods()), false).isNull());
        // Drawing again rewrites the entry, so each following damage starts from an intact
        // picture.
        EXPECT_EQ(landscapeGroundPicture(read, false, cache), drawn);
        EXPECT_EQ(cache.find(QFileInfo(fourGods()), false), drawn);
    }
}

TEST_F(LandscapeCache, NothingIsWrittenIntoTheGameFolder)
{
    // Records every entry below the game folder, hidden ones too, with its size and modification
    // time in milliseconds, so any new file or touched one changes the list.
    const auto listing = [&] {
        QStringList files;
        for (QDirIterator it(game.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo info(it.next());
            files << info.filePath() + QString::number(info.size())
                       + QString::number(info.lastModified().toMSecsSinceEpoch());
        }
        return files;
    };
    const QStringList before = listing();
    for (const bool lines : {false, true})
        landscapeGroundPicture(readLandscape(game.path(), u"FourGods"), lines, cache);
    EXPECT_EQ(listing(), before);
}

TEST_F(LandscapeCache, ADamagedFileIsNamedWithWhatIsWrong)
{
    // 2000 bytes are too few for the blocks, which the problem text reports as reaching byte
    // 23816.
    writeFourGods(sampleIslandFile().bytes.left(2000));
    const LandscapeGround read = readLandscape(game.path(), u"FourGods");
    EXPECT_FALSE(read.ground);
    EXPECT_EQ(read.path, fourGods());
    EXPECT_EQ(read.problem, QStringLiteral("Die Landschaftsdatei „%1“ lässt sich nicht zeigen: Sie ist zu kurz: die "
                                           "Blöcke reichen bis Byte 23816, die Datei hat nur 2000 Bytes. Die Karte "
                                           "zeigt stattdessen das Beispielbild.")
                                .arg(fourGods()));
    // No ground means no picture and no cache entry.
    EXPECT_TRUE(landscapeGroundPicture(read, false, cache).isNull());
    EXPECT_TRUE(cacheEntries().isEmpty());
}

TEST_F(LandscapeCache, AMissingFileIsNoProblem)
{
    // A missing game folder, an empty one or a landscape that is not there is no problem: no
    // ground, no path and an empty problem text.
    for (const QString& folder : {QString(), game.file(QStringLiteral("anderswo"))}) {
        const LandscapeGround read = readLandscape(folder, u"FourGods");
        EXPECT_FALSE(read.ground);
        EXPECT_TRUE(read.path.isEmpty());
        EXPECT_TRUE(read.problem.isEmpty());
    }
    EXPECT_TRUE(readLandscape(game.path(), u"TwoGods").problem.isEmpty());
}

TEST(PictureCacheFolder, FollowsTheCacheHome)
{
    // A null result means the variable was unset, so the end can tell unsetting from restoring an
    // empty value and leave the environment as it was for other tests.
    const QByteArray old = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/tmp/zwischenspeicher");
    EXPECT_EQ(PictureCache::defaultFolder(), QStringLiteral("/tmp/zwischenspeicher/tolmarix/landschaften"));
    if (old.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", old);
}

} // namespace
