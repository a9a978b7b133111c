#pragma once

#include "model/TypeKey.h"

#include <QStringView>
#include <cstddef>
#include <optional>
#include <vector>

// Where the objects' statements stand in the script, as composing it found them: for each
// record and each statement of its kind, the line (from 1) the statement starts at once it
// is stored. Composing the script fills it in passing, so a form can name its lines
// without composing the script again.
class StatementLines {
public:
    explicit StatementLines(int records = 0);

    // Composing reaches statement `statement` of the record at `index`, of type `type`,
    // after `before` lines.
    void reached(int index, TypeKey type, std::size_t statement, int before);
    // Composing has passed the last record of `type` with statement `statement`, after
    // `before` lines.
    void passed(TypeKey type, std::size_t statement, int before);

    // The line the statement under `key` of the record at `index` starts at; 0 for a key
    // the script does not take. A record of another type than the table knew, or one it
    // never reached, stands where the next record of its type would: after the last one.
    int line(int index, TypeKey type, QStringView key) const;

private:
    std::size_t slot(int index, std::size_t statement) const { return std::size_t(index - 1) * stride_ + statement; }

    std::size_t stride_; // the most statements of any kind
    std::vector<int> lines_; // by record, then statement of its kind
    std::vector<std::optional<TypeKey>> types_; // by record
    std::vector<int> ends_; // by type, then statement
};
