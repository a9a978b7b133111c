/*
 * Builds the storage pit and workshop statements from the centre, wood and second-amount boxes. A
 * two-entry traits table, indexed by StockKind, gives each editor its window, caption,
 * second-amount label and abode type argument. confirmStock reads the centre's tribe from its
 * "DorfZ" section when the kind needs one, then hands over to stockConfirmation. stockConfirmation
 * checks the boxes and assembles the batch through abodeStatement.
 */
#include "statements/StockStatement.h"

#include "statements/EditorTexts.h"

#include "document/MapEntries.h"
#include "model/NumberReading.h"
#include "model/NumberText.h"
#include "statements/AbodeStatement.h"
#include "statements/CentreChoice.h"

#include <array>

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the "EditorTexts" context, shared with the other editor files.
    Q_DECLARE_TR_FUNCTIONS(EditorTexts)
};

const std::array<StockTraits, 2> kTraits = {{
    {QStringLiteral("AForm2"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Lagers"),
     QT_TRANSLATE_NOOP("EditorTexts", "Nahrung"),
     QStringLiteral("CELTIC_ABODE_STORAGE_PIT"), false},
    {QStringLiteral("AForm3"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften der Werkstätte"),
     QT_TRANSLATE_NOOP("EditorTexts", "Gerüste"),
     QStringLiteral("_ABODE_WORKSHOP"), true},
}};

// The example in the message is always 0, whichever amount box is named.
QString noAmountMessage(const QString& boxName)
{
    return Texts::tr("Im Feld „%1“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.")
        .arg(editorText(boxName));
}

} // namespace

// The enum's value is the position in kTraits, so the table's order (storage pit, then workshop)
// must follow StockKind's values.
const StockTraits& stockTraits(StockKind kind)
{
    return kTraits[std::size_t(kind)];
}

Confirmation stockConfirmation(StockKind kind, const QString& section, const StockBoxes& boxes,
                               const QString& tribe, float gameX, float gameZ)
{
    const StockTraits& traits = stockTraits(kind);
    // The centre is checked first, so a bad centre is reported before any amount.
    const std::optional<double> centre = centreNumber(boxes.centre);
    if (!centre)
        return Confirmation::refusedBecause(missingCentreNumberMessage());
    const std::optional<double> wood = readNumber(boxes.wood);
    if (!wood)
        return Confirmation::refusedBecause(noAmountMessage(QT_TRANSLATE_NOOP("EditorTexts", "Holz")));
    const std::optional<double> second = readNumber(boxes.second);
    if (!second)
        return Confirmation::refusedBecause(noAmountMessage(traits.secondAmountName));

    // For the workshop with tribe code "X" the argument becomes "X_ABODE_WORKSHOP"; with an empty
    // tribe it is "_ABODE_WORKSHOP" alone. The storage pit ignores the tribe.
    const QString typeArgument = traits.afterCentreTribe ? tribe + traits.typeArgument : traits.typeArgument;
    Confirmation confirmation{StoreBatch(section), {}};
    // The amounts go into the statement as number texts of the parsed values, while the keys below
    // keep the boxes' texts as typed.
    confirmation.batch.set(QStringLiteral("Zeile"), abodeStatement(townText(*centre), gameX, gameZ, typeArgument,
                                                                   numberText(*wood), numberText(*second)));
    confirmation.batch.set(QStringLiteral("c1"), boxes.centre);
    confirmation.batch.set(QStringLiteral("holz_lager"), boxes.wood);
    confirmation.batch.set(QStringLiteral("gerueste_lager"), boxes.second);
    return confirmation;
}

Confirmation confirmStock(StockKind kind, const QString& section, const StockBoxes& boxes, float gameX,
                          float gameZ, const MapEntries& entries)
{
    const std::optional<double> centre = centreNumber(boxes.centre);
    // The tribe is read only when the centre parses and the kind needs it. The section is "DorfZ "
    // plus the centre number as plain integer text. When the centre does not parse, the tribe
    // stays empty and stockConfirmation refuses anyway.
    const QString tribe = centre && stockTraits(kind).afterCentreTribe
        ? entries.read(QStringLiteral("DorfZ ") + plainIntegerText(*centre), u"Rasse")
        : QString();
    return stockConfirmation(kind, section, boxes, tribe, gameX, gameZ);
}
