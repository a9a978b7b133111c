#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

// A fixed table from the German names of a drop-down list to the game's words.
// Names compare exactly: letter case counts, nothing is trimmed.
class NameTable {
public:
    NameTable(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows);
    // Names and words of the same length, row by row.
    NameTable(QStringList names, QStringList words);

    // The names in list order.
    const QStringList& names() const { return names_; }
    // The row of a name, counted from 0.
    std::optional<int> row(QStringView name) const;
    std::optional<QString> lookup(QStringView name) const;
    // The other way: the first name whose word is `word`, compared exactly.
    std::optional<QString> nameOf(QStringView word) const;
    const QString& word(int row) const { return words_[row]; }
    // The words in list order.
    const QStringList& words() const { return words_; }

private:
    QStringList names_;
    QStringList words_;
};
