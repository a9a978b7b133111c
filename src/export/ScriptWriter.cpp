#include "export/ScriptWriter.h"

#include "export/FileReplacement.h"
#include "export/MapName.h"
#include "editors/VillagerStatement.h"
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

constexpr QStringView kHeadBeforeLandscape[] = {
    u"VERSION(2.300000)",
    u"SET_LAND_NUMBER (0)",
};

struct Landscape {
    QStringView name; // as the chooser offers it, in small letters
    QStringView line;
};
constexpr Landscape kLandscapes[] = {
    {u"fourgods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_4P_1.lnd\")"},
    {u"threegods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_3P_1.lnd\")"},
    {u"twogods", u"LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_2P_1.lnd\")"},
};

constexpr QStringView kHeadAfterLandscape[] = {
    u"START_CAMERA_POS (\"2816.90,2740.75\")",
    u"SET_GLOBAL_LAND_BALANCE(4, 2.750000)",
    u"SET_GLOBAL_LAND_BALANCE(5, 4.000000)",
    u"SET_GLOBAL_LAND_BALANCE(6, 20.000000)",
    u"SET_TOWN_INFLUENCE_MULTIPLIER (0.4)",
    u"SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)",
    u"SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)",
};

// Written for every landscape, also for two players, before the citadels.
constexpr QStringView kComputerPlayers[] = {
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")",
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")",
    u"SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")",
};

constexpr QStringView kTrailer[] = {
    u"CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)",
    u"CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)",
    u"CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)",
    u"CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)",
};

void addAll(ScriptLines& lines, const auto& fixedLines)
{
    for (QStringView line : fixedLines)
        lines.add(line);
}

void addLandscape(ScriptLines& lines, const QString& chosen)
{
    const QString name = chosen.toLower();
    for (const Landscape& landscape : kLandscapes) {
        if (name == landscape.name)
            lines.add(landscape.line);
    }
}

// The objects on the map by type, in table order: one walk over the table instead of one
// per block. Deleted objects are none of them. Every name is its type key, a blank and the
// serial, so the text before the last blank tells the type; "GrHütte 1" is no "Hütte".
class ObjectsByType {
public:
    ObjectsByType(const ObjectTable& objects, const MapEntries& entries)
    {
        std::vector<QStringView> names;
        names.reserve(std::size_t(objects.co()));
        for (const ObjectRecord& record : objects) {
            const std::optional<TypeKey> type = typeOfName(record.name);
            hutMoved_ = hutMoved_ || (type == TypeKey::Huette && record.moved);
            if (type && !record.deleted)
                indices_[std::size_t(*type)].push_back(record.index);
            names.push_back(record.name);
        }
        // In one go and in table order: sought block by block, they lie all over memory.
        sections_ = entries.sections(names);
    }
    const std::vector<int>& operator[](TypeKey type) const { return indices_[std::size_t(type)]; }
    // The entries of the object at `index`.
    const MapEntries::Section& section(int index) const { return sections_[std::size_t(index - 1)]; }
    // Whether a hut, deleted or not, was moved: only then can a villager's statement change.
    bool hutMoved() const { return hutMoved_; }

private:
    std::array<std::vector<int>, kTypeKeyCount> indices_;
    std::vector<MapEntries::Section> sections_;
    bool hutMoved_ = false;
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
// hut moved, stand at their current positions; nothing else of it changes. A statement
// that changes is made in `changed`; the others are read where they are stored.
QStringView statementOf(const MapEntries::Section& entries, const SharedState& state, int index,
                        const KindStatement& statement, bool hutMoved, QString& changed)
{
    const ObjectRecord& record = state.objects[index];
    QStringView text = entries.view(statement.key);
    if (text.isEmpty())
        return text;
    if (record.moved && statement.position >= 0)
        text = changed = placedAt(text.toString(), statement.position, positionOf(state, index));
    // Finding the hut walks the table, for every villager: only when it can matter.
    if (statement.hutPosition >= 0 && hutMoved) {
        const int hut = chosenHut(state.objects, entries.view(u"c2"));
        if (hut != 0 && state.objects[hut].moved)
            text = changed = placedAt(text.toString(), statement.hutPosition, positionOf(state, hut));
    }
    return text;
}

// The statements of one kind of object in its block, in table order.
void addStatements(ScriptLines& lines, const ObjectsByType& objects, const SharedState& state, TypeKey type,
                   const KindStatement& statement)
{
    for (const int index : objects[type]) {
        const QString& name = state.objects[index].name;
        const MapEntries::Section& section = objects.section(index);
        QString changed;
        const QStringView text = statementOf(section, state, index, statement, objects.hutMoved(), changed);
        lines.setObject(index);
        if (statement.block == ScriptBlock::Towns)
            writeTownSection(section, name, text, lines);
        else
            lines.addUnlessEmpty(text, {name, statement.key});
    }
    lines.setObject(0);
}

void addScriptLines(ScriptLines& lines, const MapEntries& entries, const SharedState& state,
                    const QStringList& keptLines)
{
    addAll(lines, kHeadBeforeLandscape);
    addLandscape(lines, entries.read(kMapSection, kLandscapeKey));
    addAll(lines, kHeadAfterLandscape);
    lines.add(u"START_GAME_MESSAGE(\"", entries.read(kMapSection, kNameKey), u"\", 3)", {kMapSection, kNameKey});
    lines.add(u"ADD_GAME_MESSAGE_LINE(\"", entries.read(kMapSection, kMessageKey), u"\", 3)",
              {kMapSection, kMessageKey});

    const ObjectsByType byType(state.objects, entries);
    for (int block = 0; block < kScriptBlockCount; ++block) {
        if (ScriptBlock(block) == ScriptBlock::Citadels)
            addAll(lines, kComputerPlayers);
        for (const ObjectKind& kind : objectKinds()) {
            for (const KindStatement& statement : kind.statements) {
                if (statement.block == ScriptBlock(block))
                    addStatements(lines, byType, state, kind.type, statement);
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

QString scriptPath(const MapEntries& entries, const QString& folder)
{
    return QDir(folder).filePath(entries.read(kMapSection, kNameKey) + QStringLiteral(".txt"));
}
