#include "app/FileArguments.h"

#include "document/MapFile.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A map under a Latin-1 name ("karte_ä" with ä as the single byte E4), as older systems
// and archives leave them; the names around it are UTF-8.
class LatinName : public ::testing::Test {
protected:
    void SetUp() override
    {
        MapContent content;
        putEntry(content.sections, kMapSection, kLandscapeKey, QStringLiteral("TwoGods"));
        ASSERT_TRUE(MapFile::save(dir.file("karte.tolmarix"), content));
        ASSERT_EQ(std::rename(QFile::encodeName(dir.file("karte.tolmarix")).constData(), raw.constData()), 0);
    }

    TempDir dir;
    QByteArray raw = QFile::encodeName(dir.path()) + "/karte_\xe4.tolmarix";
};

TEST_F(LatinName, TheArgumentOpensTheFile)
{
    QByteArray words[] = {"tolmarix", "--check", raw, "--output", "Ordner ä"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data()};
    const QStringList arguments = fileArguments(5, argv);
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(arguments[0], "--check");
    EXPECT_EQ(arguments[2], "--output");
    EXPECT_EQ(arguments[3], "Ordner ä") << "a name that is text stays as it is";
    const MapFile::Read read = MapFile::load(arguments[1]);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    const OwnSection* options = findOwnSection(read.content->sections, kMapSection);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->entries.at(0).value.toString(), "TwoGods");
}

// The program itself, given the bytes as a shell gives them.
TEST_F(LatinName, TheProgramChecksTheMap)
{
    QProcess run;
    run.setWorkingDirectory(dir.path());
    run.start("/bin/sh", {"-c", "exec \"$0\" --check \"$(printf 'karte_\\344.tolmarix')\"", TOLMARIX_PROGRAM});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()), QString());
    EXPECT_NE(run.exitCode(), 2);
    EXPECT_FALSE(run.readAllStandardOutput().isEmpty()) << "an empty map has problems to list";
}

} // namespace
