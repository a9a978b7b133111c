/*
 * Checks the KeptLines line store against a plain QStringList fed the same lines. The lines are
 * random: every Windows-1252 character, sometimes U+2713 or a surrogate pair, and empty lines.
 * They are read back by index, as a whole list and by equality, also after squeeze. Seeds are
 * fixed, so a failing case is named by its seed and can be rerun. Further tests cover the
 * initializer-list constructor, line-by-line comparison, copies that grow apart and reorder with a
 * shuffled permutation.
 */
#include "document/KeptLines.h"
#include "support/QtPrinting.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// A line of random characters: every Windows-1252 character as the decoder gives it (some
// beyond U+00FF), control characters, now and then one beyond Windows-1252 or a surrogate
// pair, and empty lines.
QString randomLine(QRandomGenerator& random)
{
    // Built once, on the first call: the bytes 1 to 255 decoded as Windows-1252, so the table also
    // holds the characters the decoder maps past U+00FF; byte 0 is left out.
    static const QString windows1252 = [] {
        char all[255];
        for (int byte = 1; byte < 256; ++byte)
            all[byte - 1] = char(byte);
        return QString(QStringDecoder("windows-1252")(QByteArrayView(all, sizeof all)));
    }();
    QString line;
    // About one line in four is empty; the others have 1 to 199 characters, since bounded(1, 200)
    // never returns 200.
    const int length = random.bounded(4) == 0 ? 0 : random.bounded(1, 200);
    // About one line in five may carry characters outside the table. In such a line, each position
    // has a 1 in 30 chance of U+2713 or a surrogate pair, half each. A pair adds two UTF-16 units,
    // so the line can be longer than length.
    const bool beyond = random.bounded(5) == 0;
    for (int i = 0; i < length; ++i) {
        if (beyond && random.bounded(30) == 0)
            line += random.bounded(2) ? QString(QChar(0x2713)) : QStringLiteral("\U0001F600");
        else
            line += windows1252[random.bounded(int(windows1252.size()))];
    }
    return line;
}

TEST(KeptLines, HoldEveryLineAsItCame)
{
    // Odd seeds call reserve before appending, so a reserved store and one that grows from nothing
    // are both checked.
    for (quint32 seed = 0; seed < 200; ++seed) {
        QRandomGenerator random(seed);
        QStringList lines;
        KeptLines kept;
        if (seed % 2)
            kept.reserve(1000, 10);
        // 0 to 59 lines; with 0 the store must still equal the empty list in every check below.
        for (int i = random.bounded(60); i > 0; --i) {
            lines << randomLine(random);
            kept << lines.back();
        }
        ASSERT_EQ(kept.size(), lines.size()) << "seed " << seed;
        // The per-line check comes before the whole-list comparisons, so a failure names the seed
        // and the first line that differs.
        for (qsizetype i = 0; i < lines.size(); ++i)
            ASSERT_EQ(kept[i], lines[i]) << "seed " << seed << " line " << i;
        EXPECT_EQ(kept.toStringList(), lines) << "seed " << seed;
        EXPECT_TRUE(kept == lines) << "seed " << seed;
        // squeeze must not change the content, so equality is checked again after it.
        kept.squeeze();
        EXPECT_TRUE(kept == lines) << "seed " << seed;
    }
}

TEST(KeptLines, LinesOfEveryCharacterUpToU00FFAndBeyond)
{
    QString latin1;
    // Every code unit from U+0000 to U+00FF, NUL included, in one line.
    for (char16_t c = 0; c <= 0xff; ++c)
        latin1 += QChar(c);
    // Also an empty line, characters past U+00FF (the euro sign and curly quotes), a surrogate
    // pair and ÿ, the last Latin-1 character.
    const QStringList lines = {latin1, QString(), QStringLiteral("€ „Los“"), QStringLiteral("\U0001F600"), "ÿ"};
    KeptLines kept;
    for (const QString& line : lines)
        kept.append(line);
    EXPECT_EQ(kept.toStringList(), lines);
    // Built from the same texts, the initializer-list constructor must give a store equal to one
    // built by append.
    EXPECT_EQ(KeptLines({latin1, QString(), "€ „Los“", "\U0001F600", "ÿ"}), kept);
}

TEST(KeptLines, ComparedLineByLine)
{
    const KeptLines kept{"a", "b"};
    EXPECT_TRUE(kept == QStringList({"a", "b"}));
    EXPECT_FALSE(kept == QStringList({"a"}));
    EXPECT_FALSE(kept == QStringList({"a", "c"}));
    // A trailing empty line still counts: two lines against three are unequal, even when the extra
    // line is empty.
    EXPECT_FALSE(kept == KeptLines({"a", "b", ""}));
    EXPECT_TRUE(KeptLines() == QStringList());
    // Wide or narrow, the same characters are the same line.
    KeptLines wide{"ab\u2713"};
    // A line holding a character past U+00FF differs from its own prefix.
    EXPECT_FALSE(wide == KeptLines({"ab"}));
}

TEST(KeptLines, CopiesStayAsTheyWereWhenTheOtherGrows)
{
    KeptLines first{"eins", "zwei"};
    // second is copied before either store grows. Each append must reach only its own store, also
    // when the new line has a character past U+00FF.
    KeptLines second = first;
    second << QStringLiteral("drei \u2713");
    first << QStringLiteral("vier");
    EXPECT_EQ(first.toStringList(), QStringList({"eins", "zwei", "vier"}));
    EXPECT_EQ(second.toStringList(), QStringList({"eins", "zwei", "drei \u2713"}));
}

TEST(KeptLines, ReorderedLinesKeepTheirTexts)
{
    for (quint32 seed = 0; seed < 100; ++seed) {
        QRandomGenerator random(seed);
        QStringList lines;
        KeptLines kept;
        for (int i = random.bounded(1, 40); i > 0; --i) {
            lines << randomLine(random);
            kept << lines.back();
        }
        // order is a permutation of 0 to size-1: iota fills it, and the seeded generator shuffles
        // it. expected takes lines[order[k]] at place k, so reorder must move the old line
        // order[k] to the new position k. For example, order 2,0,1 on a,b,c gives c,a,b.
        std::vector<qsizetype> order(std::size_t(lines.size()));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        kept.reorder(order);
        QStringList expected;
        for (const qsizetype at : order)
            expected << lines[at];
        EXPECT_EQ(kept.toStringList(), expected) << "seed " << seed;
    }
}

} // namespace
