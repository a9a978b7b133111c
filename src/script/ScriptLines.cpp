#include "script/ScriptLines.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>

#include <QCoreApplication>
#endif

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScriptLines)
};

constexpr char kEncoding[] = "windows-1252";
constexpr char kLineEnd[] = {'\r', '\n'};
constexpr qsizetype kLineEndSize = qsizetype(sizeof kLineEnd);

QString describe(char32_t codePoint)
{
    const QString hex = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // A lone surrogate is no character that could be shown.
    if (QChar::isSurrogate(codePoint))
        return hex;
    return QStringLiteral("„%1“ (%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
}

#if defined(__SSE2__)
__m128i load(const char16_t* in)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
}

// Whether characters packed to `bytes` (with unsigned saturation) were plain: below 0x80
// and no line break. One of 0x80 to 0x7fff packs to a byte with its top bit set; one of
// 0x8000 or more packs to 0 but has its own top bit set in `chars`, the characters or-ed.
bool plainPacked(__m128i bytes, __m128i chars)
{
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(bytes, breaks), chars)) == 0;
}

bool narrowSixteen(char* out, const char16_t* in)
{
    const __m128i low = load(in);
    const __m128i high = load(in + 8);
    const __m128i bytes = _mm_packus_epi16(low, high);
    if (!plainPacked(bytes, _mm_or_si128(low, high)))
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return true;
}

bool narrowEight(char* out, const char16_t* in)
{
    const __m128i chars = load(in);
    const __m128i bytes = _mm_packus_epi16(chars, chars);
    if (!plainPacked(bytes, chars))
        return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    return true;
}
#endif

// Copies `text` as bytes to `out` when it is plain ASCII without line breaks, which
// Windows-1252 keeps as it is; false when it is not (`out` then holds a part of it).
// Nearly every byte of a script comes through here, sixteen characters at a time; the
// last block overlaps the one before rather than going character by character.
bool narrowPlain(char* out, QStringView text)
{
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
#if defined(__SSE2__)
    if (n >= 16) {
        for (qsizetype i = 0;; i = std::min(i + 16, n - 16)) {
            if (!narrowSixteen(out + i, in + i))
                return false;
            if (i + 16 == n)
                return true;
        }
    }
    if (n >= 8)
        return narrowEight(out, in) && narrowEight(out + n - 8, in + n - 8);
#endif
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] >= 0x80 || in[i] == u'\r' || in[i] == u'\n')
            return false;
        out[i] = char(in[i]);
    }
    return true;
}

// The program's own pieces are plain ASCII.
char* narrowFixed(char* out, QStringView fixed)
{
    [[maybe_unused]] const bool plain = narrowPlain(out, fixed);
    Q_ASSERT(plain);
    return out + fixed.size();
}

char* endLine(char* out)
{
    std::memcpy(out, kLineEnd, sizeof kLineEnd);
    return out + kLineEndSize;
}

} // namespace

ScriptLines::ScriptLines(bool collectProblems) : collectProblems_(collectProblems), encoder_(std::in_place, kEncoding)
{
    // Qt offers Windows-1252 only through ICU; a build without it cannot write the script.
    if (!encoder_->isValid())
        problem_ = Texts::tr("Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.");
}

void ScriptLines::grow(qsizetype atLeast)
{
    bytes_.resize(std::max(atLeast, 2 * bytes_.size()));
}

void ScriptLines::add(QStringView fixed)
{
    if (!problem_.isEmpty())
        return;
    endLine(narrowFixed(extend(fixed.size() + kLineEndSize), fixed));
    lineObjects_.push_back(object_);
}

void ScriptLines::add(QStringView before, QStringView stored, QStringView after, TextOrigin origin)
{
    if (!problem_.isEmpty())
        return;
    const qsizetype start = size_;
    // The whole line in one go while the stored text is plain, as nearly every one is.
    char* out = narrowFixed(extend(before.size() + stored.size() + after.size() + kLineEndSize), before);
    if (narrowPlain(out, stored)) {
        endLine(narrowFixed(out + stored.size(), after));
    } else {
        size_ = start + before.size();
        if (!appendEncoded(stored, origin)) {
            size_ = start;
            return;
        }
        endLine(narrowFixed(extend(after.size() + kLineEndSize), after));
    }
    lineObjects_.push_back(object_);
}

void ScriptLines::addUnlessEmpty(QStringView stored, TextOrigin origin)
{
    if (!stored.isEmpty())
        add(stored, origin);
}

bool ScriptLines::appendEncoded(QStringView stored, TextOrigin origin)
{
    if (stored.contains(u'\r') || stored.contains(u'\n')) {
        report(origin, Texts::tr("einen Zeilenumbruch; im Skript muss jede Anweisung in einer Zeile stehen"));
        return false;
    }
    if (const std::optional<char32_t> unrepresentable = firstUnrepresentable(stored)) {
        report(origin, Texts::tr("das Zeichen %1, das Windows-1252 nicht darstellen kann")
                           .arg(describe(*unrepresentable)));
        return false;
    }
    const QByteArray encoded = encoder_->encode(stored);
    std::memcpy(extend(encoded.size()), encoded.constData(), std::size_t(encoded.size()));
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
        // start, and resetState() (Qt 6.4) keeps the count: after an error, as the map
        // check goes on past the first, a new encoder takes its place. It is made in
        // place: one moved into it (Qt 6.4) reports no error any more.
        if (encoder_->hasError())
            encoder_.emplace(kEncoding);
        const QByteArray bytes = encoder_->encode(text.mid(i, pair ? 2 : 1));
        if (encoder_->hasError())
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
    problem_ = Texts::tr("Der Eintrag „%1“ von „%2“ enthält %3.").arg(origin.key, origin.section, what);
}
