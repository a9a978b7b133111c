#include "store/CaseFold.h"

void appendFolded(QString& out, QStringView name)
{
    const qsizetype start = out.size();
    out.resize(start + name.size());
    QChar* dst = out.data() + start;
    const QChar* src = name.data();
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i].unicode();
        if (c < 0x80) {
            dst[i] = (c >= u'A' && c <= u'Z') ? QChar(char16_t(c + 32)) : QChar(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && src[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, src[i + 1].unicode()));
            dst[i] = QChar(QChar::highSurrogate(folded));
            dst[i + 1] = QChar(QChar::lowSurrogate(folded));
            ++i;
        } else {
            dst[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

void composeEntryKey(QString& out, QStringView section, QStringView key)
{
    out.resize(0);
    appendFolded(out, section);
    out.append(kEntryKeySeparator);
    appendFolded(out, key);
}

QString entryKey(QStringView section, QStringView key)
{
    QString out;
    out.reserve(section.size() + key.size() + 1);
    composeEntryKey(out, section, key);
    return out;
}

QString folded(QStringView name)
{
    QString out;
    appendFolded(out, name);
    return out;
}
