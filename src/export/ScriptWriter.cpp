#include "export/ScriptWriter.h"

#include "export/FileReplacement.h"
#include "export/MapName.h"
#include "editors/VillagerStatement.h"
#include "export/ScriptLayout.h"
#include "export/ScriptLines.h"
#include "export/ScriptStatement.h"
#include "export/TownSectionWriter.h"
#include "model/ObjectKinds.h"
#include "model/NumberText.h"
#include "model/SharedState.h"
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

const Landscape* landscapeOf(QStringView chosen)
{
    for (const Landscape& landscape : kLandscapes) {
        if (chosen.compare(landscape.name, Qt::CaseInsensitive) == 0)
            return &landscape;
    }
    return nullptr;
}

void addLandscape(ScriptLines& lines, const QString& chosen)
{
    if (const Landscape* landscape = landscapeOf(chosen))
        lines.add(landscape->line);
}

// The objects on the map by type, in table order: one walk over the table instead of one
// per block. Deleted objects are none of them. Every name is its type key, a blank and the
// serial, so the text before the last blank tells the type; "GrHütte 1" is no "Hütte".
class ObjectsByType {
public:
    explicit ObjectsByType(const ObjectTable& objects)
    {
        for (const ObjectRecord& record : objects) {
            const std::optional<TypeKey> type = typeOfName(record.name);
            if (type && !record.deleted)
                indices_[std::size_t(*type)].push_back(record.index);
        }
    }
    const std::vector<int>& operator[](TypeKey type) const { return indices_[std::size_t(type)]; }

private:
    std::array<std::vector<int>, kTypeKeyCount> indices_;
};

// The statement with the quoted text of one of its arguments made `position`; unchanged
// when it has no such argument.
QString placedAt(QString statement, int argument, const QString& position)
{
    const StatementParse parse = parseStatement(statement);
    if (!parse.statement || argument >= int(parse.statement->arguments.size()))
        return statement;
    const StatementArgument& found = parse.statement->arguments[std::size_t(argument)];
    if (found.kind != StatementArgument::Kind::Text)
        return statement;
    return statement.replace(found.start, found.length, position);
}

QString positionOf(const SharedState& state, int index)
{
    return positionArgument(state.gameX(index), state.gameZ(index));
}

// An object's statement as the script takes it: a moved object, and a villager whose
// hut moved, stand at their current positions; nothing else of it changes.
QString statementOf(const MapEntries& entries, const SharedState& state, int index, const KindStatement& statement)
{
    const ObjectRecord& record = state.objects[index];
    QString text = entries.read(record.name, statement.key);
    if (text.isEmpty())
        return text;
    if (record.moved && statement.position >= 0)
        text = placedAt(text, statement.position, positionOf(state, index));
    if (statement.hutPosition >= 0) {
        const int hut = chosenHut(state.objects, entries.read(record.name, u"c2"));
        if (hut != 0 && state.objects[hut].moved)
            text = placedAt(text, statement.hutPosition, positionOf(state, hut));
    }
    return text;
}

// The statements of one kind of object in its block, in table order.
void addStatements(ScriptLines& lines, const MapEntries& entries, const SharedState& state,
                   const std::vector<int>& indices, const KindStatement& statement)
{
    for (const int index : indices) {
        const QString& section = state.objects[index].name;
        lines.setObject(index);
        if (statement.block == ScriptBlock::Towns)
            writeTownSection(entries, section, statementOf(entries, state, index, statement), lines);
        else
            lines.addUnlessEmpty(statementOf(entries, state, index, statement), {section, statement.key});
    }
    lines.setObject(0);
}

void addScriptLines(ScriptLines& lines, const MapEntries& entries, const SharedState& state,
                    const QStringList& keptLines)
{
    addAll(lines, kHeadBeforeLandscape);
    addLandscape(lines, entries.read(kMapSection, kLandscapeKey));
    addAll(lines, kHeadAfterLandscape);
    lines.add(kMapNameLine.before, entries.read(kMapSection, kNameKey), kMapNameLine.after, {kMapSection, kNameKey});
    lines.add(kMessageLine.before, entries.read(kMapSection, kMessageKey), kMessageLine.after,
              {kMapSection, kMessageKey});

    const ObjectsByType byType(state.objects);
    for (int block = 0; block < kScriptBlockCount; ++block) {
        if (ScriptBlock(block) == ScriptBlock::Citadels)
            addAll(lines, kComputerPlayers);
        for (const ObjectKind& kind : objectKinds()) {
            for (const KindStatement& statement : kind.statements) {
                if (statement.block == ScriptBlock(block))
                    addStatements(lines, entries, state, byType[kind.type], statement);
            }
        }
    }
    addAll(lines, kTrailer);
    for (qsizetype i = 0; i < keptLines.size(); ++i)
        lines.add(keptLines[i], {u"Skript", QStringLiteral("Zeile %1").arg(i + 1)});
}

} // namespace

ComposedScript composeScript(const MapEntries& entries, const SharedState& state, const QStringList& keptLines,
                             bool collectProblems)
{
    ScriptLines lines(collectProblems);
    addScriptLines(lines, entries, state, keptLines);
    return {lines.bytes(), lines.problem(), lines.lineObjects(), lines.problems()};
}

WriteResult writeScript(const MapEntries& entries, const SharedState& state, const QString& folder,
                        const QStringList& keptLines)
{
    const QString name = entries.read(kMapSection, kNameKey);
    const QString path = scriptPath(entries, folder);
    // A name stored before names were checked is refused here as well.
    if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
        return WriteResult::failed(QStringLiteral("Es wurde kein Skript geschrieben. ") + refusal);
    const ComposedScript script = composeScript(entries, state, keptLines);
    WriteResult result = script.problem.isEmpty() ? replaceFile(path, script.bytes)
                                                  : WriteResult::failed(script.problem);
    if (!result)
        result.error = QStringLiteral("Die Skriptdatei „%1“ wurde nicht erstellt. %2 Eine frühere Datei "
                                      "dieses Namens bleibt unverändert.")
                           .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}

bool loadsLandscape(QStringView chosen)
{
    return landscapeOf(chosen) != nullptr;
}

QString scriptPath(const MapEntries& entries, const QString& folder)
{
    return QDir(folder).filePath(entries.read(kMapSection, kNameKey) + QStringLiteral(".txt"));
}
