#include "support/QtPrinting.h"
#include "workspace/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AMapOrAScriptToBeginWith)
{
    using Action = CommandLine::Action;
    const struct {
        QStringList arguments;
        Action action;
        QString mapFile;
        QString script;
        QString problem;
    } cases[] = {
        {{}, Action::Edit, {}, {}, {}},
        {{"Karte.tolmarix"}, Action::Edit, "Karte.tolmarix", {}, {}},
        {{"--import", "Karte.txt"}, Action::Edit, {}, "Karte.txt", {}},
        {{"--import", "-"}, Action::Edit, {}, "-", {}},
        {{"--import", "--import"}, Action::Edit, {}, "--import", {}},
        {{"--import"}, Action::Invalid, {}, {}, "Nach „--import“ fehlt das Skript."},
        {{"Karte.tolmarix", "--import", "Karte.txt"}, Action::Invalid, {}, {},
         "Es kann nur eine Karte auf einmal geöffnet werden."},
        {{"--import", "Karte.txt", "Karte.tolmarix"}, Action::Invalid, {}, {},
         "Es kann nur eine Karte auf einmal geöffnet werden."},
        {{"--import", "a.txt", "--import", "b.txt"}, Action::Invalid, {}, {},
         "Es kann nur eine Karte auf einmal geöffnet werden."},
        {{"--export"}, Action::Invalid, {}, {}, "Unbekannte Option „--export“."},
        {{"--import", "Karte.txt", "--help"}, Action::Help, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        if (c.action == Action::Edit) {
            EXPECT_EQ(line.mapFile, c.mapFile) << c.arguments.join(' ').toStdString();
            EXPECT_EQ(line.script, c.script) << c.arguments.join(' ').toStdString();
        }
        EXPECT_EQ(line.problem, c.problem) << c.arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(CommandLine::help().contains("--import SKRIPT"));
}

} // namespace
