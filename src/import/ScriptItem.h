#pragma once

#include "script/ScriptStatement.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

// A line of a script that is not empty, read by the game's grammar where it can be.
struct ScriptItem {
    int number = 0; // in the file, from 1
    QStringView text;
    // Its statement's name in capitals, also when the grammar cannot read the rest; empty
    // for a line that begins with no name.
    QString name;
    std::optional<ParsedStatement> parsed;
    QString problem; // why the grammar cannot read it
    bool comment = false; // "// ..."

    // Whether the argument at `index` is there and of `kind`.
    bool has(std::size_t index, StatementArgument::Kind kind) const;
    // The text of argument `index`, quotes taken off; the caller checked that it is there.
    QStringView argument(std::size_t index) const { return parsed->text(text, index); }
    // The value of argument `index`, a number; the caller checked that it is one.
    double numberAt(std::size_t index) const;
    std::size_t argumentCount() const { return parsed ? parsed->arguments.size() : 0; }
    // Whether the line says what `canonical`, a statement as the program writes it, says;
    // the arguments at `skipped` are the caller's to compare (see saysTheSame()).
    bool says(QStringView canonical, std::initializer_list<std::size_t> skipped = {}) const;
};

ScriptItem readItem(QStringView text, int number);
