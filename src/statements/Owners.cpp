/*
 * Maps the owner names shown in lists to the game's owner words through one NameTable, built on
 * first use.
 */
#include "statements/Owners.h"

#include "model/NameTable.h"

namespace {
const NameTable& owners()
{
    // Row order is the entry number, so "Player1" to "Player4" sit at entries 1 to 4.
    static const NameTable table = {
        {u"keiner", u"NEUTRAL"},       {u"Player1", u"PLAYER_ONE"},  {u"Player2", u"PLAYER_TWO"},
        {u"Player3", u"PLAYER_THREE"}, {u"Player4", u"PLAYER_FOUR"},
    };
    return table;
}
} // namespace

const QStringList& ownerNames()
{
    return owners().names();
}

std::optional<int> ownerEntry(QStringView text)
{
    return owners().row(text);
}

QString ownerCode(int entry)
{
    return owners().word(entry);
}
