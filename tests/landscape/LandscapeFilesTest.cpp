/*
 * Checks how a landscape name leads to its file. landscapeFileParts turns FourGods, ThreeGods and
 * TwoGods, in any letter case, into the folder names and the file name, and gives nothing for
 * other names. findLandscapeFile follows those parts under a game folder, matching each folder and
 * the file in any letter case. It returns the found path or an empty text.
 */
#include "landscape/LandscapeFiles.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Opening for writing creates an empty file; the ASSERT only leaves this helper on failure.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(LandscapeFiles, PartsOfEachLandscape)
{
    const QStringList folders = {QStringLiteral("DATA"), QStringLiteral("LANDSCAPE"), QStringLiteral("MULTI_PLAYER")};
    // The name's letter case is ignored: FourGods, threegods and TWOGODS all give their file.
    EXPECT_EQ(landscapeFileParts(u"FourGods"), folders + QStringList{QStringLiteral("MPM_4P_1.lnd")});
    EXPECT_EQ(landscapeFileParts(u"threegods"), folders + QStringList{QStringLiteral("MPM_3P_1.lnd")});
    EXPECT_EQ(landscapeFileParts(u"TWOGODS"), folders + QStringList{QStringLiteral("MPM_2P_1.lnd")});
    EXPECT_TRUE(landscapeFileParts(u"FiveGods").isEmpty());
    EXPECT_TRUE(landscapeFileParts(u"").isEmpty());
}

TEST(LandscapeFiles, FoundWhateverTheLetterCase)
{
    TempDir game;
    ASSERT_TRUE(QDir(game.path()).mkpath(QStringLiteral("Data/Landscape/Multi_Player")));
    const QString folder = game.file(QStringLiteral("Data/Landscape/Multi_Player"));
    touch(folder + QStringLiteral("/mpm_4p_1.LND"));
    touch(folder + QStringLiteral("/MPM_2P_1.lnd"));
    EXPECT_EQ(findLandscapeFile(game.path(), u"FourGods"), folder + QStringLiteral("/mpm_4p_1.LND"));
    EXPECT_EQ(findLandscapeFile(game.path(), u"TwoGods"), folder + QStringLiteral("/MPM_2P_1.lnd"));
    EXPECT_TRUE(findLandscapeFile(game.path(), u"ThreeGods").isEmpty());
    EXPECT_TRUE(findLandscapeFile(game.path(), u"FiveGods").isEmpty());
    // An empty or missing game folder gives an empty path rather than an error.
    EXPECT_TRUE(findLandscapeFile(QString(), u"FourGods").isEmpty());
    EXPECT_TRUE(findLandscapeFile(game.file(QStringLiteral("fehlt")), u"FourGods").isEmpty());
}

TEST(LandscapeFiles, TheExactSpellingComesFirst)
{
    TempDir game;
    // Two folders differ only in case and the file lies only under the exact spelling, so the
    // lookup must not settle on the other folder and report nothing.
    ASSERT_TRUE(QDir(game.path()).mkpath(QStringLiteral("data/LANDSCAPE/MULTI_PLAYER")));
    ASSERT_TRUE(QDir(game.path()).mkpath(QStringLiteral("DATA/LANDSCAPE/MULTI_PLAYER")));
    touch(game.file(QStringLiteral("DATA/LANDSCAPE/MULTI_PLAYER/MPM_3P_1.lnd")));
    EXPECT_EQ(findLandscapeFile(game.path(), u"ThreeGods"), game.file(QStringLiteral("DATA/LANDSCAPE/MULTI_PLAYER/MPM_3P_1.lnd")));
}

} // namespace
