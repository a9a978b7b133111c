#include "model/TypeKey.h"

namespace {
constexpr std::array<QStringView, kTypeKeyCount> kTexts = {
    u"Baum", u"Stein", u"Zitadelle", u"Feld", u"Lager", u"DorfZ", u"Friedhof", u"Werkstatt",
    u"Hütte", u"GrHütte", u"WSpender", u"WWunder", u"Tier", u"KGarten", u"DorfB",
};
} // namespace

QString typeKeyText(TypeKey key)
{
    return kTexts[std::size_t(key)].toString();
}

std::optional<TypeKey> typeKeyFromText(QStringView text)
{
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (text == kTexts[i])
            return TypeKey(i);
    }
    return std::nullopt;
}

const std::array<TypeKey, kTypeKeyCount>& allTypeKeys()
{
    static const std::array<TypeKey, kTypeKeyCount> keys = [] {
        std::array<TypeKey, kTypeKeyCount> k{};
        for (int i = 0; i < kTypeKeyCount; ++i)
            k[std::size_t(i)] = TypeKey(i);
        return k;
    }();
    return keys;
}

namespace {
QStringView keyPartOf(QStringView name)
{
    const qsizetype blank = name.lastIndexOf(u' ');
    return blank < 0 ? name : name.left(blank);
}
} // namespace

QString typeKeyOfName(QStringView name)
{
    return keyPartOf(name).toString();
}

std::optional<TypeKey> typeOfName(QStringView name)
{
    return typeKeyFromText(keyPartOf(name));
}
