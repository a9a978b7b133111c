/*
 * While the script is composed, this records the line at which each record's statements start, in
 * flat grids whose rows are as wide as the largest statement list of any kind. line() later
 * answers from the record's own row, or otherwise from the row its type reached last.
 */
#include "export/StatementLines.h"

#include "model/ObjectKinds.h"

#include <algorithm>

namespace {

// Recomputed on each construction; kinds with fewer statements leave the rest of their row unused.
std::size_t mostStatements()
{
    std::size_t most = 0;
    for (const ObjectKind& kind : objectKinds())
        most = std::max(most, kind.statements.size());
    return most;
}

} // namespace

// lines_ holds records × stride_ slots and ends_ holds kTypeKeyCount × stride_ slots, all 0, which
// line() returns for a slot never filled; types_ starts with no type for every record.
StatementLines::StatementLines(int records)
    : stride_(mostStatements()), lines_(std::size_t(records) * stride_), types_(std::size_t(records)),
      ends_(std::size_t(kTypeKeyCount) * stride_)
{
}

// `index` counts from 1 and is not bounds-checked. `before` counts the lines already composed, so
// after 23 lines the statement starts at 24.
void StatementLines::reached(int index, TypeKey type, std::size_t statement, int before)
{
    types_[std::size_t(index - 1)] = type;
    lines_[slot(index, statement)] = before + 1;
}

// A later call for the same type and statement overwrites, so the last record passed decides.
void StatementLines::passed(TypeKey type, std::size_t statement, int before)
{
    ends_[std::size_t(type) * stride_ + statement] = before + 1;
}

int StatementLines::line(int index, TypeKey type, QStringView key) const
{
    const auto& statements = objectKind(type).statements;
    const auto found = std::find_if(statements.begin(), statements.end(),
                                    [&](const KindStatement& statement) { return statement.key == key; });
    if (found == statements.end())
        return 0;
    const std::size_t statement = std::size_t(found - statements.begin());
    // An out-of-range index or a record stored with another type falls back to ends_.
    if (index >= 1 && std::size_t(index) <= types_.size() && types_[std::size_t(index - 1)] == type)
        return lines_[slot(index, statement)];
    return ends_[std::size_t(type) * stride_ + statement];
}
