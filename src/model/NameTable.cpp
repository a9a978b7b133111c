/*
 * Holds two parallel string lists and searches them linearly by position, so each lookup returns
 * the first match.
 */
#include "model/NameTable.h"

NameTable::NameTable(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows)
{
    for (const auto& [name, word] : rows) {
        names_ << QString::fromUtf16(name);
        words_ << QString::fromUtf16(word);
    }
}

NameTable::NameTable(QStringList names, QStringList words) : names_(std::move(names)), words_(std::move(words))
{
    // Checked only in debug builds; lookup takes a row of names_ as an index into words_.
    Q_ASSERT(names_.size() == words_.size());
}

std::optional<int> NameTable::row(QStringView name) const
{
    // A name listed twice gives its first row.
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (names_[i] == name)
            return int(i);
    }
    return std::nullopt;
}

std::optional<QString> NameTable::lookup(QStringView name) const
{
    if (const std::optional<int> found = row(name))
        return words_[*found];
    return std::nullopt;
}

std::optional<QString> NameTable::nameOf(QStringView word) const
{
    // Several names that share one word give the first of them.
    for (qsizetype i = 0; i < words_.size(); ++i) {
        if (words_[i] == word)
            return names_[i];
    }
    return std::nullopt;
}
