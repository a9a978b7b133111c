#include "store/CaseFold.h"

namespace {
// Most names are ASCII; these loops have no exits, so the compiler can widen them.
bool isAscii(QStringView name)
{
    const char16_t* in = name.utf16();
    unsigned high = 0;
    for (qsizetype i = 0; i < name.size(); ++i)
        high |= in[i];
    return high < 0x80;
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
    QString out(name.size(), Qt::Uninitialized);
    foldInto(out.data(), name);
    return out;
}

QString entryKey(QStringView section, QStringView key)
{
    QString out(section.size() + 1 + key.size(), Qt::Uninitialized);
    foldInto(out.data(), section);
    out[section.size()] = kEntryKeySeparator;
    foldInto(out.data() + section.size() + 1, key);
    return out;
}

FoldedName::FoldedName(QStringView name)
{
    if (name.size() <= qsizetype(small_.size())) {
        foldInto(small_.data(), name);
        view_ = QStringView(small_.data(), name.size());
    } else {
        large_ = folded(name);
        view_ = large_;
    }
}
