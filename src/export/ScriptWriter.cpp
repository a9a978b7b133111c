#include "export/ScriptWriter.h"

#include "export/FileReplacement.h"
#include "export/MapName.h"
#include "export/ScriptLayout.h"
#include "export/ScriptLines.h"
#include "export/TownSectionWriter.h"
#include "model/ObjectKinds.h"
#include "model/ObjectTable.h"
#include "document/MapEntries.h"

#include <QDir>
#include <QStringView>
#include <array>
#include <vector>

namespace {

constexpr QStringView kMapSection = u"mapoption";
constexpr QStringView kNameKey = u"name";
constexpr QStringView kMessageKey = u"message";
constexpr QStringView kLandscapeKey = u"scape";

void addAll(ScriptLines& lines, const auto& fixedLines)
{
    for (QStringView line : fixedLines)
        lines.add(line);
}

void addLandscape(ScriptLines& lines, const QString& chosen)
{
    const QString name = chosen.toLower();
    for (const Landscape& landscape : kLandscapes) {
        if (name == landscape.name.toString().toLower())
            lines.add(landscape.line);
    }
}

// The objects by type, in table order: one walk over the table instead of one per block.
// Every name is its type key, a blank and the serial, so the text before the last blank
// tells the type; "GrHütte 1" is no "Hütte".
class ObjectsByType {
public:
    explicit ObjectsByType(const ObjectTable& objects)
    {
        for (const ObjectRecord& record : objects) {
            if (const std::optional<TypeKey> type = typeOfName(record.name))
                sections_[std::size_t(*type)].push_back(&record.name);
        }
    }
    // The names, which are also the objects' sections.
    const std::vector<const QString*>& operator[](TypeKey type) const { return sections_[std::size_t(type)]; }

private:
    std::array<std::vector<const QString*>, kTypeKeyCount> sections_;
};

// The statements of one kind of object in its block, in table order.
void addStatements(ScriptLines& lines, const MapEntries& entries, const std::vector<const QString*>& sections,
                   const KindStatement& statement)
{
    for (const QString* section : sections) {
        if (statement.block == ScriptBlock::Towns)
            writeTownSection(entries, *section, lines);
        else
            lines.addUnlessEmpty(entries.read(*section, statement.key), {*section, statement.key});
    }
}

ScriptLines scriptLines(const MapEntries& entries, const ObjectTable& objects, const QString& mapName)
{
    ScriptLines lines;
    addAll(lines, kHeadBeforeLandscape);
    addLandscape(lines, entries.read(kMapSection, kLandscapeKey));
    addAll(lines, kHeadAfterLandscape);
    lines.add(kMapNameLine.before, mapName, kMapNameLine.after, {kMapSection, kNameKey});
    lines.add(kMessageLine.before, entries.read(kMapSection, kMessageKey), kMessageLine.after,
              {kMapSection, kMessageKey});

    const ObjectsByType byType(objects);
    for (int block = 0; block < kScriptBlockCount; ++block) {
        if (ScriptBlock(block) == ScriptBlock::Citadels)
            addAll(lines, kComputerPlayers);
        for (const ObjectKind& kind : objectKinds()) {
            for (const KindStatement& statement : kind.statements) {
                if (statement.block == ScriptBlock(block))
                    addStatements(lines, entries, byType[kind.type], statement);
            }
        }
    }
    addAll(lines, kTrailer);
    return lines;
}

} // namespace

ComposedScript composeScript(const MapEntries& entries, const ObjectTable& objects, const QStringList& keptLines)
{
    ScriptLines lines = scriptLines(entries, objects, entries.read(kMapSection, kNameKey));
    for (qsizetype i = 0; i < keptLines.size(); ++i)
        lines.add(keptLines[i], {u"Skript", QStringLiteral("Zeile %1").arg(i + 1)});
    return {lines.bytes(), lines.problem()};
}

WriteResult writeScript(const MapEntries& entries, const ObjectTable& objects, const QString& folder,
                        const QStringList& keptLines)
{
    const QString name = entries.read(kMapSection, kNameKey);
    const QString path = scriptPath(entries, folder);
    // A name stored before names were checked is refused here as well.
    if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
        return WriteResult::failed(QStringLiteral("Es wurde kein Skript geschrieben. ") + refusal);
    const ComposedScript script = composeScript(entries, objects, keptLines);
    WriteResult result = script.problem.isEmpty() ? replaceFile(path, script.bytes)
                                                  : WriteResult::failed(script.problem);
    if (!result)
        result.error = QStringLiteral("Die Skriptdatei „%1“ wurde nicht erstellt. %2 Eine frühere Datei "
                                      "dieses Namens bleibt unverändert.")
                           .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}

QString scriptPath(const MapEntries& entries, const QString& folder)
{
    return QDir(folder).filePath(entries.read(kMapSection, kNameKey) + QStringLiteral(".txt"));
}
