/*
 * Converts between TypeKey values and their key texts through the kinds table, and cuts object
 * names into their key part and number.
 */
#include "model/TypeKey.h"

#include "model/ObjectKinds.h"

QString typeKeyText(TypeKey key)
{
    return objectKind(key).key.toString();
}

std::optional<TypeKey> typeKeyFromText(QStringView text)
{
    // A linear scan in table order; the first kind whose key equals the text wins.
    for (const ObjectKind& kind : objectKinds()) {
        if (text == kind.key)
            return kind.type;
    }
    return std::nullopt;
}

const std::array<TypeKey, kTypeKeyCount>& allTypeKeys()
{
    static const std::array<TypeKey, kTypeKeyCount> keys = [] {
        std::array<TypeKey, kTypeKeyCount> k{};
        // Relies on the enumerators running from 0 to kTypeKeyCount - 1 without gaps, so the array
        // holds every key in declaration order.
        for (int i = 0; i < kTypeKeyCount; ++i)
            k[std::size_t(i)] = TypeKey(i);
        return k;
    }();
    return keys;
}

namespace {
QStringView keyPartOf(QStringView name)
{
    // A plain scan from the end: names are short, and every frame asks for each object's.
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (name[i] == u' ')
            return name.left(i);
    }
    return name;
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
