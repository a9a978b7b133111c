/*
 * Turns the tree and rock windows' box texts into a stored statement. A two-entry traits table,
 * indexed by SceneryKind, gives each editor its window name, caption, kind table, statement
 * opening and unit conversions, so both editors take one path. storedSceneryBoxes fills the boxes
 * from the section's stored entries. confirmScenery checks kind, size and rotation in that order
 * and returns the first refusal it meets. Otherwise it writes the composed statement under "Zeile"
 * together with the three box texts.
 */
#include "statements/SceneryStatement.h"

#include "statements/EditorTexts.h"

#include "document/MapEntries.h"
#include "model/NameTable.h"
#include "model/NumberReading.h"
#include "model/NumberText.h"
#include "statements/SceneryKinds.h"
#include "statements/SceneryUnits.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <array>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the "EditorTexts" context, so these messages are translated with the other editor
    // texts.
    Q_DECLARE_TR_FUNCTIONS(EditorTexts)
};

// An empty "Zeile" is what storedSceneryBoxes takes as an object never confirmed.
const QString kStatementKey = QStringLiteral("Zeile");
const QString kKindKey = QStringLiteral("art");
const QString kSizeKey = QStringLiteral("groesse");
const QString kRotationKey = QStringLiteral("drehung");

// "CREATE_TREE(0, "x,z", kind, thousandths of a radian, thousandths of the size)" and
// "CREATE_MOBILESTATIC("x,z", kind, radians, size factor)"
const std::array<SceneryTraits, 2> kTraits = {{
    {QStringLiteral("AForm14"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Baumes"), &treeKinds,
     QStringLiteral("CREATE_TREE(0, "), {&milliradianText, 1000.0}, {&thousandthsText, 10.0}},
    {QStringLiteral("AForm15"), QT_TRANSLATE_NOOP("EditorTexts", "Eigenschaften des Steines"), &rockKinds,
     QStringLiteral("CREATE_MOBILESTATIC("), {&radianText, 1.0}, {&scaleText, 0.01}},
}};

// Rotation comes before size in the text, the reverse of the parameters. For a tree of kind "0" at
// 100 percent and 0 degrees: "CREATE_TREE(0, " + position + ", 0, 0, 1000)", since
// thousandthsText(100) is "1000".
QString sceneryStatement(const SceneryTraits& traits, const QString& position, const QString& kindNumber,
                         double percent, double degrees)
{
    return traits.opening % position % QStringLiteral(", ") % kindNumber % QStringLiteral(", ")
        % traits.rotation.text(degrees) % QStringLiteral(", ") % traits.size.text(percent) % QLatin1Char(')');
}

// The box name comes untranslated, marked by QT_TRANSLATE_NOOP at the callers, and goes through
// editorText before it is put into the message.
QString noNumberMessage(const QString& boxName, const QString& example)
{
    return Texts::tr("Im Feld „%1“ steht keine Zahl. Bitte eine Zahl eintragen, zum Beispiel %2.")
        .arg(editorText(boxName), example);
}

} // namespace

// The enum's value is the position in kTraits, so the table's order (tree, then rock) must follow
// SceneryKind's values.
const SceneryTraits& sceneryTraits(SceneryKind kind)
{
    return kTraits[std::size_t(kind)];
}

SceneryBoxes storedSceneryBoxes(SceneryKind kind, const MapEntries& entries, const QString& section)
{
    const MapEntries::Section stored = entries.section(section);
    // Only "Zeile" decides whether the object was confirmed. The defaults are the first name of
    // the kind table, "100" and "0".
    if (stored.read(kStatementKey).isEmpty())
        return {sceneryTraits(kind).kinds().names().first(), QStringLiteral("100"), QStringLiteral("0")};
    return {stored.read(kKindKey), stored.read(kSizeKey), stored.read(kRotationKey)};
}

Confirmation confirmScenery(SceneryKind kind, const QString& section, const SceneryBoxes& boxes, float gameX,
                            float gameZ)
{
    const SceneryTraits& traits = sceneryTraits(kind);
    // Maps the German name to the game's number text. Any text outside the list gives no value and
    // a refusal.
    const std::optional<QString> kindNumber = traits.kinds().lookup(boxes.kind);
    if (!kindNumber)
        return Confirmation::refusedBecause(
            Texts::tr("Im Feld „Art“ steht keine Art aus der Liste. Bitte eine Art aus der Liste wählen."));
    const std::optional<double> percent = readNumber(boxes.size);
    if (!percent)
        return Confirmation::refusedBecause(
            noNumberMessage(QT_TRANSLATE_NOOP("EditorTexts", "Größe in Prozent"), QStringLiteral("100")));
    // Both ends are accepted, so 10 and 500 pass and 9.5 is refused. Rotation has no range,
    // because the unit functions bring any angle into one turn.
    if (*percent < kSmallestScenerySize || *percent > kLargestScenerySize)
        return Confirmation::refusedBecause(
            Texts::tr("Die Größe muss zwischen %1 und %2 Prozent liegen. Bitte im Feld „Größe in Prozent“ "
                      "eine Zahl von %1 bis %2 eintragen, zum Beispiel 100.")
                .arg(kSmallestScenerySize)
                .arg(kLargestScenerySize));
    const std::optional<double> degrees = readNumber(boxes.rotation);
    if (!degrees)
        return Confirmation::refusedBecause(
            noNumberMessage(QT_TRANSLATE_NOOP("EditorTexts", "Drehung in Grad"), QStringLiteral("0")));

    // Reached only after every check has passed; the second member is left empty.
    Confirmation confirmation{StoreBatch(section), {}};
    confirmation.batch.set(kStatementKey,
                           sceneryStatement(traits, positionArgument(gameX, gameZ), *kindNumber, *percent, *degrees));
    // The box texts are stored as typed, not as the parsed numbers, so the window shows them again
    // unchanged.
    confirmation.batch.set(kKindKey, boxes.kind);
    confirmation.batch.set(kSizeKey, boxes.size);
    confirmation.batch.set(kRotationKey, boxes.rotation);
    return confirmation;
}
