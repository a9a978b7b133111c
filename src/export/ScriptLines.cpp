#include "export/ScriptLines.h"

namespace {

constexpr QStringView kLineEnd = u"\r\n";

QString describe(char32_t codePoint)
{
    const QString shown = QChar::isSurrogate(codePoint) ? QString() : QString::fromUcs4(&codePoint, 1);
    const QString hex = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    return shown.isEmpty() ? hex : QStringLiteral("„%1“ (%2)").arg(shown, hex);
}

} // namespace

ScriptLines::ScriptLines() : encoder_("windows-1252")
{
    // Qt offers Windows-1252 only through ICU; a build without it cannot write the script.
    if (!encoder_.isValid())
        problem_ = QStringLiteral("Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.");
}

void ScriptLines::add(QStringView fixed)
{
    if (!problem_.isEmpty())
        return;
    text_.append(fixed);
    text_.append(kLineEnd);
}

void ScriptLines::add(QStringView before, QStringView stored, QStringView after, TextOrigin origin)
{
    if (!problem_.isEmpty() || holdsProblem(stored, origin))
        return;
    text_.append(before);
    text_.append(stored);
    text_.append(after);
    text_.append(kLineEnd);
}

void ScriptLines::addUnlessEmpty(QStringView stored, TextOrigin origin)
{
    if (!stored.isEmpty())
        add(stored, origin);
}

bool ScriptLines::holdsProblem(QStringView stored, TextOrigin origin)
{
    const auto entry = [&] {
        return QStringLiteral("Der Eintrag „%1“ von „%2“").arg(origin.key, origin.section);
    };
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored[i].unicode();
        if (c == u'\r' || c == u'\n') {
            problem_ = entry() + QStringLiteral(" enthält einen Zeilenumbruch; im Skript muss jede "
                                                "Anweisung in einer Zeile stehen.");
            return true;
        }
        if (c < 0x80)
            continue;
        // Most stored texts are plain ASCII; only the others go through the encoder here.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < stored.size() && stored[i + 1].isLowSurrogate();
        const QStringView character = stored.mid(i, pair ? 2 : 1);
        encoder_.resetState();
        (void)encoder_.encode(character);
        if (encoder_.hasError()) {
            const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, stored[i + 1].unicode()) : c;
            problem_ = entry() + QStringLiteral(" enthält das Zeichen %1, das Windows-1252 nicht darstellen kann.")
                                     .arg(describe(codePoint));
            return true;
        }
        if (pair)
            ++i;
    }
    return false;
}

QByteArray ScriptLines::encoded()
{
    encoder_.resetState();
    return encoder_.encode(text_);
}
