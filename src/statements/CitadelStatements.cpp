/*
 * Builds the creature and citadel statements of a citadel editor. The player comes from the
 * citadel's name through playerDigit and playerText, and the creature number from its position in
 * kCreatures. When either cannot be read, the value from the CitadelMemory of the last
 * confirmation is used instead. The memory returned is what the window keeps once the batch is
 * stored.
 */
#include "statements/CitadelStatements.h"

#include "model/NumberText.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <array>
#include <optional>
#include <utility>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorTexts)
};

// The list order is the creature number.
const std::array<const char16_t*, 17> kCreatures = {
    u"Affe",  u"Kuh",    u"Tiger",  u"Leopard", u"Wolf",       u"Löwe", u"Pferd",    u"Schidkröte", u"Zebra",
    u"Braunbär", u"Eisbär", u"Schaf", u"Schimpanse", u"Oger", u"Mandrill", u"Rhino", u"Gorilla",
};

// Only the single characters "1" to "4" have a player text.
const std::array<std::pair<char16_t, const char16_t*>, 4> kPlayers = {{
    {u'1', u"player_one"},
    {u'2', u"player_two"},
    {u'3', u"player_three"},
    {u'4', u"player_four"},
}};

std::optional<QString> creatureNumber(QStringView creature)
{
    // An empty creature text gives the fixed number "79" instead of falling back to the remembered
    // one.
    if (creature.isEmpty())
        return QStringLiteral("79");
    for (std::size_t i = 0; i < kCreatures.size(); ++i) {
        if (creature == QStringView(kCreatures[i]))
            return QString::number(i);
    }
    // Any other text gives none, so confirmCitadel keeps the remembered creature number.
    return std::nullopt;
}

} // namespace

std::optional<QString> playerText(QStringView digit)
{
    for (const auto& [key, text] : kPlayers) {
        if (digit.size() == 1 && digit[0] == QChar(key))
            return QString::fromUtf16(text);
    }
    return std::nullopt;
}

const QStringList& creatureList()
{
    // Built once on the first call; every caller gets the same list.
    static const QStringList list = [] {
        QStringList names;
        for (const char16_t* name : kCreatures)
            names << QString::fromUtf16(name);
        return names;
    }();
    return list;
}

QString playerDigit(QStringView objectName)
{
    // The character three places after the first "le" skips the "le" and one more character: in
    // "Zitadelle 12" the "le" is at index 7, so index 10 gives "1". The result is empty when there
    // is no "le" or nothing at that place.
    const qsizetype le = objectName.indexOf(u"le");
    return le < 0 ? QString() : objectName.mid(le + 3, 1).toString();
}

QString creatureQuestion(QStringView objectName)
{
    return Texts::tr("Welche Kreatur für Spieler %1???").arg(playerDigit(objectName));
}

CitadelConfirmation confirmCitadel(const QString& section, const QString& creature, float gameX, float gameZ,
                                   const CitadelMemory& before)
{
    // The section name is the citadel's object name, so its digit picks the player.
    const QString digit = playerDigit(section);
    CitadelMemory memory{creatureNumber(creature).value_or(before.creatureNumber),
                         playerText(digit).value_or(before.playerText)};

    // A digit that is no digit counts as 0, as the game's number reading has it.
    const int digitValue = digit.size() == 1 && digit[0].isDigit() ? digit[0].digitValue() : 0;
    // Player 2 gives p = numberText(8); it is written twice, joined by a comma, inside one pair of
    // quotes.
    const QString p = numberText(double(4 * digitValue));
    const QString q = QStringLiteral("\"");
    // For example: CREATE_CREATURE_FROM_FILE("player_two", 3, "ComputerControlledCreature",
    // "p,p").
    const QString creatureStatement = QStringLiteral("CREATE_CREATURE_FROM_FILE(") % q % memory.playerText % q
        % QStringLiteral(", ") % memory.creatureNumber % QStringLiteral(", ") % q
        % QStringLiteral("ComputerControlledCreature") % q % QStringLiteral(", ") % q % p % QStringLiteral(",") % p
        % q % QStringLiteral(")");
    // The citadel uses the same player text as the creature, with the fixed arguments 0, 1745 and
    // 1000.
    const QString citadelStatement = QStringLiteral("CREATE_CITADEL(") % positionArgument(gameX, gameZ)
        % QStringLiteral(", 0, ") % q % memory.playerText % q % QStringLiteral(", 1745, 1000)");

    // memory is moved only after both statements have taken their values from it.
    CitadelConfirmation confirmation{{StoreBatch(section), {}}, std::move(memory)};
    confirmation.batch.set(QStringLiteral("creature"), creature);
    confirmation.batch.set(QStringLiteral("Zeile"), creatureStatement);
    confirmation.batch.set(QStringLiteral("Zeile2"), citadelStatement);
    return confirmation;
}
