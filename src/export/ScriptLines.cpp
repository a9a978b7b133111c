#include "export/ScriptLines.h"

namespace {

constexpr QStringView kLineEnd = u"\r\n";

QString describe(char32_t codePoint)
{
    const QString hex = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // A lone surrogate is no character that could be shown.
    if (QChar::isSurrogate(codePoint))
        return hex;
    return QStringLiteral("„%1“ (%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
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
    appendAscii(fixed);
    appendAscii(kLineEnd);
}

void ScriptLines::add(QStringView before, QStringView stored, QStringView after, TextOrigin origin)
{
    if (!problem_.isEmpty())
        return;
    const qsizetype start = bytes_.size();
    appendAscii(before);
    if (!appendStored(stored, origin)) {
        bytes_.truncate(start);
        return;
    }
    appendAscii(after);
    appendAscii(kLineEnd);
}

void ScriptLines::addUnlessEmpty(QStringView stored, TextOrigin origin)
{
    if (!stored.isEmpty())
        add(stored, origin);
}

// Windows-1252 keeps ASCII as it is, so plain ASCII needs no trip through the encoder.
void ScriptLines::appendAscii(QStringView ascii)
{
    const qsizetype start = bytes_.size();
    bytes_.resize(start + ascii.size());
    char* out = bytes_.data() + start;
    for (QChar c : ascii)
        *out++ = char(c.unicode());
}

bool ScriptLines::appendStored(QStringView stored, TextOrigin origin)
{
    bool ascii = true;
    for (QChar c : stored) {
        if (c == u'\r' || c == u'\n') {
            report(origin, QStringLiteral("einen Zeilenumbruch; im Skript muss jede Anweisung in einer Zeile stehen"));
            return false;
        }
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        appendAscii(stored);
        return true;
    }
    if (const std::optional<char32_t> unrepresentable = firstUnrepresentable(stored)) {
        report(origin, QStringLiteral("das Zeichen %1, das Windows-1252 nicht darstellen kann")
                           .arg(describe(*unrepresentable)));
        return false;
    }
    bytes_ += encoder_.encode(stored);
    return true;
}

std::optional<char32_t> ScriptLines::firstUnrepresentable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80)
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // A lone surrogate is no character; the encoder would even hold one back, waiting
        // for its other half, and put it before the next text.
        if (c.isSurrogate() && !pair)
            return c.unicode();
        // encode() runs when its bytes are taken. The encoder counts errors from its
        // start, which is fine: the first one ends the script.
        const QByteArray bytes = encoder_.encode(text.mid(i, pair ? 2 : 1));
        if (encoder_.hasError())
            return pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode();
        if (pair)
            ++i;
    }
    return std::nullopt;
}

void ScriptLines::report(TextOrigin origin, const QString& what)
{
    problem_ = QStringLiteral("Der Eintrag „%1“ von „%2“ enthält %3.").arg(origin.key, origin.section, what);
}
