/*
 * Checks that CommandLine::parse turns an argument list into an action with its map file, script,
 * output folder or problem text. Each case lists the arguments and every expected field. Paths are
 * compared only when the action is neither Invalid nor Help. Last, the help text must name the
 * import option with its argument.
 */
#include "app/CommandLine.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, TellsWhatTheProgramIsAskedToDo)
{
    using Action = CommandLine::Action;
    // In these cases the word after an option is taken as its value even when it looks like an
    // option, such as "-", "--import" or "-Insel.tolmarix". A later --help wins over what came
    // before it. --output needs --export, in either order. A second map, script or map-taking
    // option is refused.
    const struct {
        QStringList arguments;
        Action action;
        const char* mapFile;
        const char* script;
        const char* output;
        const char* problem;
    } cases[] = {
        {{}, Action::Edit, "", "", "", ""},
        {{"Insel.tolmarix"}, Action::Edit, "Insel.tolmarix", "", "", ""},
        {{"--import", "Karte.txt"}, Action::Edit, "", "Karte.txt", "", ""},
        {{"--import", "-"}, Action::Edit, "", "-", "", ""},
        {{"--import", "--import"}, Action::Edit, "", "--import", "", ""},
        {{"--export", "Insel.tolmarix"}, Action::Export, "Insel.tolmarix", "", "", ""},
        {{"--export", "Insel.tolmarix", "--output", "skripte"}, Action::Export, "Insel.tolmarix", "", "skripte", ""},
        {{"--output", "skripte", "--export", "Insel.tolmarix"}, Action::Export, "Insel.tolmarix", "", "skripte", ""},
        {{"--check", "-Insel.tolmarix"}, Action::Check, "-Insel.tolmarix", "", "", ""},
        {{"--check", "a", "--help"}, Action::Help, "", "", "", ""},
        {{"--import", "Karte.txt", "--help"}, Action::Help, "", "", "", ""},
        {{"--export"}, Action::Invalid, "", "", "", "Nach „--export“ fehlt eine Kartendatei."},
        {{"--import"}, Action::Invalid, "", "", "", "Nach „--import“ fehlt das Skript."},
        {{"--export", "a", "--output"}, Action::Invalid, "", "", "", "Nach „--output“ fehlt ein Ordner."},
        {{"--check", "a", "--output", "b"}, Action::Invalid, "", "", "", "„--output“ gilt nur zusammen mit „--export“."},
        {{"--import", "a.txt", "--output", "b"}, Action::Invalid, "", "", "",
         "„--output“ gilt nur zusammen mit „--export“."},
        {{"a", "b"}, Action::Invalid, "", "", "", "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"--export", "a", "--check", "b"}, Action::Invalid, "", "", "",
         "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"Karte.tolmarix", "--import", "Karte.txt"}, Action::Invalid, "", "", "",
         "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"--import", "Karte.txt", "Karte.tolmarix"}, Action::Invalid, "", "", "",
         "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"--import", "a.txt", "--import", "b.txt"}, Action::Invalid, "", "", "",
         "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"--import", "a.txt", "--export", "b"}, Action::Invalid, "", "", "",
         "Es kann nur eine Karte auf einmal angegeben werden."},
        {{"--drucken"}, Action::Invalid, "", "", "", "Unbekannte Option „--drucken“."},
    };
    // Every case is parsed afresh from its own list; no state is shared between cases.
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        // The joined arguments label each failing case.
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem.toStdString(), c.problem) << shown;
        // Invalid and Help results are checked only for their action and problem.
        if (c.action != Action::Invalid && c.action != Action::Help) {
            EXPECT_EQ(line.mapFile.toStdString(), c.mapFile) << shown;
            EXPECT_EQ(line.script.toStdString(), c.script) << shown;
            EXPECT_EQ(line.outputFolder.toStdString(), c.output) << shown;
        }
    }
    EXPECT_TRUE(CommandLine::help().contains("--import SKRIPT"));
}

} // namespace
