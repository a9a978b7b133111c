/*
 * Tests of readWholeFile and readLandscapeFile, with the files written into a TempDir for each
 * test. Each read returns a FileContent that holds either the bytes or a German problem text, and
 * each check looks at both. A regular file is read whole up to and including its limit. A pipe, a
 * device, a folder or a missing path is refused by its kind. A file one byte over its limit gets
 * the limit's own message with the size found.
 */
#include "files/FileReading.h"
#include "landscape/LandscapeLoading.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// ASSERT_TRUE returns only from this void helper; gtest still records the failure, but the calling
// test goes on to read whatever is on disk.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The message lambda receives the size that was found, so a test can check it in the text:
// limitOf(2097152) on a 2097153-byte file gives "zu groß: 2097153".
FileLimit limitOf(qint64 bytes)
{
    return {bytes, [](qint64 size) { return QStringLiteral("zu groß: %1").arg(size); }};
}

TEST(FileReading, ReadsARegularFileWholeInPieces)
{
    TempDir dir;
    // The extra 17 bytes make 3 MiB + 17 no multiple of a power-of-two block, so the last piece
    // read is a short one. Because char(i * 7) varies from byte to byte, a piece placed at a wrong
    // offset would not compare equal.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    writeFile(dir.file(QStringLiteral("a.lnd")), bytes);
    // The limit equals the size exactly, so this also shows that a file as large as its limit is
    // accepted.
    const FileContent read = readWholeFile(dir.file(QStringLiteral("a.lnd")), limitOf(bytes.size()));
    ASSERT_TRUE(read.bytes) << read.problem.toStdString();
    EXPECT_EQ(*read.bytes, bytes);
}

TEST(FileReading, RefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    TempDir dir;
    const QString pipe = dir.file(QStringLiteral("pipe.lnd"));
    // mkfifo makes a named pipe with mode 0600; the test cannot go on without it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe would wait for a writer if it were opened.
    const struct {
        QString path;
        const char* problem;
    } cases[] = {
        {pipe, "Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."},
        {QStringLiteral("/dev/zero"), "Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."},
        {QStringLiteral("/dev/null"), "Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."},
        {dir.path(), "Das ist ein Ordner, keine Datei."},
        {dir.file(QStringLiteral("fehlt.lnd")), "Die Datei gibt es nicht (mehr)."},
    };
    // /dev/zero would give bytes without end and /dev/null none, yet the limit of 1024 is never
    // the reason here: each case is refused by its kind, with the exact text expected.
    for (const auto& c : cases) {
        const FileContent read = readWholeFile(c.path, limitOf(1024));
        EXPECT_FALSE(read.bytes) << c.path.toStdString();
        EXPECT_EQ(read.problem, QString::fromUtf8(c.problem)) << c.path.toStdString();
    }
}

TEST(FileReading, RefusesAFileBeyondItsLimit)
{
    TempDir dir;
    const qint64 limit = 2 * 1024 * 1024;
    // One byte over the limit and exactly at it, the two sides of the boundary.
    writeFile(dir.file(QStringLiteral("gross.lnd")), QByteArray(limit + 1, 'x'));
    writeFile(dir.file(QStringLiteral("passt.lnd")), QByteArray(limit, 'x'));
    const FileContent large = readWholeFile(dir.file(QStringLiteral("gross.lnd")), limitOf(limit));
    EXPECT_FALSE(large.bytes);
    EXPECT_EQ(large.problem, QStringLiteral("zu groß: %1").arg(limit + 1));
    const FileContent fitting = readWholeFile(dir.file(QStringLiteral("passt.lnd")), limitOf(limit));
    ASSERT_TRUE(fitting.bytes);
    EXPECT_EQ(fitting.bytes->size(), limit);
}

TEST(FileReading, ALandscapeFileHoldsAtMost64Megabytes)
{
    TempDir dir;
    QFile file(dir.file(QStringLiteral("gross.lnd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // readLandscapeFile has its limit built in, 64 * 1024 * 1024 bytes, so one byte more is
    // refused from the size alone.
    ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1)); // sparse: nothing is written
    file.close();
    const FileContent read = readLandscapeFile(file.fileName());
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.problem, QStringLiteral("Sie ist größer als 64 MB; so groß ist keine Landschaft."));
}

} // namespace
