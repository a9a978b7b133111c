/*
 * Builds the game script from the map entries and the object state. It writes the head with
 * landscape, map name and start message, then every script block in order, each with the
 * statements of every object kind assigned to it, then the trailer and the lines kept from an
 * imported script. ScriptLines gathers the bytes, the object of each line and any encoding
 * problem, and ObjectsByType supplies each type's objects in table order. Moved objects, and
 * villagers whose hut moved, get their position arguments rewritten on the way. writeScript checks
 * the map name, composes, and replaces the file only when composing raised no problem.
 */
#include "export/ScriptWriter.h"

#include "document/MapContent.h"
#include "document/MapEntries.h"
#include "export/ObjectsByType.h"
#include "export/TownSectionWriter.h"
#include "files/FileReplacement.h"
#include "model/NumberText.h"
#include "model/ObjectKinds.h"
#include "model/SharedState.h"
#include "script/MapName.h"
#include "script/ScriptLayout.h"
#include "script/ScriptLines.h"
#include "script/ScriptStatement.h"
#include "statements/VillagerStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringView>
#include <array>
#include <vector>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScriptWriter)
};

void addAll(ScriptLines& lines, const auto& fixedLines)
{
    for (QStringView line : fixedLines)
        lines.add(line);
}

// Matches a landscape name ignoring case; an unknown or empty choice gives nullptr, and
// addLandscape then writes no landscape line.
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

// The statement with the quoted text of one of its arguments made `position`; unchanged
// when it has no such argument.
QString placedAt(QString statement, int argument, const QString& position)
{
    // A statement that does not parse, has too few arguments, or has no text at that argument is
    // returned unchanged.
    const StatementParse parse = parseStatement(statement);
    if (!parse.statement || argument >= int(parse.statement->arguments.size()))
        return statement;
    const StatementArgument& found = parse.statement->arguments[std::size_t(argument)];
    if (found.kind != StatementArgument::Kind::Text)
        return statement;
    // Only the span parseStatement found for that argument is replaced, by the position text
    // positionArgument made.
    return statement.replace(found.start, found.length, position);
}

QString positionOf(const SharedState& state, int index)
{
    // The position is built from the record's game X and Z coordinates.
    return positionArgument(state.gameX(index), state.gameZ(index));
}

// An object's statement as the script takes it: a moved object, and a villager whose
// hut moved, stand at their current positions; nothing else of it changes. A statement
// that changes is made in `changed`; the others are read where they are stored.
QStringView statementOf(const MapEntries::Section& entries, const SharedState& state, int index,
                        const KindStatement& statement, const ObjectsByType& objects, QString& changed)
{
    const ObjectRecord& record = state.objects()[index];
    // An empty statement stays empty, and addUnlessEmpty later skips it.
    QStringView text = entries.view(statement.key);
    if (text.isEmpty())
        return text;
    // `changed` holds the rewritten string, so the returned view points into it and stays valid
    // only while the caller's `changed` lives.
    if (record.moved && statement.position >= 0)
        text = changed = placedAt(text.toString(), statement.position, positionOf(state, index));
    if (statement.hutPosition >= 0 && objects.hutMoved()) {
        // The hut is found by the name chosenHutName reads from entry c2, and lastNamed gives 0
        // for no match. The name index exists only when hutMoved() is true, so hutMoved() has to
        // be tested first.
        const int hut = objects.names().lastNamed(chosenHutName(entries.view(u"c2")));
        if (hut != 0 && state.objects()[hut].moved)
            text = changed = placedAt(text.toString(), statement.hutPosition, positionOf(state, hut));
    }
    return text;
}

// The statements of one kind of object in its block, in table order.
void addStatements(ScriptLines& lines, const ObjectsByType& objects, const SharedState& state, TypeKey type,
                   std::size_t slot, const std::function<void(int)>& visit, StatementLines* statementLines)
{
    const KindStatement& statement = objectKind(type).statements[slot];
    const std::vector<int>& indices = objects[type];
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        // The object four places ahead gets its entries prefetched, and the one two ahead its
        // texts, so their memory is at hand when the loop reaches them.
        if (i + 4 < indices.size())
            objects.section(indices[i + 4]).prefetch();
        if (i + 2 < indices.size())
            objects.section(indices[i + 2]).prefetchTexts();
        const QString& name = state.objects()[index].name;
        const MapEntries::Section& section = objects.section(index);
        QString changed;
        const QStringView text = statementOf(section, state, index, statement, objects, changed);
        // Where its statement stands once stored: after every line before it.
        if (statementLines)
            statementLines->reached(index, type, slot, int(lines.lineObjects().size()));
        // Every line added from here belongs to this record, for the preview's marking and for
        // statement lines. setObject(0) after the loop gives later lines back to the map.
        lines.setObject(index);
        // Town statements go through writeTownSection, which gets the whole section, not just the
        // statement.
        if (statement.block == ScriptBlock::Towns)
            writeTownSection(section, name, text, lines);
        else
            lines.addUnlessEmpty(text, {name, statement.key});
        if (visit)
            visit(index);
    }
    // passed() learns the line count reached after the whole run of this type and slot.
    if (statementLines)
        statementLines->passed(type, slot, int(lines.lineObjects().size()));
    lines.setObject(0);
}

// The head of the script, the map name and the start message.
void addMapLines(ScriptLines& lines, const QString& landscape, const QString& name, const QString& message)
{
    addAll(lines, kHeadBeforeLandscape);
    addLandscape(lines, landscape);
    addAll(lines, kHeadAfterLandscape);
    // The name and the message are user texts and go through the encoding checks, with their
    // map-section keys as the origin of any problem.
    lines.add(kMapNameLine.before, name, kMapNameLine.after, {kMapSection, kMapNameKey});
    lines.add(kMessageLine.before, message, kMessageLine.after, {kMapSection, kMessageKey});
}

void addScriptLines(ScriptLines& lines, const ObjectsByType& byType, const MapEntries& entries,
                    const SharedState& state, const KeptLines& keptLines, const std::function<void(int)>& visit,
                    StatementLines* statementLines)
{
    addMapLines(lines, entries.read(kMapSection, kLandscapeKey), entries.read(kMapSection, kMapNameKey),
                entries.read(kMapSection, kMessageKey));

    for (int block = 0; block < kScriptBlockCount; ++block) {
        // The computer player lines go in just before the citadels block.
        if (ScriptBlock(block) == ScriptBlock::Citadels)
            addAll(lines, kComputerPlayers);
        for (const ObjectKind& kind : objectKinds()) {
            // A kind may have statements in several blocks. Each slot is written in the block it
            // names, so kinds keep their order inside every block.
            for (std::size_t slot = 0; slot < kind.statements.size(); ++slot) {
                if (kind.statements[slot].block == ScriptBlock(block))
                    addStatements(lines, byType, state, kind.type, slot, visit, statementLines);
            }
        }
    }
    addAll(lines, kTrailer);
    // Kept lines follow the trailer, and their origins are counted from 1, as "Zeile 1".
    for (qsizetype i = 0; i < keptLines.size(); ++i)
        lines.add(keptLines[i], {kKeptLinesSection, QStringLiteral("Zeile %1").arg(i + 1)});
}

} // namespace

ComposedScript composeScript(const MapEntries& entries, const SharedState& state, const KeptLines& keptLines,
                             bool collectProblems)
{
    // Builds the per-type index itself; a caller that already has one uses the overload below and
    // saves a second walk over the table.
    return composeScript(ObjectsByType(state.objects(), entries), entries, state, keptLines, collectProblems);
}

ComposedScript composeScript(const ObjectsByType& objects, const MapEntries& entries, const SharedState& state,
                             const KeptLines& keptLines, bool collectProblems, const std::function<void(int)>& visit,
                             StatementLines* statementLines)
{
    ScriptLines lines(collectProblems);
    addScriptLines(lines, objects, entries, state, keptLines, visit, statementLines);
    return {lines.bytes(), lines.problem(), lines.lineObjects(), lines.problems()};
}

ComposedScript composeMapLines(const QString& landscape, const QString& name, const QString& message)
{
    // Problems are collected instead of stopping at the first one, so every faulty map text is
    // named.
    ScriptLines lines(true);
    addMapLines(lines, landscape, name, message);
    return {lines.bytes(), lines.problem(), lines.lineObjects(), lines.problems()};
}

int statementLine(const MapEntries& entries, const SharedState& state, int index, QStringView key)
{
    // The kept lines stand after every object's.
    ScriptLines lines(true);
    // Composes the whole script only to learn line numbers; a record without a type has no
    // statement and gives 0.
    StatementLines found(state.objects().count());
    addScriptLines(lines, ObjectsByType(state.objects(), entries), entries, state, {}, {}, &found);
    const std::optional<TypeKey> type = state.objects()[index].type;
    return type ? found.line(index, *type, key) : 0;
}

WriteResult writeScript(const MapEntries& entries, const SharedState& state, const QString& folder,
                        const KeptLines& keptLines)
{
    const QString name = entries.read(kMapSection, kMapNameKey);
    const QString path = scriptPath(entries, folder);
    // A name stored before names were checked is refused here as well.
    if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
        return WriteResult::failed(Texts::tr("Es wurde kein Skript geschrieben. ") + refusal);
    const ComposedScript script = composeScript(entries, state, keptLines);
    // A script with a problem is never written; replaceFile gets the bytes only when composing
    // raised none.
    WriteResult result = script.problem.isEmpty() ? replaceFile(path, script.bytes)
                                                  : WriteResult::failed(script.problem);
    // Every failure, whether from composing or from writing, is framed with the native path.
    if (!result)
        result.error = Texts::tr("Die Skriptdatei „%1“ wurde nicht erstellt. %2 Eine frühere Datei "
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
    // The file is the map name plus ".txt" in `folder`: a map "Insel" in "/maps" gives
    // "/maps/Insel.txt".
    return QDir(folder).filePath(entries.read(kMapSection, kMapNameKey) + QStringLiteral(".txt"));
}
