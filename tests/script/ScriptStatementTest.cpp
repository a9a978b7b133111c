/*
 * Tests parseStatement, which turns one script line into a ParsedStatement holding a name and
 * typed arguments, or leaves the statement empty and gives the reason in problem. Each argument
 * keeps its place, so token and text cut it back out of the same line string that was parsed. The
 * fixture scripts are decoded as Windows-1252 and split on CRLF, and every non-empty line in them
 * must parse.
 */
#include "script/ScriptStatement.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

TEST(ScriptStatement, ReadsEveryLineTheProgramWrites)
{
    for (const char* fixture : {"four_player_map.txt", "second_run.txt", "wonders_creches_trees_rocks.txt"}) {
        QFile file(QStringLiteral(TOLMARIX_ACCEPTANCE_FIXTURES "/") + fixture);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fixture;
        QStringDecoder decode("windows-1252");
        const QString text = decode(file.readAll());
        for (QStringView line : QStringView(text).split(u"\r\n")) {
            // Splitting on CRLF leaves an empty piece after the last line break, and an empty line
            // would be refused as not starting with a statement name.
            if (line.isEmpty())
                continue;
            const StatementParse parse = parseStatement(line);
            EXPECT_TRUE(parse.statement) << fixture << ": " << line.toString().toStdString() << ": "
                                         << parse.problem.toStdString();
        }
    }
}

TEST(ScriptStatement, SplitsNameAndArgumentsWithTheirPlaces)
{
    // Leading spaces, a tab after a comma, a missing space before -35 and a space before the
    // closing parenthesis are all accepted, and a comma inside quotes stays inside its text.
    const QString line = "  CREATE_VILLAGER_POS (\"1754.28,3191.23\",\t\"1800.00,3000.00\", CELTIC_FARMER,-35, 0.500000 )";
    const StatementParse parse = parseStatement(line);
    ASSERT_TRUE(parse.statement) << parse.problem.toStdString();
    const ParsedStatement& s = *parse.statement;
    EXPECT_EQ(s.name, "CREATE_VILLAGER_POS");
    ASSERT_EQ(s.arguments.size(), 5u);
    using Kind = StatementArgument::Kind;
    const std::pair<Kind, const char*> expected[] = {{Kind::Text, "\"1754.28,3191.23\""},
                                                     {Kind::Text, "\"1800.00,3000.00\""},
                                                     {Kind::Word, "CELTIC_FARMER"},
                                                     {Kind::Number, "-35"},
                                                     {Kind::Number, "0.500000"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.arguments[i].kind, expected[i].first) << i;
        // token gives the argument exactly as written, quotes included, while text at index 1
        // gives only what is between the quotes.
        EXPECT_EQ(s.token(line, i).toString().toStdString(), expected[i].second) << i;
    }
    EXPECT_EQ(s.text(line, 1), u"1800.00,3000.00");
    // Empty parentheses and parentheses holding only a space both give zero arguments.
    EXPECT_TRUE(parseStatement(u"NOTHING()").statement);
    EXPECT_EQ(parseStatement(u"NOTHING( )").statement->arguments.size(), 0u);
}

TEST(ScriptStatement, SaysWhyTheGameCannotReadALine)
{
    // Each line is paired with the exact reason expected: a trailing comma or two commas in a row
    // mean an empty argument, and a non-ASCII character outside quotes is refused whether it
    // follows digits or stands alone.
    const std::pair<const char*, const char*> cases[] = {
        {"ADD_GAME_MESSAGE_LINE(\"Los \"geht's\"\", 3)", "ein Text enthält ein doppeltes Anführungszeichen"},
        {"SET_TOWN_BELIEF( 0, \"PLAYER_ONE\", )", "ein Argument ist leer"},
        {"SET_TOWN_BELIEF( 0, , 5)", "ein Argument ist leer"},
        {"SET_TOWN_BELIEF( 0, \"PLAYER_ONE\", 1ö)", "außerhalb eines Textes steht das Zeichen „ö“, das kein ASCII ist"},
        {"SET_TOWN_BELIEF( 0, \"PLAYER_ONE\", ö)", "außerhalb eines Textes steht das Zeichen „ö“, das kein ASCII ist"},
        {"START_GAME_MESSAGE(\"Karte, 3)", "ein Text endet nicht mit „\"“"},
        {"VERSION 2.3", "nach „VERSION“ fehlt „(“"},
        {"(1)", "sie beginnt nicht mit dem Namen einer Anweisung"},
        {"VERSION(2.3) // Kommentar", "nach „)“ steht noch etwas"},
        {"", "sie beginnt nicht mit dem Namen einer Anweisung"},
        {"CREATE(1 2)", "nach Argument 1 fehlt „,“ oder „)“"},
        {"CREATE(a;b)", "außerhalb eines Textes steht das Zeichen „;“"},
    };
    for (const auto& [line, problem] : cases) {
        const StatementParse parse = parseStatement(QString::fromUtf8(line));
        EXPECT_FALSE(parse.statement) << line;
        EXPECT_EQ(parse.problem.toStdString(), problem) << line;
    }
}

} // namespace
