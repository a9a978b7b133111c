/*
 * Tests of ImportNotes, the list of MapProblem notes an import collects. addKept and addUnreadable
 * turn a line number, the line's statement or reason, and a message into a whole sentence, while
 * add takes a note as it is given. The list can be read by index, by conversion to a vector, and
 * by iteration, and all three give the same notes in the order they were added. sortByLine orders
 * the notes by line and keeps notes of the same line in their order of adding, and a copy grows
 * apart from the list it was copied from.
 */
#include "document/ImportNotes.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using Severity = MapProblem::Severity;

// Used as the message of a kept line.
const QString kFull = QStringLiteral("Die Karte ist voll: Sie hält höchstens 32767 Objekte.");

// The sentences a kept line's note says, each exactly.
TEST(ImportNotes, SentencesOfKeptLinesAreMadeWhenRead)
{
    ImportNotes notes;
    // A kept line becomes a Warning that quotes its statement, and an unreadable line becomes an
    // Error; both have an empty object, 0 in the fourth field and the line number last.
    notes.addKept(12, "CREATE_TREE", kFull);
    notes.addUnreadable(7, "nach „(“ fehlt „)“");
    notes.addKept(1000000, "TEXT%1", "Es steht %2 da.");
    notes.add(Severity::Information, "„Hütte 1“ steht nicht im Skript.", "Hütte 1", 3, 9);
    const std::vector<MapProblem> expected = {
        {Severity::Warning,
         "Zeile 12 („CREATE_TREE“): Die Karte ist voll: Sie hält höchstens 32767 Objekte. Sie bleibt unverändert und "
         "steht im Skript nach den Anweisungen von Tolmarix.",
         "", 0, 12},
        {Severity::Error,
         "Zeile 7 lässt sich nicht lesen: nach „(“ fehlt „)“. Sie bleibt unverändert und steht im Skript nach den "
         "Anweisungen von Tolmarix.",
         "", 0, 7},
        {Severity::Warning,
         "Zeile 1000000 („TEXT%1“): Es steht %2 da. Sie bleibt unverändert und steht im Skript nach den Anweisungen "
         "von Tolmarix.",
         "", 0, 1000000},
        {Severity::Information, "„Hütte 1“ steht nicht im Skript.", "Hütte 1", 3, 9},
    };
    // The three reads below (by index, by conversion, by range-for) must each give the expected
    // notes in order.
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(notes[i], expected[i]) << i << ": " << notes[i].text.toStdString();
    EXPECT_EQ(std::vector<MapProblem>(notes), expected);
    std::size_t read = 0;
    for (const MapProblem& note : notes)
        EXPECT_EQ(note, expected[read++]);
    EXPECT_EQ(read, expected.size());
}

TEST(ImportNotes, SortedByLineNotesOfOneLineKeepTheirOrder)
{
    // The cases cover empty, single, sorted, scattered, duplicate-heavy and fully reversed line
    // lists.
    const std::vector<std::vector<int>> cases = {
        {}, {4}, {1, 2, 3}, {1, 5, 9, 2, 3}, {3, 3, 1, 3, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {2, 4, 6, 1, 1, 5, 5},
    };
    for (const std::vector<int>& lines : cases) {
        ImportNotes notes;
        for (std::size_t i = 0; i < lines.size(); ++i)
            notes.add(Severity::Warning, QString::number(i), {}, 0, lines[i]);
        notes.sortByLine();
        ASSERT_EQ(notes.size(), lines.size());
        for (std::size_t i = 1; i < notes.size(); ++i) {
            const MapProblem before = notes[i - 1];
            const MapProblem after = notes[i];
            // The check holds for each neighbouring pair: either the line rises, or it is equal
            // and the order of adding rises.
            EXPECT_TRUE(before.line < after.line || (before.line == after.line && before.text.toInt() < after.text.toInt()))
                << i;
        }
    }
}

TEST(ImportNotes, CopiesStayAsTheyWereWhenTheOtherGrows)
{
    ImportNotes first;
    first.addKept(1, "A", kFull);
    // The second list is a copy; adding to it must leave the first at one note.
    ImportNotes second = first;
    second.addUnreadable(2, "kaputt");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(ImportNotes().empty());
}

} // namespace
