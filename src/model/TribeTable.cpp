/*
 * Keeps one NameTable of German tribe names and game tribe codes, built on the first call and
 * shared by every lookup; the four functions only forward to it, and isGameTribe also accepts one
 * code the table lacks.
 */
#include "model/TribeTable.h"

#include "model/NameTable.h"

namespace {
const NameTable& tribes()
{
    static const NameTable table = {
        {u"Kelten", u"CELTIC"},     {u"Azteken", u"AZTEC"},  {u"Indianer", u"INDIAN"}, {u"Japaner", u"JAPANESE"},
        {u"Tibetaner", u"TIBETAN"}, {u"Griechen", u"GREEK"}, {u"Wikinger", u"NORSE"},  {u"Ägypter", u"EGYPTIAN"},
    };
    return table;
}
} // namespace

const QStringList& tribeNames()
{
    return tribes().names();
}

std::optional<QString> lookupTribe(QStringView name)
{
    return tribes().lookup(name);
}

std::optional<QString> tribeName(QStringView code)
{
    return tribes().nameOf(code);
}

bool isGameTribe(QStringView code)
{
    return code == u"AFRICAN" || tribes().words().contains(code);
}
