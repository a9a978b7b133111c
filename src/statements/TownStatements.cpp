/*
 * Composes a village centre's statements from its editor boxes. confirmTown first updates a copy
 * of the shared memory with each owner, tribe and spell text its table recognises. It then writes
 * CREATE_TOWN under "Centercode", the tribe under "Rasse", one spell statement per slot with its
 * companions and four belief statements, and finally all box texts. forEachBoxText gives
 * readTownTexts and confirmTown the same keys in the same order, so what is stored reads back into
 * the same boxes.
 */
#include "statements/TownStatements.h"

#include "document/MapEntries.h"
#include "model/NumberText.h"
#include "model/SpellTable.h"
#include "model/TribeTable.h"
#include "statements/Owners.h"

#include <QStringBuilder>
#include <array>

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') % text % QLatin1Char('"');
}

// With town " 0" and code "X" this gives CREATE_NEW_TOWN_SPELL( 0, "X"), keeping the town text's
// leading blank.
QString spellStatement(const QString& town, const QString& code)
{
    return QStringLiteral("CREATE_NEW_TOWN_SPELL(") % town % QStringLiteral(", \"") % code % QStringLiteral("\")");
}

QString beliefStatement(const QString& town, std::optional<int> owner, int player, const QString& belief)
{
    // Players other than a named owner still have to convert the village.
    const bool converting = owner && *owner != player;
    // With owner 1, player 1 gets SET_TOWN_BELIEF and players 2 to 4 get SET_TOWN_BELIEF_CAP.
    // Without an owner every player gets SET_TOWN_BELIEF.
    return (converting ? QStringLiteral("SET_TOWN_BELIEF_CAP(") : QStringLiteral("SET_TOWN_BELIEF(")) % town
        % QStringLiteral(", \"") % ownerCode(player) % QStringLiteral("\", ") % belief % QLatin1Char(')');
}

// The keys of the numbered boxes and statements, "%1" counting from 1: made once, as every
// confirmation stores them all.
template <std::size_t N>
std::array<QString, N> numberedKeys(QStringView pattern)
{
    // For instance numberedKeys<6>(u"mag%1") gives "mag1" to "mag6".
    std::array<QString, N> keys;
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = pattern.toString().arg(i + 1);
    return keys;
}

// Visits each box text with the key it is stored under, in the order of the boxes.
template <typename Texts, typename Visit>
void forEachBoxText(Texts& texts, Visit visit)
{
    // Statics are built on the first call. The const and non-const instantiations of this template
    // each hold their own copies.
    static const auto spellBoxes = numberedKeys<6>(u"mag%1");
    static const auto beliefBoxes = numberedKeys<4>(u"glauben_plyr%1");
    visit(QStringLiteral("bes"), texts.owner);
    visit(QStringLiteral("stamm"), texts.tribe);
    // The loop bounds are the array sizes, 6 and 4, the same sizes as the key arrays they index.
    for (std::size_t slot = 0; slot < texts.spells.size(); ++slot)
        visit(spellBoxes[slot], texts.spells[slot]);
    for (std::size_t player = 0; player < texts.beliefs.size(); ++player)
        visit(beliefBoxes[player], texts.beliefs[player]);
}

} // namespace

TownTexts readTownTexts(const MapEntries& entries, const QString& section)
{
    TownTexts texts;
    forEachBoxText(texts, [&](const QString& key, QString& text) { text = entries.read(section, key); });
    return texts;
}

QString townNumberText(QStringView centreName)
{
    // "DorfZ 10" gives serial 10, town 9. A name without a blank is parsed whole, and a non-number
    // reads as 0, giving -1.
    const int serial = centreName.mid(centreName.lastIndexOf(QLatin1Char(' ')) + 1).toInt();
    return numberText(double(serial) - 1);
}

TownConfirmation confirmTown(const TownTexts& texts, const TownMemory& before, const QString& section,
                             float gameX, float gameZ)
{
    // The caller's memory stays untouched. Texts that name nothing leave the codes from before.
    TownMemory memory = before;
    // The owner is kept for the beliefs too. An unrecognised owner text keeps the old code in
    // CREATE_TOWN, but the beliefs then see no owner.
    const std::optional<int> owner = ownerEntry(texts.owner);
    if (owner)
        memory.ownerCode = ownerCode(*owner);
    if (const auto tribe = lookupTribe(texts.tribe))
        memory.tribeCode = *tribe;
    for (std::size_t slot = 0; slot < texts.spells.size(); ++slot) {
        if (const auto code = lookupSpell(texts.spells[slot]))
            memory.spellCodes[slot] = *code;
    }

    const QString town = townNumberText(section);
    StoreBatch batch(section);
    batch.set(QStringLiteral("Centercode"),
              QStringLiteral("CREATE_TOWN(") % town % QStringLiteral(", ") % positionArgument(gameX, gameZ)
                  % QStringLiteral(", ") % quoted(memory.ownerCode) % QStringLiteral(", 7, ")
                  % quoted(memory.tribeCode) % QLatin1Char(')'));
    // Built once and reused by every confirmation.
    static const auto spellKeys = numberedKeys<6>(u"Spell%1code");
    static const auto baseKeys = numberedKeys<6>(u"Spell%1bucode");
    static const auto levelOneKeys = numberedKeys<6>(u"Spell%1bu2code");
    static const auto beliefKeys = numberedKeys<4>(u"Bel%1code");
    batch.set(QStringLiteral("Rasse"), memory.tribeCode);
    for (std::size_t slot = 0; slot < memory.spellCodes.size(); ++slot)
        batch.set(spellKeys[slot], spellStatement(town, memory.spellCodes[slot]));
    // The base companion key is written for every slot, as an empty text for level 0, so an
    // earlier companion is cleared. The level-one companion is written only for level 2.
    for (std::size_t slot = 0; slot < memory.spellCodes.size(); ++slot) {
        const QString& code = memory.spellCodes[slot];
        const int level = spellLevel(code);
        batch.set(baseKeys[slot], level > 0 ? spellStatement(town, baseSpellCode(code)) : QString());
        if (level == 2)
            batch.set(levelOneKeys[slot], spellStatement(town, levelOneSpellCode(code)));
    }
    // Players count from 1 for ownerCode and the statement, and from 0 for the arrays.
    for (int player = 1; player <= 4; ++player) {
        batch.set(beliefKeys[std::size_t(player - 1)],
                  beliefStatement(town, owner, player, texts.beliefs[std::size_t(player - 1)]));
    }

    // Box texts are written after all statements, under the keys readTownTexts reads.
    forEachBoxText(texts, [&](const QString& key, const QString& text) { batch.set(key, text); });
    return {batch, memory};
}
