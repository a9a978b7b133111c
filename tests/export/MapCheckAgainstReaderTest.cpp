/*
 * Cross-checks checkMap against a separately written reference reader of the game's scripts, over
 * random maps built from fixed seeds. RandomMap builds map content with citadels, village centres,
 * huts and kept lines, and adds typical user slips. MapDocument takes that content, checkMap lists
 * its problems, and composeScript writes the script bytes, which readAsTheGame and readEachLine
 * then judge. The first test requires that a map without errors is read in full, and that each
 * error points to a line the reader refuses or carries out otherwise. The second test compares the
 * statement lines that checkMap records in StatementLines with statementLine and with the composed
 * script.
 */
#include "ReferenceReader.h"
#include "document/MapDocument.h"
#include "export/MapCheck.h"
#include "export/ScriptWriter.h"
#include "export/StatementLines.h"
#include "model/ObjectKinds.h"
#include "store/SettingsStore.h"
#include "support/QtPrinting.h"
#include "support/TempDir.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Random maps whose statements are mostly what the editors write, with the slips users
// and imported scripts bring: a lower-case player, a whole-number or comma belief, a
// missing tribe, a town never made, a stray character anywhere in a line.
class RandomMap {
public:
    // The seed fixes the whole sequence of draws, so the same seed always gives the same map.
    explicit RandomMap(quint32 seed) : random_(seed) {}

    // Values are drawn in a fixed order, so reordering or adding a draw changes every map built
    // after that point.
    MapContent make()
    {
        put(u"mapoption"_s, u"scape"_s, u"FourGods"_s);
        put(u"mapoption"_s, u"name"_s, mostly({u"Insel"_s, u"Karte 2"_s, u"3,5"_s, u"Rem"_s}));
        put(u"mapoption"_s, u"message"_s, mostly({u"Los"_s, u" 8, 8"_s, u"Auf\tgeht's"_s, u""_s}));
        // The first citadel gets no statements at all; only the second one has a creature and a
        // citadel line.
        object(TypeKey::Zitadelle, u"Zitadelle 1"_s);
        const QString citadel = object(TypeKey::Zitadelle, u"Zitadelle 2"_s);
        const QString player = mostly({u"PLAYER_TWO"_s, u"player_two"_s, u"PLAYER_2"_s});
        put(citadel, u"Zeile"_s,
            u"CREATE_CREATURE_FROM_FILE(\"%1\", 4, \"ComputerControlledCreature\", \" 8, 8\")"_s.arg(player));
        put(citadel, u"Zeile2"_s, u"CREATE_CITADEL(\"1694.28,3271.23\", 0, \"%1\", 1745, 1000)"_s.arg(player));
        // bounded(1, 4) excludes its upper bound and gives 1 to 3 centres.
        const int centres = int(random_.bounded(1, 4));
        for (int centre = 1; centre <= centres; ++centre)
            village(centre);
        const int huts = int(random_.bounded(0, 5));
        // The bound centres + 1 lets a hut's centre be one past the last centre: with two centres,
        // a draw of 2 gives "Dorfzentrum 3" and town 2, which were never made.
        for (int hut = 1; hut <= huts; ++hut)
            this->hut(hut, int(random_.bounded(0, centres + 1)));
        const int kept = int(random_.bounded(0, 6));
        // About two in three kept lines are the pool's first entry, and any of them may be spoilt.
        for (int i = 0; i < kept; ++i)
            content_.keptLines << maybeSpoilt(random_.bounded(3) != 0 ? keptPool()[0] : pick(keptPool()));
        return content_;
    }

private:
    QString pick(const QStringList& choices) { return choices[qsizetype(random_.bounded(int(choices.size())))]; }
    // Mostly the first choice, now and then one of the others.
    QString mostly(const QStringList& choices)
    {
        // Eleven draws in twelve return the first choice; otherwise one of the other choices is
        // drawn at random.
        return random_.bounded(12) != 0 ? choices[0] : choices[qsizetype(random_.bounded(1, int(choices.size())))];
    }

    void put(const QString& section, const QString& key, const QString& value)
    {
        putEntry(content_.sections, section, key, value);
    }

    QString object(TypeKey type, const QString& name)
    {
        // Objects are placed along y = 20 at x = 20, 40, 60 and so on, one step for each object
        // already placed.
        content_.objects.push_back({name, float(20 * content_.objects.size() + 20), 20.0f, false, false});
        // The type's counter grows with each object, just as it does when an object is placed.
        ++content_.counters[std::size_t(type)];
        return name;
    }

    // Whole coordinates from 100 to 3999 with fixed fractions, for example "812.5,2044.25".
    QString position() { return u"\"%1.5,%2.25\""_s.arg(random_.bounded(100, 4000)).arg(random_.bounded(100, 4000)); }

    void village(int number)
    {
        const QString name = object(TypeKey::DorfZ, u"DorfZ %1"_s.arg(number));
        // About one centre in five has no statements and so stays unconfirmed.
        if (random_.bounded(5) == 0)
            return; // never confirmed
        // Town numbers start at 0, so "DorfZ 1" is town 0; huts use the same offset.
        const QString town = QString::number(number - 1);
        put(name, u"Centercode"_s,
            u"CREATE_TOWN( %1, %2, \"%3\", 7, \"%4\")"_s.arg(
                town, position(), mostly({u"PLAYER_ONE"_s, u"NEUTRAL"_s, u"player_one"_s, u"PLAYER_NINE"_s}),
                mostly({u"CELTIC"_s, u"NORSE"_s, u"AZTEC"_s, u""_s, u"KLINGON"_s})));
        for (int player = 1; player <= 4; ++player) {
            // Each of the four players gets a belief with a chance of two in three.
            if (random_.bounded(3) == 0)
                continue;
            // The same belief text goes both into the stored value and into the statement, so
            // forms such as "2,5" or "viel" reach the script.
            const QString belief = mostly({u"10.0"_s, u"-.5"_s, u"100."_s, u"100"_s, u"2,5"_s, u"2147483648"_s,
                                         u".5"_s, u"viel"_s, u""_s, u"0.25"_s});
            put(name, u"glauben_plyr%1"_s.arg(player), belief);
            // The statement names PLAYER_ONE or PLAYER_TWO at random, whatever the loop's player
            // is.
            put(name, u"Bel%1code"_s.arg(player),
                u"SET_TOWN_BELIEF( %1, \"PLAYER_%2\", %3)"_s.arg(town, pick({u"ONE"_s, u"TWO"_s}), belief));
        }
    }

    void hut(int number, int centre)
    {
        const QString name = object(TypeKey::Huette, u"Hütte %1"_s.arg(number));
        // The stored text numbers centres from 1 while the statement uses the town number centre,
        // matching the offset used for villages.
        put(name, u"c1"_s, u"Dorfzentrum %1"_s.arg(centre + 1));
        const QString statement = u"CREATE_ABODE(%1, %2, \"%3_ABODE_A\", 0, %4, 0, 0)"_s.arg(
            QString::number(centre), position(), mostly({u"CELTIC"_s, u"NORSE"_s, u""_s}),
            mostly({u"1000"_s, u"2,5"_s, u"1000.0"_s, u"0"_s}));
        put(name, u"homezeile"_s, maybeSpoilt(statement));
    }

    // Built once and shared by every map; its first entry is the one most kept lines use.
    static const QStringList& keptPool()
    {
        static const QStringList pool = {
            u"CREATE_FIRE_FLY(\"100.0,200.0\")"_s,
            u"CREATE_MIST(\"1,1\", -.5, 1, 1.0, 100.)"_s,
            u"CREATE_TREE(0, \"512.0,512.0\", 3, 0, 100)"_s,
            u"CREATE_MOBILESTATIC(\"10.5,20.5\", 2, 0.0, 1.0)"_s,
            u"CREATE_FIRE_FLY(\"1,1\") CREATE_FIRE_FLY(\"2,2\")"_s,
            u"CREATE_FIRE_FLY(\"1,1\") // Glühwürmchen"_s,
            u"REMARK Ende"_s,
            u"Rem CREATE_FIRE_FLY(1)"_s,
            u"* Kommentar"_s,
            u"EDIT_LEVEL()"_s,
            u"SET_NIGHTTIME(0.5, 0.2, 1.0)"_s,
            u"SET_NIGHTTIME(0.5, 0.2)"_s,
            u"set_nighttime(0.5, 0.2, 1.0)"_s,
            u"TOGGLE_COMPUTER_PLAYER(\"player_three\", 1)"_s,
            u"TOGGLE_COMPUTER_PLAYER(\"PLAYER_THREE\", 1)"_s,
            u"CREATE_TOWN_FIELD(7, \"1,2\", 0)"_s,
            u"START_CAMERA_POS(\"3, 4\")"_s,
            u"LOAD_LANDSCAPE(\"3,5\")"_s,
            u"CREATE_AREA(\"1,1\", 2147483647)"_s,
            u"hier steht nur Text"_s,
        };
        return pool;
    }

    // Now and then one character of the line changes into another the reader treats
    // apart.
    QString maybeSpoilt(QString line)
    {
        // About one line in ten is spoilt; an empty line has no character to replace and is
        // returned as it is.
        if (random_.bounded(10) != 0 || line.isEmpty())
            return line;
        static const QString characters = u"\"(),=./*-+;ä\t 0.a_x"_s;
        // One position is overwritten with a character from the set, which can be the same
        // character that was already there.
        const qsizetype at = qsizetype(random_.bounded(int(line.size())));
        line[at] = characters[qsizetype(random_.bounded(int(characters.size())))];
        return line;
    }

    QRandomGenerator random_;
    MapContent content_;
};

// The line numbers a problem names: "Zeile 12 des Skripts".
QSet<int> linesNamed(const QString& text)
{
    // Built once; each match captures the digits of one line number.
    static const QRegularExpression line(u"Zeile (\\d+) des Skripts"_s);
    QSet<int> numbers;
    // A problem text can name more than one line, so every match is collected.
    for (const QRegularExpressionMatch& match : line.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

// The check against a reader written apart from it from the same facts: a map the check
// finds no error on is read completely, and every error the check names is a line the
// reader refuses or a statement it carries out otherwise than written.
TEST(MapCheckAgainstReaderTest, AgreesWithTheGamesReaderOnRandomMaps)
{
    TempDir dir;
    // The store lives in a temporary directory, and the document works on that store for every
    // seed.
    auto store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
    MapDocument document(*store);
    int errorFree = 0;
    for (quint32 seed = 1; seed <= 1000; ++seed) {
        // Every seed replaces the whole content, so no state carries over between maps.
        document.replace(RandomMap(seed).make(), {}, false);
        const std::vector<MapProblem> problems = checkMap(document);
        const ComposedScript script =
            composeScript(document.entries(), document.state(), document.keptLines(), true);
        const QByteArray text = script.bytes;
        // An error-free map must be read as a whole without any refused or misbehaving line.
        if (errorCount(problems) == 0) {
            ++errorFree;
            const ReferenceReading whole = readAsTheGame(text);
            // value(0) prints the first offending line, or a default value when the set is empty.
            EXPECT_TRUE(whole.refused.isEmpty() && whole.misbehaving.isEmpty())
                << "seed " << seed << ": refused " << whole.refused.values().value(0) << ", misbehaving "
                << whole.misbehaving.values().value(0);
            continue;
        }
        // For maps with errors the script is read line by line, which gives a set of refused and a
        // set of misbehaving line numbers.
        const ReferenceReading lines = readEachLine(text);
        for (const MapProblem& problem : problems) {
            // Only errors must match the reader; warnings are not checked here.
            if (problem.severity != MapProblem::Severity::Error)
                continue;
            QSet<int> candidates = linesNamed(problem.text);
            // When the text names no line, every script line written for the problem's object
            // becomes a candidate; lineObjects is indexed from 0, so the line number is i + 1, and
            // index 0 adds none.
            if (candidates.isEmpty()) {
                for (std::size_t i = 0; i < script.lineObjects.size(); ++i) {
                    if (problem.index != 0 && script.lineObjects[i] == problem.index)
                        candidates.insert(int(i) + 1);
                }
            }
            // One candidate line that the reader refuses or carries out otherwise is enough.
            const bool found = std::any_of(candidates.begin(), candidates.end(), [&](int line) {
                return lines.refused.contains(line) || lines.misbehaving.contains(line);
            });
            EXPECT_TRUE(found) << "seed " << seed << ": " << problemLine(problem).toStdString();
        }
    }
    // The maps are mixed: some pass, some fail.
    EXPECT_GT(errorFree, 100);
    // Of the 1000 seeds, more than 100 but fewer than 900 maps must be free of errors, so both
    // branches are exercised.
    EXPECT_LT(errorFree, 900);
}

// The lines the check learns as it composes the script are where the statements stand:
// the same a form counts alone, and a stored statement's command begins that line of the
// object's. A town statement names its section's first line.
TEST(MapCheckAgainstReaderTest, TheCheckLearnsTheLineOfEveryStatement)
{
    TempDir dir;
    auto store = SettingsStore::open(dir.file("kavrel.sqlite3")).store;
    MapDocument document(*store);
    int begun = 0; // statements seen beginning their line
    for (quint32 seed = 1; seed <= 200; ++seed) {
        document.replace(RandomMap(seed).make(), {}, false);
        // Sized for the map's objects; checkMap fills it through the last member of MapToCheck
        // while it composes.
        StatementLines learnt(document.state().count());
        checkMap(MapToCheck{document.state(), document.entries(), document.keptLines(), document.importNotes(),
                            nullptr, &learnt});
        const ComposedScript script = composeScript(document.entries(), document.state(), document.keptLines(), true);
        // Splitting at '\n' makes lines[n - 1] the script's line n, numbered from 1 like the
        // recorded lines.
        const QList<QByteArray> lines = script.bytes.split('\n');
        // Object indices run from 1 up to count.
        for (int index = 1; index <= document.state().count(); ++index) {
            const ObjectRecord& record = document.objects()[index];
            for (const KindStatement& statement : objectKind(*record.type).statements) {
                // The line checkMap records must equal the one statementLine computes on its own
                // for the same object and key.
                const int line = learnt.line(index, *record.type, statement.key);
                EXPECT_EQ(line, statementLine(document.entries(), document.state(), index, statement.key))
                    << "seed " << seed << " " << record.name.toStdString() << " " << statement.key.toString().toStdString();
                const QString stored = document.entries().read(record.name, statement.key);
                // Unstored statements are skipped, and so are lines that belong to another object,
                // because neither has a command of its own to compare.
                if (stored.isEmpty() || script.lineObjects[std::size_t(line - 1)] != index)
                    continue;
                // The command is the text before the first '('; without a '(' indexOf gives -1,
                // and left(-1) returns the whole text.
                const QByteArray command = stored.left(stored.indexOf(u'(')).toUtf8();
                // For a town statement the line before it belongs to another object, so the
                // recorded line is the first of the section; for other statements the line begins
                // with the stored command.
                EXPECT_TRUE(statement.block == ScriptBlock::Towns
                                ? script.lineObjects[std::size_t(line - 2)] != index
                                : lines[line - 1].startsWith(command))
                    << "seed " << seed << " " << record.name.toStdString() << " line " << line;
                ++begun;
            }
        }
    }
    // More than 1000 statements checked over 200 seeds shows that the loop did not skip nearly
    // everything.
    EXPECT_GT(begun, 1000);
}

} // namespace
