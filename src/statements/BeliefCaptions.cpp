/*
 * Makes the four belief label captions for an owner text. The owner's entry from Owners is also
 * its player number, so that player's slot gets the belief caption and the other three slots get
 * the conversion caption.
 */
#include "statements/BeliefCaptions.h"

#include "statements/Owners.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BeliefCaptions)
};
} // namespace

std::optional<std::array<QString, 4>> beliefCaptions(QStringView ownerText)
{
    const std::optional<int> owner = ownerEntry(ownerText);
    // "keiner" is entry 0, which matches no player, so all four slots then get the conversion
    // caption.
    if (!owner)
        return std::nullopt;
    std::array<QString, 4> captions;
    for (int player = 1; player <= 4; ++player) {
        captions[std::size_t(player - 1)] = player == *owner
            ? Texts::tr("Glauben an Player%1").arg(player)
            : Texts::tr("Glaube , den Player%1 noch für konvertierung braucht").arg(player);
    }
    return captions;
}
