/*
 * Gives the captions of the four belief boxes for an owner text, or nothing when ownerEntry reads
 * no owner from it.
 */
#include "editors/BeliefCaptions.h"

#include "editors/Owners.h"

#include <QCoreApplication>

std::optional<std::array<QString, 4>> beliefCaptions(QStringView ownerText)
{
    const std::optional<int> owner = ownerEntry(ownerText);
    if (!owner)
        return std::nullopt;
    std::array<QString, 4> captions;
    for (int player = 1; player <= 4; ++player) {
        // Owner 2, for example: index 1 gets "Glauben an Player2", the other three the belief
        // their player still needs for conversion.
        captions[std::size_t(player - 1)] = player == *owner
            ? QCoreApplication::translate("BeliefCaptions", "Glauben an Player%1").arg(player)
            : QCoreApplication::translate("BeliefCaptions", "Glaube , den Player%1 noch für konvertierung braucht").arg(player);
    }
    return captions;
}
