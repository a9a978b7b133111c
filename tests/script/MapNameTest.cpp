/*
 * Checks the map-name helpers against tables of names. mapNameRefusal gives a non-empty reason
 * when a name cannot be used, mapNameEscape gives one when the name would reach outside the map
 * folder, and isReservedOnWindows recognises the device names Windows keeps for itself. Most cases
 * compare only whether the returned text is empty; the full refusal text is checked only for names
 * made of dots.
 */
#include "script/MapName.h"

#include <gtest/gtest.h>

namespace {

TEST(MapName, NamesAScriptInTheFolderOrSaysWhyNot)
{
    // In this table every case that escapes is also refused, while repeated slashes and dots
    // inside a name, as in "a//b" or "..Insel", are accepted.
    const struct {
        const char* name;
        bool refused;
        bool escapes;
    } cases[] = {
        {"Insel", false, false},          {"Vier Inseln", false, false},  {"Karten/Insel", false, false},
        {"..Insel", false, false},        {"a/./b", false, false},        {"Insel..", false, false},
        {"", true, false},                {" ", true, false},             {"\t", true, false},
        {"Karten/", true, false},         {"Karten/  ", true, false},     {"..", true, true},
        {"../Notizen", true, true},       {"a/../../b", true, true},      {"a/..", true, true},
        {"/etc/passwd", true, true},      {"/", true, true},              {"a//b", false, false},
        {".", true, false},               {"...", true, false},           {"Karten/.", true, false},
        {"Karten/...", true, false},      {". ", false, false},           {".Insel", false, false},
    };
    for (const auto& c : cases) {
        // The name is quoted in the failure message so that blank and whitespace-only names stay
        // visible.
        EXPECT_EQ(!mapNameRefusal(QString::fromUtf8(c.name)).isEmpty(), c.refused) << '"' << c.name << '"';
        EXPECT_EQ(!mapNameEscape(QString::fromUtf8(c.name)).isEmpty(), c.escapes) << '"' << c.name << '"';
    }
}

// The script of such a name would be a hidden file, as that of an empty name.
TEST(MapName, ANameOfDotsOnlyIsRefusedLikeAnEmptyOne)
{
    // The script name in the message is the last part of the name plus ".txt", so "." gives
    // "..txt" and "Karten/..." gives "....txt".
    EXPECT_EQ(mapNameRefusal(u"."), "Der Kartenname „.“ besteht nur aus Punkten; das Skript hieße „..txt“ und wäre "
                                    "eine versteckte Datei. Bitte unter „Name der Karte“ einen Namen eintragen.");
    EXPECT_EQ(mapNameRefusal(u"Karten/..."),
              "Der Kartenname „Karten/...“ besteht nur aus Punkten; das Skript hieße „....txt“ und wäre eine "
              "versteckte Datei. Bitte unter „Name der Karte“ einen Namen eintragen.");
}

TEST(MapName, KnowsTheNamesWindowsKeepsForItsDevices)
{
    // Matching ignores case, still applies with a suffix after a dot or a trailing space, and
    // looks only at the last part of a path.
    for (const char* name : {"CON", "con", "Nul", "AUX", "PRN", "COM1", "com9", "LPT1", "lpt9", "CON.alt", "NUL ",
                             "Karten/aux"})
        EXPECT_TRUE(isReservedOnWindows(QString::fromUtf8(name))) << name;
    // Only COM1 to COM9 and LPT1 to LPT9 count, so COM without a digit, COM10 and LPT0 are not
    // reserved.
    for (const char* name : {"CONTRA", "Console", "COM10", "LPT0", "NULL", "xCON", "CON-Karte", "Karten/COM"})
        EXPECT_FALSE(isReservedOnWindows(QString::fromUtf8(name))) << name;
}

} // namespace
