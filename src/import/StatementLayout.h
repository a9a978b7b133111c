#pragma once

#include "script/ScriptStatement.h"

#include <QStringView>
#include <initializer_list>
#include <optional>
#include <vector>

// Comparing a line of a script with a statement as the program writes it.

// Whether `line` (read as `parsed`) says to the game what `canonical` says: the same
// name but for letter case, the same number of arguments of the same kinds, numbers of
// equal value and texts and words alike. Blanks and tabs around the parts do not count.
// The arguments at the places in `skipped` are the caller's to compare.
bool saysTheSame(QStringView line, const ParsedStatement& parsed, QStringView canonical,
                 std::initializer_list<std::size_t> skipped = {});

// The variable parts of `line` when it is exactly the fixed pieces with something between
// each two of them and nothing before the first; the last part runs to where the line
// ends with the last piece. For the program's own lines whose typed texts the game's
// grammar cannot take apart (a belief of "1,5", a map name with a double quote).
std::optional<std::vector<QStringView>> partsBetween(QStringView line, std::initializer_list<QStringView> pieces);
