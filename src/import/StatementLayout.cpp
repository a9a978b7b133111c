/*
 * Compares a script line with a statement as the program writes it: saysTheSame goes argument by
 * argument through the game's grammar, and partsBetween cuts a line into the texts between fixed
 * pieces where the grammar cannot read it.
 */
#include "import/StatementLayout.h"

#include "model/NumberReading.h"

#include <algorithm>

namespace {

bool sameArgument(QStringView a, const ParsedStatement& pa, QStringView b, const ParsedStatement& pb, std::size_t i)
{
    const StatementArgument::Kind kind = pa.arguments[i].kind;
    if (kind != pb.arguments[i].kind)
        return false;
    // Texts and words compare without their quotes; numbers compare by the value readNumber gives
    // their tokens, so spellings that read to the same value count as equal.
    if (kind != StatementArgument::Kind::Number)
        return pa.text(a, i) == pb.text(b, i);
    // The grammar's numbers: an optional minus, digits, a point and digits.
    return readNumber(pa.token(a, i)) == readNumber(pb.token(b, i));
}

} // namespace

bool saysTheSame(QStringView line, const ParsedStatement& parsed, QStringView canonical,
                 std::initializer_list<std::size_t> skipped)
{
    if (line == canonical)
        return true;
    // The canonical text is parsed again on each call; names must match ignoring case, and the
    // argument counts must agree even at skipped places.
    const StatementParse other = parseStatement(canonical);
    if (!other.statement || parsed.name.compare(other.statement->name, Qt::CaseInsensitive) != 0
        || parsed.arguments.size() != other.statement->arguments.size())
        return false;
    for (std::size_t i = 0; i < parsed.arguments.size(); ++i) {
        const bool left = std::find(skipped.begin(), skipped.end(), i) != skipped.end();
        if (!left && !sameArgument(line, parsed, canonical, *other.statement, i))
            return false;
    }
    return true;
}

std::optional<std::vector<QStringView>> partsBetween(QStringView line, std::initializer_list<QStringView> pieces)
{
    if (pieces.size() < 2 || !line.startsWith(*pieces.begin()) || !line.endsWith(*(pieces.end() - 1)))
        return std::nullopt;
    const QStringView last = *(pieces.end() - 1);
    std::vector<QStringView> parts;
    qsizetype at = pieces.begin()->size();
    // Example: the pieces "F(", ", \"", "\", " and ")" cut F(3, "p", 1,5) into "3", "p" and "1,5";
    // each middle piece is its first match after the previous one.
    const qsizetype end = line.size() - last.size();
    for (auto piece = pieces.begin() + 1; piece != pieces.end() - 1; ++piece) {
        const qsizetype found = line.indexOf(*piece, at);
        if (found < 0 || found + piece->size() > end)
            return std::nullopt;
        parts.push_back(line.sliced(at, found - at));
        at = found + piece->size();
    }
    if (at > end)
        return std::nullopt;
    parts.push_back(line.sliced(at, end - at));
    return parts;
}
