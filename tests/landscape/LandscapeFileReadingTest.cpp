/*
 * Checks readLandscapeFile, which returns either the whole file's bytes or a German problem text.
 * Pipes, devices and folders are refused as not regular files, a missing file gets its own text,
 * and an optional size limit refuses anything larger while still reading a file of exactly the
 * limit.
 */
#include "landscape/LandscapeFileReading.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// ASSERT_TRUE in a void helper only returns from the helper; the calling test carries on and fails
// later on the missing file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(LandscapeFileReading, ReadsARegularFileWhole)
{
    TempDir dir;
    // 3 MB and 17 bytes, with each byte i * 7, so a read that stopped at a buffer boundary or put
    // chunks out of order would not compare equal.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    writeFile(dir.file(QStringLiteral("a.lnd")), bytes);
    const LandscapeBytes read = readLandscapeFile(dir.file(QStringLiteral("a.lnd")));
    ASSERT_TRUE(read.bytes) << read.problem.toStdString();
    EXPECT_EQ(*read.bytes, bytes);
}

TEST(LandscapeFileReading, RefusesWhatIsNoRegularFile)
{
    TempDir dir;
    const QString pipe = dir.file(QStringLiteral("pipe.lnd"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe would wait for a writer if it were opened.
    for (const QString& path : {pipe, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), dir.path()}) {
        const LandscapeBytes read = readLandscapeFile(path);
        EXPECT_FALSE(read.bytes) << path.toStdString();
        EXPECT_EQ(read.problem, QStringLiteral("Sie ist keine gewöhnliche Datei.")) << path.toStdString();
    }
}

TEST(LandscapeFileReading, RefusesAMissingFile)
{
    TempDir dir;
    const LandscapeBytes read = readLandscapeFile(dir.file(QStringLiteral("fehlt.lnd")));
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.problem, QStringLiteral("Es gibt sie nicht (mehr)."));
}

TEST(LandscapeFileReading, RefusesAFileBeyondTheLimit)
{
    TempDir dir;
    // 2 * 1024 * 1024 = 2097152 bytes; one byte more is refused, exactly this many is read.
    const qint64 limit = 2 * 1024 * 1024;
    writeFile(dir.file(QStringLiteral("gross.lnd")), QByteArray(limit + 1, 'x'));
    writeFile(dir.file(QStringLiteral("passt.lnd")), QByteArray(limit, 'x'));
    const LandscapeBytes large = readLandscapeFile(dir.file(QStringLiteral("gross.lnd")), limit);
    EXPECT_FALSE(large.bytes);
    EXPECT_EQ(large.problem, QStringLiteral("Sie ist größer als 2 MB; so groß ist keine Landschaft."));
    const LandscapeBytes fitting = readLandscapeFile(dir.file(QStringLiteral("passt.lnd")), limit);
    ASSERT_TRUE(fitting.bytes);
    EXPECT_EQ(fitting.bytes->size(), limit);
}

} // namespace
