#include "model/NumberText.h"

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
    const char* e = buf;
    while (*e != 'e')
        ++e;
    int exponent = 0;
    const char* expFirst = e + 1;
    if (*expFirst == '+')
        ++expFirst;
    std::from_chars(expFirst, result.ptr, exponent);
    QString mantissa;
    for (const char* p = buf; p != e; ++p) {
        if (*p != '.')
            mantissa += QLatin1Char(*p);
    }
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);

    QString text(value < 0 ? QStringLiteral("-") : QStringLiteral(" "));
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        text += QStringLiteral("0.") + QString(-intDigits, QLatin1Char('0')) + mantissa;
    } else if (intDigits >= mantissa.size()) {
        text += mantissa + QString(intDigits - mantissa.size(), QLatin1Char('0'));
    } else {
        text += mantissa.left(intDigits) + QLatin1Char('.') + mantissa.mid(intDigits);
    }
    return text;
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

QString droplast(QStringView text)
{
    return text.isEmpty() ? QString() : text.chopped(1).toString();
}

QString plainIntegerText(double value)
{
    // Only the blank goes: cutting the sign would turn -1 into the town of another centre.
    const QString text = numberText(value);
    return value < 0 ? text : dropfirst(text);
}

QString coordinateText(float value)
{
    return droplast(dropfirst(numberText(value)));
}

QString positionArgument(float gameX, float gameZ)
{
    return QLatin1Char('"') + coordinateText(gameX) + QLatin1Char(',') + coordinateText(gameZ) + QLatin1Char('"');
}

QString decimalText(double value)
{
    // Adding 0 turns -0 into 0: no "-0.000000".
    return QString::number(value + 0.0, 'f', 6);
}
