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
    const std::size_t start = bytes_.size();
    appendAscii(before);
    if (!appendStored(stored, origin)) {
        bytes_.resize(start);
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
namespace {
// Narrows ASCII text to bytes; loops without exits, so the compiler can widen them.
void narrow(char* out, QStringView ascii)
{
    const char16_t* in = ascii.utf16();
    for (qsizetype i = 0; i < ascii.size(); ++i)
        out[i] = char(in[i]);
}

bool isPlainLine(QStringView text)
{
    const char16_t* in = text.utf16();
    unsigned outside = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        outside |= unsigned(in[i] >= 0x80) | unsigned(in[i] == u'\r') | unsigned(in[i] == u'\n');
    return outside == 0;
}
} // namespace

void ScriptLines::appendAscii(QStringView ascii)
{
    const std::size_t start = bytes_.size();
    bytes_.resize(start + std::size_t(ascii.size()));
    narrow(bytes_.data() + start, ascii);
}

bool ScriptLines::appendStored(QStringView stored, TextOrigin origin)
{
    // Most stored statements are plain ASCII without line breaks: copied as they are.
    if (!isPlainLine(stored))
        return appendEncoded(stored, origin);
    appendAscii(stored);
    return true;
}

bool ScriptLines::appendEncoded(QStringView stored, TextOrigin origin)
{
    if (stored.contains(u'\r') || stored.contains(u'\n')) {
        report(origin, QStringLiteral("einen Zeilenumbruch; im Skript muss jede Anweisung in einer Zeile stehen"));
        return false;
    }
    if (const std::optional<char32_t> unrepresentable = firstUnrepresentable(stored)) {
        report(origin, QStringLiteral("das Zeichen %1, das Windows-1252 nicht darstellen kann")
                           .arg(describe(*unrepresentable)));
        return false;
    }
    const QByteArray encoded = encoder_.encode(stored);
    bytes_.append(encoded.constData(), std::size_t(encoded.size()));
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
