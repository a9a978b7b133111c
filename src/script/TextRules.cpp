/*
 * Words, in the run's language, why a text cannot go into a box field. boxTextRefusal checks the
 * length first, then each UTF-16 unit, and names the first lone surrogate or control character,
 * using controlCharacterName for the latter.
 */
#include "script/TextRules.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextRules)
};

QString hex(char16_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString controlCharacterName(QChar character)
{
    switch (const char16_t c = character.unicode()) {
    case u'\t':
        return Texts::tr("einen Tabulator");
    case 0x1b:
        return Texts::tr("das Steuerzeichen Escape");
    case 0:
        return Texts::tr("ein Nullzeichen");
    case u'\n':
    case u'\r':
        return Texts::tr("einen Zeilenumbruch");
    default:
        return Texts::tr("das Steuerzeichen %1").arg(hex(c));
    }
}

QString boxTextRefusal(QStringView text, int maxLength)
{
    // Counted in UTF-16 units, so a surrogate pair counts as two: with a maxLength of 64, 63 units
    // pass, 64 are refused, and the message says 63.
    if (text.size() >= maxLength)
        return Texts::tr("ist zu lang: Das Feld fasst höchstens %1 Zeichen, ein längerer Text wird beim "
                         "Einfügen abgeschnitten")
            .arg(maxLength - 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is skipped as one character; a surrogate outside a pair ends the check.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return Texts::tr("enthält ein unvollständiges Zeichen (%1)").arg(hex(c.unicode()));
        // Below 0x20, or DEL; tabs and line breaks are refused here as well.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Texts::tr("enthält %1").arg(controlCharacterName(c));
    }
    return {};
}
