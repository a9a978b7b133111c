#include "script/ScriptLines.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// A plain text of `length` characters with `c` at `at`.
QString textWith(qsizetype length, qsizetype at, char16_t c)
{
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(char16_t(u'A' + i % 26));
    text[at] = QChar(c);
    return text;
}

} // namespace

// Texts are narrowed many characters at a time: a character that is not plain ASCII, or a
// line break, is noticed wherever it stands and whatever the text's length.
TEST(ScriptLinesTest, EveryCharacterIsCheckedAtEveryPlaceOfTextsOfEveryLength)
{
    struct Case {
        char16_t c;
        const char* encoded; // nullptr: the text cannot stand in the script
    };
    const Case cases[] = {
        {u'~', "~"},         {u'\t', "\t"},      {u'\x7f', "\x7f"},  {u'\xe4', "\xe4"}, {u'\xff', "\xff"},
        {u'\u20ac', "\x80"}, {u'\u0100', nullptr}, {u'\u7fff', nullptr}, {u'\u8000', nullptr},
        {u'\xd800', nullptr}, {u'\xffff', nullptr}, {u'\r', nullptr},   {u'\n', nullptr},
    };
    for (qsizetype length = 1; length <= 40; ++length) {
        for (qsizetype at = 0; at < length; ++at) {
            for (const Case& c : cases) {
                const QString text = textWith(length, at, c.c);
                ScriptLines lines;
                lines.add(u"(", text, u")", {u"Lager 1", u"Zeile"});
                lines.add(u"END");
                if (c.encoded) {
                    QByteArray expected = "(" + text.toLatin1() + ")\r\nEND\r\n";
                    expected.replace(at + 1, 1, c.encoded);
                    EXPECT_EQ(lines.bytes(), expected) << length << " " << at << " " << int(c.c);
                    EXPECT_TRUE(lines.problem().isEmpty());
                } else {
                    EXPECT_EQ(lines.bytes(), QByteArray()) << length << " " << at << " " << int(c.c);
                    EXPECT_FALSE(lines.problem().isEmpty());
                }
            }
        }
    }
}

// A line left out for its problem takes nothing with it, and the lines around it stand.
TEST(ScriptLinesTest, CollectedProblemsLeaveOutOnlyTheirLines)
{
    ScriptLines lines(true);
    lines.setObject(3);
    lines.add(u"A(", u"1234567890123456789", u")", {u"Lager 1", u"Zeile"});
    lines.add(u"B(", u"12345678901234567\u0100", u")", {u"Lager 2", u"Zeile"});
    lines.setObject(0);
    lines.add(u"C(", u"Gr\u00fc\u00dfe", u")", {u"mapoption", u"name"});
    EXPECT_EQ(lines.bytes(), QByteArray("A(1234567890123456789)\r\nC(Gr\xfc\xdf" "e)\r\n"));
    EXPECT_EQ(lines.lineObjects(), (std::vector<int>{3, 0}));
    ASSERT_EQ(lines.problems().size(), 1u);
    EXPECT_EQ(lines.problems()[0].section, "Lager 2");
}

// The map check goes on past a text that Windows-1252 cannot hold: every later one is
// found as well, and texts with characters it can hold are written.
TEST(ScriptLinesTest, EveryTextThatCannotStandIsFound)
{
    ScriptLines lines(true);
    const QStringView texts[] = {u"zw\u00f6i", u"dr\u0100i", u"f\u00fcnf", u"s\u0100chs", u"\u20ac", u"\U0001F600"};
    for (int i = 0; i < int(std::size(texts)); ++i) {
        lines.setObject(i + 1);
        lines.add(u"X(", texts[i], u")", {u"Feld", u"Zeile"});
    }
    EXPECT_EQ(lines.bytes(), QByteArray("X(zw\xf6i)\r\nX(f\xfcnf)\r\nX(\x80)\r\n"));
    EXPECT_EQ(lines.lineObjects(), (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(lines.problems().size(), 3u);
    EXPECT_TRUE(lines.problems()[1].what.contains("U+0100"));
    EXPECT_TRUE(lines.problems()[2].what.contains("U+1F600"));
}
