/*
 * Builds the stored statement for the six editors that attach a building to a village centre.
 * confirmAbode reads the centre's tribe code from the map, then hands over to abodeConfirmation,
 * which can also be called alone with a tribe already known. abodeConfirmation turns the centre
 * text into a town number and writes either the field statement or the abode statement. It returns
 * a batch with "homezeile" and "c1", or a refusal. kTraits gives each kind its window, caption,
 * warning, type suffix and whether it needs a tribe the game knows.
 */
#include "statements/AbodeStatement.h"

#include "document/MapEntries.h"
#include "model/NumberText.h"
#include "model/TribeTable.h"
#include "statements/CentreChoice.h"

#include <QStringBuilder>
#include <array>

namespace {

// QT_TRANSLATE_NOOP only marks these for translation; they stay German here and are translated
// where they are shown.
const QString kWarningTwo = QT_TRANSLATE_NOOP("EditorTexts", "ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE!!!!!!!!!!");
const QString kWarningFive = QT_TRANSLATE_NOOP("EditorTexts", "ACHTUNG!!! MAXIMAL 5 BEWOHNER PRO HÜTTE!!!!!!!!!!");

// abodeTraits indexes this by AbodeKind's value, so the row order must follow the enum; the fourth
// row, the field, has neither warning nor type suffix.
const std::array<AbodeTraits, 6> kTraits = {{
    {QStringLiteral("AForm7"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften Hütte"), kWarningTwo,
     QStringLiteral("_ABODE_A"),
     false},
    {QStringLiteral("AForm10"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften der Großen Hütte"), kWarningFive,
     QStringLiteral("_ABODE_E"), false},
    {QStringLiteral("AForm9"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Friedhofes"), QString(),
     QStringLiteral("_ABODE_GRAVEYARD"), false},
    {QStringLiteral("AForm8"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Feldes"), QString(), QString(),
     false},
    {QStringLiteral("AForm12"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Weltwunders"), QString(),
     QStringLiteral("_ABODE_WONDER"), true},
    {QStringLiteral("AForm13"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Kindergartens"), QString(),
     QStringLiteral("_ABODE_CRECHE"), true},
}};

// A field carries no tribe or type: only the town and position, then a fixed 0 and 0.000000.
QString fieldStatement(const QString& town, float gameX, float gameZ)
{
    return QStringLiteral("CREATE_NEW_TOWN_FIELD(") % town % QStringLiteral(", ") % positionArgument(gameX, gameZ)
        % QStringLiteral(", 0, 0.000000)");
}

} // namespace

const AbodeTraits& abodeTraits(AbodeKind kind)
{
    // No range check: kind must be one of the six values the table has rows for.
    return kTraits[std::size_t(kind)];
}

QString abodeStatement(const QString& town, float gameX, float gameZ, const QString& typeArgument,
                       const QString& wood, const QString& food)
{
    return QStringLiteral("CREATE_ABODE(") % town % QStringLiteral(", ") % positionArgument(gameX, gameZ)
        % QStringLiteral(", \"") % typeArgument % QStringLiteral("\", 0, 1000,") % wood % QLatin1Char(',') % food
        % QLatin1Char(')');
}

QString townText(double centreNumber)
{
    // Centre numbers count from 1 and towns from 0, so centre 3 gives the town "2".
    return plainIntegerText(centreNumber - 1);
}

Confirmation abodeConfirmation(AbodeKind kind, const QString& section, const QString& centreText,
                               const QString& tribe, float gameX, float gameZ)
{
    const std::optional<double> number = centreNumber(centreText);
    // The missing number is checked first, before the kind or tribe is looked at.
    if (!number)
        return Confirmation::refusedBecause(missingCentreNumberMessage());
    const QString town = townText(*number);

    QString statement;
    if (kind == AbodeKind::Field) {
        statement = fieldStatement(town, gameX, gameZ);
    } else {
        // Only a wonder or creche is refused here; a hut for a centre with an empty or unknown
        // tribe still writes the bare suffix, for example "_ABODE_A".
        if (abodeTraits(kind).needsGameTribe && !isGameTribe(tribe))
            return Confirmation::refusedBecause(centreWithoutTribeMessage(centreText));
        // Wood and food both start as the number text of 0.
        const QString none = numberText(0.0);
        // The type argument is the tribe code followed by the suffix: tribe "NORSE" and a big hut
        // give "NORSE_ABODE_E".
        statement = abodeStatement(town, gameX, gameZ, tribe + abodeTraits(kind).typeSuffix, none, none);
    }

    Confirmation confirmation{StoreBatch(section), {}};
    confirmation.batch.set(QStringLiteral("homezeile"), statement);
    confirmation.batch.set(QStringLiteral("c1"), centreText);
    return confirmation;
}

Confirmation confirmAbode(AbodeKind kind, const QString& section, const QString& centreText, float gameX,
                          float gameZ, const ObjectTable& objects, const MapEntries& entries)
{
    QString tribe;
    // A field never looks up its centre. A text without a number skips the lookup, so
    // abodeConfirmation gives the missing-number refusal rather than the unplaced one.
    if (kind != AbodeKind::Field && centreNumber(centreText)) {
        const int centre = lastIndexNamed(objects, centreName(centreText));
        // lastIndexNamed gives 0 when no record has the centre's name.
        if (centre == 0)
            return Confirmation::refusedBecause(unplacedCentreMessage(centreText));
        // The tribe is the "Rasse" entry of the centre record's section. An empty text is passed
        // on and judged by isGameTribe for the kinds that need it.
        tribe = entries.read(objects[centre].name, u"Rasse");
    }
    return abodeConfirmation(kind, section, centreText, tribe, gameX, gameZ);
}
