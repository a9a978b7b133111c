#include "export/ScriptLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

ScriptLines::ScriptLines(bool collectProblems) : collectProblems_(collectProblems), encoder_("windows-1252")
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
    lineObjects_.push_back(object_);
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
    lineObjects_.push_back(object_);
}

void ScriptLines::addUnlessEmpty(QStringView stored, TextOrigin origin)
{
    if (!stored.isEmpty())
        add(stored, origin);
}

namespace {

// Copies `text` as bytes to `out` when it is plain ASCII without line breaks, which
// Windows-1252 keeps as it is; false when it is not (`out` then holds a part of it).
// Nearly every byte of a script comes through here, eight characters at a time.
bool narrowPlain(char* out, QStringView text)
{
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i ascii = _mm_set1_epi16(0x7f);
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i outside = _mm_or_si128(_mm_subs_epu16(chars, ascii),
                                             _mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(outside, _mm_setzero_si128())) != 0xffff)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(chars, chars));
    }
#endif
    for (; i < n; ++i) {
        if (in[i] >= 0x80 || in[i] == u'\r' || in[i] == u'\n')
            return false;
        out[i] = char(in[i]);
    }
    return true;
}

} // namespace

void ScriptLines::appendAscii(QStringView ascii)
{
    const std::size_t start = bytes_.size();
    bytes_.resize(start + std::size_t(ascii.size()));
    char* out = bytes_.data() + start;
    for (const QChar c : ascii)
        *out++ = char(c.unicode());
}

bool ScriptLines::appendPlain(QStringView text)
{
    const std::size_t start = bytes_.size();
    bytes_.resize(start + std::size_t(text.size()));
    if (narrowPlain(bytes_.data() + start, text))
        return true;
    bytes_.resize(start);
    return false;
}

bool ScriptLines::appendStored(QStringView stored, TextOrigin origin)
{
    return appendPlain(stored) || appendEncoded(stored, origin);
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
    if (collectProblems_) {
        problems_.push_back({origin.section.toString(), origin.key.toString(), what});
        return;
    }
    problem_ = QStringLiteral("Der Eintrag „%1“ von „%2“ enthält %3.").arg(origin.key, origin.section, what);
}
