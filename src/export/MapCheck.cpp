#include "export/MapCheck.h"

#include "document/MapDocument.h"
#include "editors/CentreChoice.h"
#include "editors/CitadelStatements.h"
#include "editors/TextRules.h"
#include "editors/VillagerStatement.h"
#include "export/MapName.h"
#include "export/ScriptStatement.h"
#include "export/ScriptWriter.h"
#include "landscape/WaterCheck.h"
#include "model/Coordinates.h"
#include "model/ObjectKinds.h"
#include "model/SpellTable.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

using Severity = MapProblem::Severity;

const QString kMapName = QStringLiteral("name");
const QString kMessage = QStringLiteral("message");

bool isGameNumber(QStringView text)
{
    const StatementParse parse = parseStatement(QStringLiteral("N(") + text.toString() + QLatin1Char(')'));
    return parse.statement && parse.statement->arguments.size() == 1
        && parse.statement->arguments[0].kind == StatementArgument::Kind::Number;
}

class Checker {
public:
    Checker(const MapDocument& document, const Ground* ground)
        : document_(document), state_(document.state()), entries_(document.entries()), ground_(ground)
    {
    }

    std::vector<MapProblem> run()
    {
        mapName();
        landscape();
        scriptLines();
        for (int index = 1; index <= state_.co(); ++index) {
            const ObjectRecord& record = state_.objects[index];
            const std::optional<TypeKey> type = typeOfName(record.name);
            if (record.deleted || !type)
                continue;
            if (*type == TypeKey::DorfZ)
                village(index);
            if (*type == TypeKey::Zitadelle)
                creature(index);
            references(index, *type);
            confirmed(index, *type);
            outside(index);
        }
        citadels();
        for (const MapProblem& note : document_.importNotes())
            problems_.push_back(note);
        std::stable_sort(problems_.begin(), problems_.end(), [](const MapProblem& a, const MapProblem& b) {
            return std::tie(a.severity, a.index, a.line) < std::tie(b.severity, b.index, b.line);
        });
        return std::move(problems_);
    }

private:
    void add(Severity severity, int index, const QString& text, int line = 0)
    {
        problems_.push_back({severity, text, index ? state_.objects[index].name : QString(), index, line});
    }
    QString read(int index, QStringView key) const { return entries_.read(state_.objects[index].name, key); }

    void mapName()
    {
        const QString name = entries_.read(kMapSection, kMapName);
        if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
            add(Severity::Error, 0, refusal);
        else if (isReservedOnWindows(name))
            add(Severity::Warning, 0,
                QStringLiteral("Den Namen „%1.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort "
                               "nicht öffnen. Bitte einen anderen Kartennamen wählen.")
                    .arg(name));
    }

    void landscape()
    {
        const QString chosen = entries_.read(kMapSection, kLandscapeKey);
        if (!loadsLandscape(chosen))
            add(Severity::Error, 0,
                QStringLiteral("Die Landschaft „%1“ kennt das Spiel nicht: Das Skript lädt keine Landschaft. Gültig "
                               "sind „FourGods“, „ThreeGods“ und „TwoGods“.")
                    .arg(chosen));
    }

    // Every text of the script: what cannot stand in it at all, and every line the game
    // cannot read or that holds a control character.
    void scriptLines()
    {
        const ComposedScript script = composeScript(entries_, state_, document_.keptLines(), true);
        qsizetype keptLeftOut = 0;
        for (const ScriptLines::Problem& problem : script.problems) {
            if (problem.section == kKeptLinesSection) {
                // The export would refuse the whole script for it.
                add(Severity::Error, 0,
                    QStringLiteral("Die aus dem Skript übernommene %1 enthält %2.").arg(problem.key, problem.what));
                ++keptLeftOut;
            } else if (problem.section == kMapSection)
                add(Severity::Error, 0, QStringLiteral("%1 enthält %2.").arg(mapField(problem.key), problem.what));
            else if (const int index = lastIndexNamed(state_.objects, problem.section))
                add(Severity::Error, index, QStringLiteral("Der Eintrag „%1“ enthält %2.").arg(problem.key, problem.what));
        }
        const QString text = QStringDecoder("windows-1252")(script.bytes);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // The lines kept from an imported script stand as they came; the import noted them.
        const qsizetype own = qsizetype(script.lineObjects.size()) - (document_.keptLines().size() - keptLeftOut);
        for (qsizetype i = 0; i < own; ++i)
            line(lines[i], int(i) + 1, script.lineObjects[std::size_t(i)]);
    }

    void line(const QString& text, int number, int index)
    {
        if (text.isEmpty())
            return;
        const QString where = index ? QStringLiteral("Zeile %1 des Skripts").arg(number) : mapLine(text, number);
        const auto control = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
        if (control != text.end()) {
            add(Severity::Error, index,
                QStringLiteral("%1 enthält %2; das Spiel liest die Zeile nicht so, wie sie gemeint ist.")
                    .arg(where, controlCharacterName(*control)));
            return;
        }
        // A belief that is no number is named by the village check.
        const StatementParse parse = parseStatement(text);
        if (!parse.statement && !text.startsWith(QLatin1String("SET_TOWN_BELIEF")))
            add(Severity::Error, index,
                QStringLiteral("%1 kann das Spiel nicht lesen: %2.").arg(where, parse.problem), 0);
    }

    // The map's own lines that carry what the user typed.
    static QString mapLine(const QString& text, int number)
    {
        if (text.startsWith(QLatin1String("START_GAME_MESSAGE(")))
            return QStringLiteral("Der Kartenname (Zeile %1 des Skripts)").arg(number);
        if (text.startsWith(QLatin1String("ADD_GAME_MESSAGE_LINE(")))
            return QStringLiteral("Die Startnachricht (Zeile %1 des Skripts)").arg(number);
        return QStringLiteral("Zeile %1 des Skripts").arg(number);
    }

    static QString mapField(const QString& key)
    {
        return key == kMapName ? QStringLiteral("Der Kartenname") : QStringLiteral("Die Startnachricht");
    }

    // A village centre's beliefs are numbers, its spells name spells of the list.
    void village(int index)
    {
        for (int player = 1; player <= 4; ++player) {
            if (read(index, QStringLiteral("Bel%1code").arg(player)).isEmpty())
                continue;
            const QString belief = read(index, QStringLiteral("glauben_plyr%1").arg(player));
            if (belief.isEmpty())
                add(Severity::Error, index, QStringLiteral("Der Glaube an Player%1 ist leer; das Spiel kann die Zeile "
                                                           "nicht lesen.").arg(player));
            else if (!isGameNumber(belief))
                add(Severity::Error, index, QStringLiteral("Der Glaube an Player%1 („%2“) ist keine Zahl.")
                                                .arg(player)
                                                .arg(belief));
        }
        for (int slot = 1; slot <= 6; ++slot) {
            const QString statement = read(index, QStringLiteral("Spell%1code").arg(slot));
            const QString typed = read(index, QStringLiteral("mag%1").arg(slot));
            if (statement.isEmpty() || lookupSpell(typed))
                continue;
            const StatementParse parse = parseStatement(statement);
            if (parse.statement && parse.statement->arguments.size() > 1
                && parse.statement->text(statement, 1).isEmpty())
                add(Severity::Error, index,
                    QStringLiteral("Der %1. Zauber („%2“) ist kein Zauber der Liste; das Skript nennt dort keinen "
                                   "Zauber.")
                        .arg(slot)
                        .arg(typed));
        }
    }

    void creature(int index)
    {
        const QString statement = read(index, u"Zeile");
        const StatementParse parse = parseStatement(statement);
        if (statement.isEmpty() || !parse.statement || parse.statement->arguments.size() < 2)
            return;
        const QString number = parse.statement->text(statement, 1).toString();
        bool ok = false;
        const int creature = number.toInt(&ok);
        if (!ok || creature < 0 || creature >= creatureList().size())
            add(Severity::Error, index,
                QStringLiteral("Die Kreatur „%1“ steht nicht in der Liste; das Skript nennt die Kreatur %2, die das "
                               "Spiel nicht kennt.")
                    .arg(read(index, u"creature"), number));
    }

    // Buildings and villagers belong to a village centre, a villager lives in a hut: the
    // script names the town and the hut's position, so both must be on the map.
    void references(int index, TypeKey type)
    {
        static const QSet<EditorId> withCentre = {EditorId::Hut,      EditorId::BigHut,   EditorId::Graveyard,
                                                  EditorId::Field,    EditorId::StoragePit, EditorId::Workshop,
                                                  EditorId::Villager, EditorId::Wonder,   EditorId::Creche};
        const ObjectKind& kind = objectKind(type);
        if (!withCentre.contains(kind.editor) || !confirmedStatements(index, kind))
            return;
        const QString centre = read(index, u"c1");
        if (const std::optional<double> number = centreNumber(centre))
            reference(index, QStringLiteral("DorfZ %1").arg(*number), centre, QStringLiteral("das Dorfzentrum"));
        if (kind.editor == EditorId::Villager) {
            const QString hut = read(index, u"c2");
            const int found = chosenHut(state_.objects, hut);
            if (found == 0)
                add(Severity::Error, index, QStringLiteral("Die Hütte „%1“ gibt es nicht.").arg(hut));
            else if (state_.objects[found].deleted)
                add(Severity::Error, index, QStringLiteral("Die Hütte „%1“ ist gelöscht.").arg(hut));
        }
    }

    void reference(int index, const QString& name, const QString& chosen, const QString& what)
    {
        const int found = lastIndexNamed(state_.objects, name);
        if (found == 0)
            add(Severity::Error, index, QStringLiteral("„%1“ nennt %2 „%3“, das es nicht gibt.").arg(chosen, what, name));
        else if (state_.objects[found].deleted)
            add(Severity::Error, index, QStringLiteral("„%1“ nennt %2 „%3“, das gelöscht ist.").arg(chosen, what, name));
    }

    bool confirmedStatements(int index, const ObjectKind& kind) const
    {
        return std::any_of(kind.statements.begin(), kind.statements.end(),
                           [&](const KindStatement& s) { return !read(index, s.key).isEmpty(); });
    }

    void confirmed(int index, TypeKey type)
    {
        const ObjectKind& kind = objectKind(type);
        if (type == TypeKey::WSpender) {
            add(Severity::Warning, index, QStringLiteral("Die Anweisung eines Wunderspenders wird nicht ins Skript "
                                                         "geschrieben."));
            return;
        }
        if (kind.statements.empty() || state_.objects[index].name == QLatin1String("Zitadelle 1")
            || confirmedStatements(index, kind))
            return;
        add(Severity::Warning, index,
            type == TypeKey::DorfZ
                ? QStringLiteral("Das Dorfzentrum wurde nie bestätigt: Das Skript enthält für es fünf leere Zeilen.")
                : QStringLiteral("Das Objekt wurde nie bestätigt: Das Skript enthält für es keine Zeile."));
    }

    void outside(int index)
    {
        const float x = state_.pictureX(index);
        const float y = state_.pictureY(index);
        if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
            add(Severity::Warning, index,
                QStringLiteral("Das Objekt liegt außerhalb der Landschaft (Bildpunkt %1, %2).").arg(x).arg(y));
        else if (ground_ && standsInWater(*ground_, state_, index))
            add(Severity::Warning, index, QStringLiteral("%1 steht im Wasser.").arg(state_.objects[index].name));
    }

    void citadels()
    {
        const int count = int(std::count_if(state_.objects.begin(), state_.objects.end(), [](const ObjectRecord& r) {
            return !r.deleted && typeOfName(r.name) == TypeKey::Zitadelle;
        }));
        if (count < 2)
            add(Severity::Warning, 0,
                QStringLiteral("Die Karte hat %1 Zitadelle; eine Mehrspielerkarte braucht mindestens zwei.")
                    .arg(count == 0 ? QStringLiteral("keine") : QStringLiteral("nur eine")));
    }

    const MapDocument& document_;
    const SharedState& state_;
    const MapEntries& entries_;
    const Ground* ground_;
    std::vector<MapProblem> problems_;
};

} // namespace

std::vector<MapProblem> checkMap(const MapDocument& document, const Ground* ground)
{
    return Checker(document, ground).run();
}

int errorCount(const std::vector<MapProblem>& problems)
{
    return int(std::count_if(problems.begin(), problems.end(),
                             [](const MapProblem& p) { return p.severity == Severity::Error; }));
}

QString problemLine(const MapProblem& problem)
{
    static const QString severities[] = {QStringLiteral("Fehler"), QStringLiteral("Warnung"),
                                         QStringLiteral("Hinweis")};
    QString line = severities[int(problem.severity)] + QStringLiteral(": ");
    if (!problem.object.isEmpty())
        line += problem.object + QStringLiteral(": ");
    else if (problem.line > 0)
        line += QStringLiteral("Zeile %1: ").arg(problem.line);
    return line + problem.text;
}
