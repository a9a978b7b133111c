/*
 * Checks typed text one character at a time into an ASCII buffer, turning either separator into
 * '.', and then parses the buffer with from_chars in fixed format.
 */
#include "model/NumberReading.h"

#include <QVarLengthArray>
#include <cmath>
#include <charconv>

std::optional<double> readNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    // On the stack for the usual short numbers: scripts hold hundreds of thousands.
    QVarLengthArray<char, 64> ascii;
    ascii.reserve(t.size());
    bool digits = false;
    bool separator = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits = true;
            ascii.append(char(c));
        } else if ((c == u'.' || c == u',') && !separator) {
            separator = true;
            ascii.append('.');
        } else if ((c == u'-' || c == u'+') && i == 0) {
            ascii.append(char(c));
        } else {
            return std::nullopt;
        }
    }
    // Texts such as "-" or "," pass the scan but hold no digit.
    if (!digits)
        return std::nullopt;
    // from_chars, unlike strtod, ignores the C locale and takes no leading '+'.
    const char* first = ascii.constData();
    const char* last = first + ascii.size();
    const bool negative = *first == '-';
    // The sign is split off and put back afterwards: " -3,25 " becomes "-3.25", from_chars reads
    // 3.25 and the result is -3.25.
    if (*first == '-' || *first == '+')
        ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // A value out of range gives an error code, and end short of last means part of the text was
    // not read.
    if (ec != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}
