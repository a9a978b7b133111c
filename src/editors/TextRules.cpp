/*
 * Checks a box text before it is stored and phrases, in German, why it is refused: too long, a
 * lone surrogate, or a control character named by controlCharacterName. An empty result means the
 * text passes.
 */
#include "editors/TextRules.h"

#include <QCoreApplication>

namespace {

QString hex(char16_t c)
{
    // Pads to at least four upper-case hex digits, so a tab, 9, becomes U+0009.
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString controlCharacterName(QChar character)
{
    switch (const char16_t c = character.unicode()) {
    case u'\t':
        return QCoreApplication::translate("TextRules", "einen Tabulator");
    case 0x1b:
        return QCoreApplication::translate("TextRules", "das Steuerzeichen Escape");
    case 0:
        return QCoreApplication::translate("TextRules", "ein Nullzeichen");
    case u'\n':
    case u'\r':
        return QCoreApplication::translate("TextRules", "einen Zeilenumbruch");
    default:
        return QCoreApplication::translate("TextRules", "das Steuerzeichen %1").arg(hex(c));
    }
}

QString boxTextRefusal(QStringView text, int maxLength)
{
    // The limit is exclusive: with maxLength 256, a text of 255 characters passes, one of 256 is
    // refused, and the message names 255.
    if (text.size() >= maxLength)
        return QCoreApplication::translate("TextRules", "ist zu lang: Das Feld fasst höchstens %1 Zeichen, ein längerer Text wird beim "
                              "Einfügen abgeschnitten")
            .arg(maxLength - 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high half followed by a low half is one valid character, so its low half is skipped.
        // Any other surrogate falls through to the refusal below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QCoreApplication::translate("TextRules", "enthält ein unvollständiges Zeichen (%1)").arg(hex(c.unicode()));
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("TextRules", "enthält %1").arg(controlCharacterName(c));
    }
    return {};
}
