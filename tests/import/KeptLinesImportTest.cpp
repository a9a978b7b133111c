#include "import/ScriptImport.h"
#include "support/QtPrinting.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Bytes of a line: any but the line ends and the zero byte; with `windows1252` also those
// where Windows-1252 differs from Latin-1.
QByteArray randomBytes(QRandomGenerator& random, int length, bool windows1252)
{
    QByteArray bytes;
    while (bytes.size() < length) {
        const char byte = char(random.bounded(1, 256));
        if (byte != '\r' && byte != '\n' && (windows1252 || uchar(byte) < 0x80 || uchar(byte) >= 0xa0))
            bytes.append(byte);
    }
    return bytes;
}

// Scripts of a map name and lines the program keeps as they are (comments and lines the
// game cannot read), some larger than the pieces the text is decoded in, so lines lie on
// each side of their ends: every kept line comes back as the file has it, in its order.
TEST(KeptLinesImport, EveryKeptLineComesBackAsTheFileHasIt)
{
    const QByteArray ends[] = {"\r\n", "\n", "\r"};
    for (quint32 seed = 0; seed < 24; ++seed) {
        QRandomGenerator random(seed);
        const bool windows1252 = seed % 3 != 0;
        const int size = seed % 4 == 0 ? 2'500'000 : random.bounded(20'000);
        QByteArray script = "START_GAME_MESSAGE(\"Karte\", 3)";
        QStringList kept;
        int unreadable = 0;
        QStringDecoder decoder("windows-1252");
        while (script.size() < size) {
            script += ends[random.bounded(3)];
            const int kind = random.bounded(10);
            if (kind == 0)
                continue; // an empty line
            if (kind == 1) {
                script += QByteArray(random.bounded(1, 5), ' ');
                continue; // a line of blanks
            }
            // Now and then a long one, so that more lines cross the pieces' ends.
            const int length = random.bounded(8) == 0 ? random.bounded(50'000) : random.bounded(120);
            const QByteArray line = (kind < 6 ? "// " : "kaputt(") + randomBytes(random, length, windows1252);
            unreadable += kind < 6 ? 0 : 1;
            script += line;
            kept << decoder(line);
        }
        const ImportedScript imported = importScript(script);
        ASSERT_TRUE(imported.content) << "seed " << seed << ": " << imported.error.toStdString();
        ASSERT_EQ(imported.content->keptLines.size(), kept.size()) << "seed " << seed;
        for (qsizetype i = 0; i < kept.size(); ++i)
            ASSERT_EQ(imported.content->keptLines[i], kept[i]) << "seed " << seed << " kept line " << i;
        // One error per line the game cannot read, and the count of the kept lines.
        ASSERT_EQ(imported.notes.size(), std::size_t(unreadable) + (kept.isEmpty() ? 0 : 1)) << "seed " << seed;
        for (std::size_t i = 0; i + 1 < imported.notes.size(); ++i)
            EXPECT_EQ(imported.notes[i].severity, MapProblem::Severity::Error) << "seed " << seed;
    }
}

} // namespace
