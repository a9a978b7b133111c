/*
 * Turns chosen map objects into clipboard bytes and back, and into script text. copyObjects takes
 * each object's name, picture position, moved flag and non-empty entries. copiedObjectsData writes
 * them as a map file's object list under a root that names the format and version.
 * readCopiedObjects reverses this and rejects anything the program would not have written itself.
 * copiedScriptText joins the copies' sections to the map's entries and writes their statements as
 * the script would hold them.
 */
#include "clipboard/ObjectClipboard.h"

#include "document/JsonHalves.h"
#include "document/MapDocument.h"
#include "export/TownSectionWriter.h"
#include "model/ObjectKinds.h"
#include "model/ObjectTable.h"
#include "script/ScriptLines.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cmath>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the context ObjectClipboard, so both messages below are looked up under that name
    // in the run's translation.
    Q_DECLARE_TR_FUNCTIONS(ObjectClipboard)
};

const QString kFormat = QStringLiteral("tolmarix-objects");
constexpr int kVersion = 1;
constexpr QLatin1StringView kListKey("objects");

QString notObjectsMessage()
{
    return Texts::tr("Die Zwischenablage enthält keine Tolmarix-Objekte; es wurde nichts eingefügt.");
}

QString damagedMessage()
{
    return Texts::tr("Die Objekte in der Zwischenablage sind beschädigt; es wurde nichts eingefügt.");
}

// A name as the program gives it: a type key, a blank and a serial from 1.
bool isObjectName(const QString& name)
{
    const std::optional<TypeKey> type = typeOfName(name);
    if (!type)
        return false;
    bool number = false;
    // The serial is the text after the last blank. The final comparison then demands the exact
    // spelling the program gives, so a leading zero, a second blank or a serial past the table's
    // capacity fails even when the number parses.
    const int serial = name.sliced(name.lastIndexOf(QLatin1Char(' ')) + 1).toInt(&number);
    return number && serial >= 1 && serial <= ObjectTable::kCapacity
        && name == typeKeyText(*type) + QLatin1Char(' ') + QString::number(serial);
}

OwnSections sectionsOf(const CopiedObjects& objects)
{
    OwnSections sections;
    sections.reserve(qsizetype(objects.size()));
    for (const ReadObject& copied : objects) {
        // Objects without entries get no section at all, so the data carries nothing for them
        // besides their place and flags.
        if (!copied.section.entries.empty())
            sections.insert({copied.object.name}, copied.section);
    }
    return sections;
}

} // namespace

CopiedObjects copyObjects(const MapDocument& document, const std::vector<int>& indices)
{
    CopiedObjects objects;
    objects.reserve(indices.size());
    const SharedState& state = document.state();
    for (const int index : indices) {
        // Each index must be a table index of an object that is not deleted; the loop keeps the
        // order of `indices`.
        const ObjectRecord& record = state.objects()[index];
        ReadObject& copied = objects.emplace_back();
        // The deleted flag is written as false, and the moved flag is taken from the record as it
        // is now.
        copied.object = {record.name, state.pictureX(index), state.pictureY(index), false, record.moved};
        // A map that reads the store keeps an entry taken back as the empty text: none.
        for (const auto& [key, value] : document.entries().entriesOf(record.name)) {
            if (!value.isEmpty())
                copied.section.entries.push_back({key, value});
        }
    }
    return objects;
}

QByteArray copiedObjectsData(const CopiedObjects& objects)
{
    MapContent content;
    content.objects.reserve(objects.size());
    for (const ReadObject& copied : objects)
        content.objects.push_back(copied.object);
    content.sections = sectionsOf(objects);
    QJsonObject root;
    root.insert(QLatin1StringView("format"), kFormat);
    root.insert(QLatin1StringView("version"), kVersion);
    // objectsText covers every object from 0 to the end, and indentedJson places that text as the
    // list under kListKey below the root.
    return indentedJson(root, kListKey, {objectsText(content, 0, content.objects.size())});
}

CopiedRead readCopiedObjects(const QByteArray& bytes)
{
    // placeOfList yields the root and the list in two parts, first and second. Bytes without such
    // a list are reported as no copied objects, not as damaged ones.
    const std::optional<ListPlace> place = placeOfList(bytes, kListKey);
    if (!place)
        return {std::nullopt, notObjectsMessage()};
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(place->root, &error).object();
    if (error.error != QJsonParseError::NoError || root.value(QLatin1StringView("format")).toString() != kFormat)
        return {std::nullopt, notObjectsMessage()};
    const QJsonValue version = root.value(QLatin1StringView("version"));
    // The version must be a whole number from 1 to kVersion, so 1.5, 0 or a later version are all
    // refused as damaged.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1
        || version.toDouble() > kVersion)
        return {std::nullopt, damagedMessage()};
    std::optional<CopiedObjects> objects = readObjectsText(place->first);
    const std::optional<CopiedObjects> second = readObjectsText(place->second);
    if (!objects || !second)
        return {std::nullopt, damagedMessage()};
    objects->insert(objects->end(), second->begin(), second->end());
    // An empty list, or more copies than the object table can ever hold, counts as damaged before
    // any name is checked.
    if (objects->empty() || objects->size() > std::size_t(ObjectTable::kCapacity))
        return {std::nullopt, damagedMessage()};
    QSet<QString> names;
    for (const ReadObject& copied : *objects) {
        // Every name must be one the program would give, not flagged deleted, and not repeated.
        // Pasting looks copies up by their original's name, so a duplicate would make those
        // lookups ambiguous.
        if (!isObjectName(copied.object.name) || copied.object.deleted || names.contains(copied.object.name))
            return {std::nullopt, damagedMessage()};
        names.insert(copied.object.name);
    }
    return {std::move(objects), {}};
}

QString copiedScriptText(const CopiedObjects& objects, const MapEntries& entries)
{
    // The copies' own sections are joined to the map's entries with withOwn, and each copy's
    // section is then read from that joined set.
    const MapEntries copies = entries.withOwn(sectionsOf(objects));
    ScriptLines lines(true);
    for (const ReadObject& copied : objects) {
        const QString& name = copied.object.name;
        const MapEntries::Section section = copies.section(name);
        // Statements come in the order the kind lists them. A town-block statement with a value
        // goes through writeTownSection, and any other is written as one line only when its value
        // is not empty.
        for (const KindStatement& statement : objectKind(*typeOfName(name)).statements) {
            if (statement.block == ScriptBlock::Towns && !section.view(statement.key).isEmpty())
                writeTownSection(section, name, section.view(statement.key), lines);
            else
                lines.addUnlessEmpty(section.view(statement.key), {name, statement.key});
        }
    }
    // The script lines are built as bytes and decoded from Windows-1252 into the returned text.
    QStringDecoder decoder("Windows-1252");
    return decoder.decode(lines.bytes());
}
