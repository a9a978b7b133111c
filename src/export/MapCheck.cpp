#include "export/MapCheck.h"

#include "export/BoxChecks.h"

#include "document/MapDocument.h"
#include "export/ChanceText.h"
#include "export/ObjectsByType.h"
#include "export/ScriptLineRule.h"
#include "export/ScriptWriter.h"
#include "export/SpellChances.h"
#include "export/StatementProblems.h"
#include "landscape/WaterCheck.h"
#include "model/Coordinates.h"
#include "model/NameIndex.h"
#include "model/ObjectKinds.h"
#include "model/SpellTable.h"
#include "script/MapName.h"
#include "script/ScriptStatement.h"
#include "statements/CentreChoice.h"
#include "statements/CitadelStatements.h"
#include "statements/VillagerStatement.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MapCheck)
};

using Severity = MapProblem::Severity;

// Where the line from `start` ends at its "\r\n", before `stop`, the end of a script that
// ends with one. A search for the carriage return alone is several times quicker than one
// for both bytes.
const char* lineEnd(const char* start, const char* stop)
{
    for (;;) {
        const char* end = static_cast<const char*>(std::memchr(start, '\r', std::size_t(stop - start)));
        if (end[1] == '\n')
            return end;
        start = end + 1;
    }
}

// Errors first, then warnings, then the rest, each by record and line; alike ones in the
// order they were found. Sorted by small keys: a problem is much larger to move.
std::vector<MapProblem> inOrder(std::vector<MapProblem> problems)
{
    struct Key {
        MapProblem::Severity severity;
        int index;
        int line;
        std::size_t found;
        bool operator<(const Key& other) const
        {
            return std::tie(severity, index, line, found)
                < std::tie(other.severity, other.index, other.line, other.found);
        }
    };
    std::vector<Key> keys;
    keys.reserve(problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i)
        keys.push_back({problems[i].severity, problems[i].index, problems[i].line, i});
    std::sort(keys.begin(), keys.end());
    std::vector<MapProblem> sorted;
    sorted.reserve(problems.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(problems[key.found]));
    return sorted;
}

class Checker : private ScriptLineRule {
public:
    explicit Checker(const MapToCheck& map)
        : map_(map)
        , state_(map.state)
        , entries_(map.entries)
        , objects_(state_.objects(), entries_)
        , names_(state_.objects())
        , looked_(std::size_t(state_.count()) + 1)
        , ground_(map.ground)
    {
    }

    std::vector<MapProblem> run()
    {
        // A map whose statements hold no box texts has about one problem per object.
        problems_.reserve(std::size_t(state_.count()));
        mapName();
        landscape();
        spellChances();
        scriptLines();
        citadels();
        for (const MapProblem& note : map_.importNotes)
            problems_.push_back(note);
        return inOrder(std::move(problems_));
    }

private:
    void add(Severity severity, int index, const QString& text, int line = 0)
    {
        problems_.push_back({severity, text, index ? state_.objects()[index].name : QString(), index, line});
    }
    void add(int index, const std::optional<BoxProblem>& problem)
    {
        if (problem)
            add(problem->severity, index, problem->text);
    }
    QStringView view(int index, QStringView key) const { return objects_.section(index).view(key); }

    // What is wrong with an object itself, looked at once.
    void object(int index)
    {
        if (looked_[std::size_t(index)])
            return;
        looked_[std::size_t(index)] = true;
        const TypeKey type = *objects_.type(index);
        if (type == TypeKey::DorfZ)
            village(index);
        if (type == TypeKey::Zitadelle)
            creature(index);
        const bool stated = confirmedStatements(index, objectKind(type));
        references(index, type, stated);
        confirmed(index, type, stated);
        outside(index);
    }

    // The objects that composing the script passes by: those of kinds without statements.
    void objectsLeft()
    {
        for (int index = 1; index <= state_.count(); ++index) {
            if (!looked_[std::size_t(index)] && !state_.objects()[index].deleted && objects_.type(index))
                object(index);
        }
    }

    void mapName()
    {
        const QString name = entries_.read(kMapSection, kMapNameKey);
        if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
            add(Severity::Error, 0, refusal);
        else if (isReservedOnWindows(name))
            add(Severity::Warning, 0, reservedNameWarning(name));
    }

    void landscape()
    {
        const QString chosen = entries_.read(kMapSection, kLandscapeKey);
        if (!loadsLandscape(chosen))
            add(Severity::Error, 0,
                Texts::tr("Die Landschaft „%1“ kennt das Spiel nicht: Das Skript lädt keine Landschaft. Gültig "
                          "sind „FourGods“, „ThreeGods“ und „TwoGods“.")
                    .arg(chosen));
    }

    // The options window stores a chance divided by 100 in the number form of the system it
    // ran on ("0,1" or "0.1"), without group separators.
    static bool isStoredDefault(QString stored, QStringView percent)
    {
        bool ok = false;
        const double chance = stored.replace(u',', u'.').toDouble(&ok);
        return ok && chance == storedChance(percent, QLocale::c())->toDouble();
    }

    // No statement carries the chances of the map options: set otherwise than the game's
    // own, they do nothing.
    void spellChances()
    {
        const std::span<const SpellChance> chances = ::spellChances();
        for (std::size_t i = 0; i < chances.size(); ++i) {
            const QString stored = entries_.read(kMapSection, chanceKey(int(i) + 1));
            if (!stored.isEmpty() && !isStoredDefault(stored, chances[i].percent)) {
                add(Severity::Warning, 0,
                    Texts::tr("Die Chancen der Einweg-Zauber in den Kartenoptionen schreibt keine Anweisung ins "
                              "Skript: Das Spiel nimmt seine eigenen."));
                return;
            }
        }
    }

    // Every line of the script, the kept lines of an imported script too, read as the
    // game's reader reads it.
    void scriptLines()
    {
        const KeptLines& kept = map_.keptLines;
        // Each object is looked at as its statement is composed, while its entries are at hand.
        const ComposedScript script
            = composeScript(objects_, entries_, state_, kept, true, [this](int index) { object(index); },
                            map_.statementLines);
        objectsLeft();
        qsizetype keptLeftOut = 0;
        for (const ScriptLines::Problem& problem : script.problems) {
            if (problem.section == kKeptLinesSection) {
                // The export would refuse the whole script for it.
                add(Severity::Error, 0,
                    Texts::tr("Die aus dem Skript übernommene %1 enthält %2.").arg(problem.key, problem.what));
                ++keptLeftOut;
            } else if (problem.section == kMapSection)
                add(Severity::Error, 0, mapTextSentence(problem.key, problem.what));
            else if (const int index = names_.lastNamed(problem.section))
                add(Severity::Error, index,
                    Texts::tr("Der Eintrag „%1“ enthält %2.").arg(problem.key, problem.what));
        }
        const std::size_t own = script.lineObjects.size() - std::size_t(kept.size() - keptLeftOut);
        const char* start = script.bytes.constData();
        const char* stop = start + script.bytes.size();
        for (std::size_t i = 0; i < script.lineObjects.size(); ++i) {
            const char* end = lineEnd(start, stop);
            line(QByteArrayView(start, end), int(i) + 1, script.lineObjects[i], i >= own);
            start = end + 2;
        }
    }

    // The line being read, named in a problem only when there is one.
    struct LineAt {
        int number;
        int index;
        bool kept;
    };

    void line(QByteArrayView text, int number, int index, bool kept)
    {
        if (text.isEmpty())
            return;
        at_ = {number, index, kept};
        // A village centre's beliefs are named by the village check.
        const bool belief = !kept && index && text.startsWith("SET_TOWN_BELIEF")
            && objects_.type(index) == TypeKey::DorfZ;
        readLine(text, belief);
    }

    QString where() const override { return scriptLineName(at_.number, at_.index, at_.kept, lineText()); }
    void report(Severity severity, const QString& text, qsizetype) override { add(severity, at_.index, text); }
    bool hasTown(qint64 town) const override { return towns_.contains(town); }
    void townMade(qint64 town) override { towns_.insert(town); }
    void statementTaken(const GameStatement& statement) override
    {
        keptCitadels_ += at_.kept && statement.name == "CREATE_CITADEL";
    }
    // A box naming a centre that is gone says more than the town number.
    void unmadeTown(QByteArrayView town, qsizetype) override
    {
        if (const QString centre = missingCentres_.take(at_.index); !centre.isEmpty())
            add(Severity::Error, at_.index, centre);
        else if (!missingCentres_.contains(at_.index))
            add(Severity::Error, at_.index, unmadeTownSentence(town));
    }

    // A village centre's beliefs are numbers the game reads, its spells name spells of the
    // list.
    void village(int index)
    {
        static const QString spellCodes[] = {u"Spell1code"_s, u"Spell2code"_s, u"Spell3code"_s,
                                             u"Spell4code"_s, u"Spell5code"_s, u"Spell6code"_s};
        static const QString spells[] = {u"mag1"_s, u"mag2"_s, u"mag3"_s, u"mag4"_s, u"mag5"_s, u"mag6"_s};
        static const QString beliefCodes[] = {u"Bel1code"_s, u"Bel2code"_s, u"Bel3code"_s, u"Bel4code"_s};
        static const QString beliefs[] = {u"glauben_plyr1"_s, u"glauben_plyr2"_s, u"glauben_plyr3"_s,
                                          u"glauben_plyr4"_s};
        // The statements first, then the boxes, in the order they are stored: each key is
        // then found beside the one before.
        const MapEntries::Section& section = objects_.section(index);
        std::array<QStringView, 6> statements;
        for (std::size_t slot = 0; slot < statements.size(); ++slot)
            statements[slot] = section.view(spellCodes[slot]);
        std::array<bool, 4> believed;
        for (std::size_t player = 0; player < believed.size(); ++player)
            believed[player] = !section.view(beliefCodes[player]).isEmpty();
        for (std::size_t slot = 0; slot < statements.size(); ++slot)
            add(index, villageSpellProblem(int(slot) + 1, section.view(spells[slot]), statements[slot]));
        for (std::size_t player = 0; player < believed.size(); ++player) {
            if (believed[player])
                add(index, beliefProblem(int(player) + 1, section.view(beliefs[player])));
        }
    }

    void creature(int index)
    {
        add(index, creatureProblem(view(index, u"creature"), view(index, u"Zeile")));
    }

    // Buildings and villagers belong to a village centre, a villager lives in a hut. A
    // building's statement names the centre's town; a villager's carries no town, so for
    // it only the hut counts and a missing centre is a warning.
    void references(int index, TypeKey type, bool stated)
    {
        const KindEditor& editor = objectKind(type).editor;
        const bool villager = std::holds_alternative<VillagerWindow>(editor);
        if (!stated
            || !(villager || std::holds_alternative<AbodeKind>(editor) || std::holds_alternative<StockKind>(editor)))
            return;
        if (const auto problem = centreProblem(state_.objects(), names_, view(index, u"c1"), villager)) {
            // A building's is said when its statement names the town the script never makes.
            if (villager)
                add(index, problem);
            else
                missingCentres_.insert(index, problem->text);
        }
        if (villager)
            add(index, hutProblem(state_.objects(), names_, view(index, u"c2")));
    }

    bool confirmedStatements(int index, const ObjectKind& kind) const
    {
        return std::any_of(kind.statements.begin(), kind.statements.end(),
                           [&](const KindStatement& s) { return !objects_.section(index).view(s.key).isEmpty(); });
    }

    void confirmed(int index, TypeKey type, bool stated)
    {
        const ObjectKind& kind = objectKind(type);
        if (type == TypeKey::WSpender) {
            add(Severity::Warning, index,
                Texts::tr("Die Anweisung eines Wunderspenders wird nicht ins Skript geschrieben."));
            return;
        }
        if (kind.statements.empty() || state_.objects()[index].name == QLatin1String("Zitadelle 1")
            || stated)
            return;
        add(Severity::Warning, index,
            type == TypeKey::DorfZ
                ? Texts::tr("Das Dorfzentrum wurde nie bestätigt: Das Skript enthält dafür fünf leere Zeilen.")
                : Texts::tr("Das Objekt wurde nie bestätigt: Das Skript enthält dafür keine Zeile."));
    }

    void outside(int index)
    {
        const float x = state_.pictureX(index);
        const float y = state_.pictureY(index);
        if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
            add(Severity::Warning, index,
                Texts::tr("Das Objekt liegt außerhalb der Landschaft (Bildpunkt %1, %2).").arg(x).arg(y));
        else if (ground_ && standsInWater(*ground_, state_, index))
            add(Severity::Warning, index, Texts::tr("%1 steht im Wasser.").arg(state_.objects()[index].name));
    }

    // The first citadel is the human player's and writes no statement: where it lies, or
    // whether an import left it off the landscape, changes nothing the game reads. A
    // citadel of the kept lines is one as well.
    void citadels()
    {
        const int count = keptCitadels_ + int(std::count_if(state_.objects().begin(), state_.objects().end(), [&](const ObjectRecord& r) {
            return objects_.type(r.index) == TypeKey::Zitadelle
                && (!r.deleted || r.name == QLatin1String("Zitadelle 1"));
        }));
        if (count < 2)
            add(Severity::Warning, 0,
                Texts::tr("Die Karte hat %1 Zitadelle; eine Mehrspielerkarte braucht mindestens zwei.")
                    .arg(count == 0 ? Texts::tr("keine") : Texts::tr("nur eine")));
    }

    const MapToCheck& map_;
    const SharedState& state_;
    const MapEntries& entries_;
    const ObjectsByType objects_;
    const NameIndex names_;
    // Buildings whose village centre is missing, with what to say when their statement
    // names a town the script never made.
    QHash<int, QString> missingCentres_;
    QSet<qint64> towns_; // made by CREATE_TOWN so far
    LineAt at_{};
    std::vector<bool> looked_; // by record: the object was looked at
    int keptCitadels_ = 0;
    const Ground* ground_;
    std::vector<MapProblem> problems_;
};

} // namespace

std::vector<MapProblem> checkMap(const MapToCheck& map)
{
    return Checker(map).run();
}

std::vector<MapProblem> checkMap(const MapDocument& document, const Ground* ground)
{
    return checkMap(
        MapToCheck{document.state(), document.entries(), document.keptLines(), document.importNotes(), ground});
}

QString problemCountText(const std::vector<MapProblem>& problems)
{
    const int errors = errorCount(problems);
    const int warnings = int(std::count_if(problems.begin(), problems.end(),
                                           [](const MapProblem& p) { return p.severity == Severity::Warning; }));
    // %n: English counts its errors in singular and plural.
    return warnings == 1 ? Texts::tr("%n Fehler, 1 Warnung", nullptr, errors)
                         : Texts::tr("%n Fehler, %1 Warnungen", nullptr, errors).arg(warnings);
}

int errorCount(const std::vector<MapProblem>& problems)
{
    return int(std::count_if(problems.begin(), problems.end(),
                             [](const MapProblem& p) { return p.severity == Severity::Error; }));
}

QString problemLine(const MapProblem& problem)
{
    const QString severities[] = {Texts::tr("Fehler"),
                                  Texts::tr("Warnung"),
                                  Texts::tr("Hinweis")};
    QString line = severities[int(problem.severity)] + QStringLiteral(": ");
    if (!problem.object.isEmpty())
        line += problem.object + QStringLiteral(": ");
    else if (problem.line > 0)
        line += Texts::tr("Zeile %1: ").arg(problem.line);
    return line + problem.text;
}
