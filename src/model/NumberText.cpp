#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

QString formatSignificant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral(" 0");

    // "d.ddddde±x" carries the rounded digits and the decimal exponent, whatever the locale.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                      digits - 1);
    const char* e = std::find(buf, result.ptr, 'e');
    int exponent = 0;
    const char* expFirst = e + 1;
    if (*expFirst == '+')
        ++expFirst;
    std::from_chars(expFirst, result.ptr, exponent);
    char mantissa[32];
    int length = 0;
    for (const char* p = buf; p != e; ++p) {
        if (*p != '.')
            mantissa[length++] = *p;
    }
    while (length > 1 && mantissa[length - 1] == '0')
        --length;

    // Written out in a buffer first: the text is made once, and numbers are many.
    char text[400]; // a sign, "0." and 323 zeros before the smallest double's digits
    int at = 0;
    text[at++] = value < 0 ? '-' : ' ';
    const auto put = [&](const char* from, int count) {
        std::copy(from, from + count, text + at);
        at += count;
    };
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        put("0.", 2);
        std::fill(text + at, text + at - intDigits, '0');
        at -= intDigits;
        put(mantissa, length);
    } else if (intDigits >= length) {
        put(mantissa, length);
        std::fill(text + at, text + at + intDigits - length, '0');
        at += intDigits - length;
    } else {
        put(mantissa, intDigits);
        text[at++] = '.';
        put(mantissa + intDigits, length - intDigits);
    }
    return QString::fromLatin1(text, at);
}

} // namespace

QString numberText(float value)
{
    return formatSignificant(double(value), 7);
}

QString numberText(double value)
{
    return formatSignificant(value, 15);
}

QString dropfirst(QStringView text)
{
    return text.isEmpty() ? QString() : text.mid(1).toString();
}

QString plainIntegerText(double value)
{
    // Only the blank goes: cutting the sign would turn -1 into the town of another centre.
    const QString text = numberText(value);
    return value < 0 ? text : dropfirst(text);
}

QString coordinateText(float value)
{
    // Without the first and the last character; a number text has at least two.
    const QString text = numberText(value);
    return text.sliced(1, text.size() - 2);
}

QString positionArgument(float gameX, float gameZ)
{
    const QString x = numberText(gameX);
    const QString z = numberText(gameZ);
    QString argument;
    argument.reserve(x.size() + z.size());
    argument.append(QLatin1Char('"')).append(QStringView(x).sliced(1, x.size() - 2)).append(QLatin1Char(','));
    argument.append(QStringView(z).sliced(1, z.size() - 2)).append(QLatin1Char('"'));
    return argument;
}

QString decimalText(double value)
{
    // Adding 0 turns -0 into 0: no "-0.000000".
    return QString::number(value + 0.0, 'f', 6);
}
