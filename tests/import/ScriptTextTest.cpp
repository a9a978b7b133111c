/*
 * Checks how scriptText splits bytes into lines and picks an encoding. linesOf fails a case
 * whenever the decoder reports a problem, so each expectation also asserts that the input is
 * accepted.
 */
#include "import/ScriptText.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QByteArray& bytes)
{
    const ScriptText text = scriptText(bytes);
    EXPECT_EQ(text.problem, QString()) << bytes.toStdString();
    QStringList lines;
    for (QStringView line : text.lines)
        lines << line.toString();
    return lines;
}

TEST(ScriptText, LinesEndWithCrLfLfOrALoneCr)
{
    // A line ending is removed and never starts an extra line: a final terminator adds no empty
    // line, a lone terminator still yields one empty line, and whitespace inside a line is kept.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"\r\n", {""}},
        {" a \t\r\n", {" a \t"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(linesOf(bytes), lines) << bytes.toStdString();
}

TEST(ScriptText, ReadsWindows1252OrUtf8WithItsMark)
{
    EXPECT_EQ(linesOf("M\xF6ge \x80 \x84Los\x93"), QStringList{"Möge € „Los“"});
    EXPECT_EQ(linesOf("\xEF\xBB\xBFM\xC3\xB6ge \xE2\x82\xAC"), QStringList{"Möge €"});
    // Without the mark, UTF-8 is read as Windows-1252, as the game would.
    EXPECT_EQ(linesOf("M\xC3\xB6ge"), QStringList{"MÃ¶ge"});
}

} // namespace
