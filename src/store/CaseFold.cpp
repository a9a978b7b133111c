/*
 * Folds names for case-insensitive store look-ups. foldInto is the one folding routine: an ASCII
 * fast path, otherwise a per-character Qt case fold that folds surrogate pairs as one code point.
 * folded, entryKey and FoldedName write its output into a new string, a joined section-and-key
 * string, or a 64-character stack buffer. caselessHash and caselessEqual work on the unfolded text
 * through a table of folded Latin-1 characters and fall back to FoldedName only when a character
 * at U+0100 or above appears.
 */
#include "store/CaseFold.h"

namespace {
// Most names are ASCII; these loops have no exits, so the compiler can widen them.
bool isAscii(QStringView name)
{
    // ORs all units together: the result is below 0x80 only when every unit is ASCII. An empty
    // name counts as ASCII.
    const char16_t* in = name.utf16();
    unsigned high = 0;
    for (qsizetype i = 0; i < name.size(); ++i)
        high |= in[i];
    return high < 0x80;
}

// The folded form of every character up to U+00FF.
const std::array<char16_t, 256> kLatin1Folded = [] {
    // Filled once at static initialisation with the same per-character fold the non-ASCII branch
    // of foldInto uses, so table and fallback agree.
    std::array<char16_t, 256> table{};
    for (char16_t c = 0; c < 256; ++c)
        table[c] = char16_t(QChar::toCaseFolded(char32_t(c)));
    return table;
}();

// FNV-1a: names are short, and Qt's seeded hash costs more than the look-up.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashFactor = 16777619u;

std::uint32_t hashUnits(QStringView units)
{
    // Hashes raw 16-bit units with the same step as caselessHash, so a folded name hashes alike on
    // both paths.
    std::uint32_t hash = kHashStart;
    for (const QChar c : units)
        hash = (hash ^ c.unicode()) * kHashFactor;
    return hash;
}

void foldAscii(QChar* out, QStringView name)
{
    const char16_t* in = name.utf16();
    auto* dst = reinterpret_cast<char16_t*>(out);
    for (qsizetype i = 0; i < name.size(); ++i)
        dst[i] = char16_t(in[i] + (unsigned(in[i] - u'A') < 26u ? 32 : 0));
}
} // namespace

void foldInto(QChar* out, QStringView name)
{
    // The whole name is scanned once before folding to choose the path.
    if (isAscii(name)) {
        foldAscii(out, name);
        return;
    }
    const QChar* src = name.data();
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i].unicode();
        if (c < 0x80) {
            out[i] = (c >= u'A' && c <= u'Z') ? QChar(char16_t(c + 32)) : QChar(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && src[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, src[i + 1].unicode()));
            out[i] = QChar(QChar::highSurrogate(folded));
            out[i + 1] = QChar(QChar::lowSurrogate(folded));
            ++i;
        } else {
            out[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

QString folded(QStringView name)
{
    // Every position is written by foldInto, so the uninitialised buffer is never read.
    QString out(name.size(), Qt::Uninitialized);
    foldInto(out.data(), name);
    return out;
}

QString entryKey(QStringView section, QStringView key)
{
    // Section "DorfZ 1" and key "Rasse" give "dorfz 1", the separator, then "rasse": 7 + 1 + 5 =
    // 13 characters.
    QString out(section.size() + 1 + key.size(), Qt::Uninitialized);
    foldInto(out.data(), section);
    out[section.size()] = kEntryKeySeparator;
    foldInto(out.data() + section.size() + 1, key);
    return out;
}

FoldedName::FoldedName(QStringView name)
{
    // Names up to 64 characters fold into small_. view_ points into small_ or large_ of this same
    // object.
    if (name.size() <= qsizetype(small_.size())) {
        foldInto(small_.data(), name);
        view_ = QStringView(small_.data(), name.size());
    } else {
        large_ = folded(name);
        view_ = large_;
    }
}

std::uint32_t caselessHash(QStringView name)
{
    std::uint32_t hash = kHashStart;
    for (const QChar c : name) {
        // The first unit at or above 256 discards the running hash and hashes the whole folded
        // name instead.
        if (c.unicode() >= 256)
            return hashUnits(FoldedName(name).view());
        hash = (hash ^ kLatin1Folded[c.unicode()]) * kHashFactor;
    }
    return hash;
}

bool caselessEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // Copies of one text share their characters: nothing to read.
    if (a.data() == b.data())
        return true;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Equal units need no table look-up.
        if (x[i] == y[i])
            continue;
        // If either unit is 256 or above, the comparison starts over on the full folded forms,
        // including the prefix already matched.
        if ((x[i] | y[i]) >= 256)
            return FoldedName(a).view() == FoldedName(b).view();
        // For Latin-1 units the table decides, so "Ä" and "ä" match.
        if (kLatin1Folded[x[i]] != kLatin1Folded[y[i]])
            return false;
    }
    return true;
}
