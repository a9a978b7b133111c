#include "export/ScriptLines.h"

namespace {

constexpr QStringView kLineEnd = u"\r\n";
constexpr const char* kEncoding = "windows-1252";

QString describe(char32_t codePoint)
{
    const QString shown = QChar::isSurrogate(codePoint) ? QString() : QString::fromUcs4(&codePoint, 1);
    const QString hex = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    return shown.isEmpty() ? hex : QStringLiteral("„%1“ (%2)").arg(shown, hex);
}

} // namespace

ScriptLines::ScriptLines() : checker_(kEncoding)
{
    // Qt offers Windows-1252 only through ICU; a build without it cannot write the script.
    if (!checker_.isValid())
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
    const auto report = [&](const QString& what) {
        problem_ = QStringLiteral("Der Eintrag „%1“ von „%2“ enthält %3.").arg(origin.key, origin.section, what);
        return true;
    };
    const auto unrepresentable = [&](char32_t codePoint) {
        return report(QStringLiteral("das Zeichen %1, das Windows-1252 nicht darstellen kann")
                          .arg(describe(codePoint)));
    };
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored[i].unicode();
        if (c == u'\r' || c == u'\n')
            return report(QStringLiteral("einen Zeilenumbruch; im Skript muss jede Anweisung in einer Zeile stehen"));
        if (c < 0x80)
            continue;
        // Most stored texts are plain ASCII; only the others go through the encoder here.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < stored.size() && stored[i + 1].isLowSurrogate();
        // A lone surrogate is no character at all; the encoder would hold it back
        // waiting for its other half.
        if (QChar::isSurrogate(c) && !pair)
            return unrepresentable(c);
        // encode() is lazy: it runs when its bytes are taken. The checker counts errors
        // from its start, which is fine as checking stops at the first one.
        const QByteArray bytes = checker_.encode(stored.mid(i, pair ? 2 : 1));
        if (checker_.hasError())
            return unrepresentable(pair ? QChar::surrogateToUcs4(c, stored[i + 1].unicode()) : c);
        if (pair)
            ++i;
    }
    return false;
}

QByteArray ScriptLines::encoded() const
{
    QStringEncoder encoder(kEncoding);
    return encoder.encode(text_);
}
