#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// Names in the store match without regard to letter case ("HÜTTE 1" is "Hütte 1"): they
// are compared in their folded form.

// Writes the folded form of `name` to `out`, which has room for name.size() characters.
void foldInto(QChar* out, QStringView name);
QString folded(QStringView name);

// The single key of an entry in the file: section and key folded, joined by a character
// that no section name holds.
inline constexpr QChar kEntryKeySeparator{u'\0'};
QString entryKey(QStringView section, QStringView key);

// The folded form of a name for one look-up, on the stack for the usual short names.
class FoldedName {
public:
    explicit FoldedName(QStringView name);
    QStringView view() const { return view_; }

private:
    std::array<QChar, 64> small_;
    QString large_;
    QStringView view_;
};

// A hash of the folded form, computed without writing it out: names of any spelling
// that fold alike hash alike. Callers' names are mostly ASCII and Latin-1 ("Hütte"),
// which fold through a table.
std::uint32_t caselessHash(QStringView name);
// Whether two names fold alike.
bool caselessEqual(QStringView a, QStringView b);
