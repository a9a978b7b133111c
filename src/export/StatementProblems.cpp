/*
 * Runs the map check's line rule over the statements a form would store, before they are stored,
 * and maps each problem's byte offset to the argument it concerns. statementProblems feeds all of
 * one form's statements through a single FormLines in order, so towns made by earlier statements
 * count for later ones. mapTextProblems composes the map's own lines and gathers three kinds of
 * problem: the name refusal or reserved-name warning, what composing left out, and what the line
 * rule says of the last two lines. It keeps one problem per box.
 */
#include "export/StatementProblems.h"

#include "document/MapContent.h"
#include "document/MapEntries.h"
#include "export/ScriptLineRule.h"
#include "export/ScriptWriter.h"
#include "model/NameIndex.h"
#include "model/ObjectTable.h"
#include "script/MapName.h"
#include "script/ScriptStatement.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringEncoder>
#include <algorithm>

namespace {

// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StatementProblems)
};

using Severity = MapProblem::Severity;

// Reads a form's statements one after another, as the check reads them in the script.
class FormLines : private ScriptLineRule {
public:
    // `where` is only called from report paths; `hasTown` answers for the script before the form.
    FormLines(std::function<QString()> where, std::function<bool(qint64)> hasTown, QString goneCentre)
        : where_(std::move(where)), hasTown_(std::move(hasTown)), goneCentre_(std::move(goneCentre))
    {
    }

    // The statement is encoded as windows-1252 so that offsets match the script's bytes. parse_ is
    // kept so that report() can map offsets during readLine, and found_ is cleared so that each
    // call returns only this statement's problems.
    std::vector<StatementProblem> read(QStringView statement)
    {
        found_.clear();
        const QByteArray bytes = encoder_(statement);
        parse_ = parseStatement(statement);
        // A village centre's beliefs are named by the village check.
        readLine(bytes, statement.startsWith(u"SET_TOWN_BELIEF"));
        return found_;
    }

private:
    QString where() const override { return where_(); }
    void report(Severity severity, const QString& text, qsizetype at) override
    {
        found_.push_back({{severity, text}, argumentAt(at)});
    }
    // A town made by an earlier statement of the same form counts as made.
    bool hasTown(qint64 town) const override { return made_.contains(town) || hasTown_(town); }
    void townMade(qint64 town) override { made_.insert(town); }
    // When a gone centre is known, its sentence replaces the rule's own message, as an error at
    // the same offset.
    void unmadeTown(QByteArrayView town, qsizetype at) override
    {
        if (goneCentre_.isEmpty())
            ScriptLineRule::unmadeTown(town, at);
        else
            report(Severity::Error, goneCentre_, at);
    }

    // The argument whose token holds the byte at `at`: one character of the statement is
    // one byte of the script.
    int argumentAt(qsizetype at) const
    {
        // A negative offset or an unparsed statement yields -1, meaning the line as a whole.
        if (at < 0 || !parse_.statement)
            return -1;
        const std::vector<StatementArgument>& arguments = parse_.statement->arguments;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            // An empty token is counted one byte wide: start 10 with length 0 still matches offset
            // 10.
            if (at >= arguments[i].start && at < arguments[i].start + std::max<qsizetype>(arguments[i].length, 1))
                return int(i);
        }
        return -1;
    }

    std::function<QString()> where_;
    std::function<bool(qint64)> hasTown_;
    QString goneCentre_;
    QSet<qint64> made_; // by the form's earlier statements
    QStringEncoder encoder_{"windows-1252"};
    StatementParse parse_;
    std::vector<StatementProblem> found_;
};

} // namespace

std::vector<std::vector<StatementProblem>> statementProblems(const std::vector<QStringView>& statements,
                                                             const StatementPlace& place)
{
    // The lambda captures `reading` by reference, so place.where gets the index of the statement
    // being read.
    std::size_t reading = 0;
    FormLines lines([&] { return place.where(reading); }, place.hasTown, place.goneCentre);
    std::vector<std::vector<StatementProblem>> problems;
    for (; reading < statements.size(); ++reading) {
        const QStringView statement = statements[reading];
        // An empty statement is not read and makes no town, but still gets an empty list, keeping
        // the results aligned with `statements`.
        problems.push_back(statement.isEmpty() ? std::vector<StatementProblem>() : lines.read(statement));
    }
    return problems;
}

bool scriptMakesTown(const ObjectTable& objects, const NameIndex& names, const MapEntries& entries, qint64 town)
{
    // Town numbers count from 0 and the names from 1, so town 0 looks up "DorfZ 1"; a result of 0
    // counts as no centre.
    const int centre = names.lastNamed(QStringLiteral("DorfZ %1").arg(town + 1));
    return centre != 0 && !objects[centre].deleted && !entries.read(objects[centre].name, u"Centercode").isEmpty();
}

std::optional<BoxProblem> firstListed(const std::vector<BoxProblem>& problems)
{
    // min_element keeps the earliest of equal severity, so among several errors the first one
    // added wins.
    const auto first = std::min_element(problems.begin(), problems.end(), [](const BoxProblem& a, const BoxProblem& b) {
        return a.severity < b.severity;
    });
    return first == problems.end() ? std::nullopt : std::optional(*first);
}

QString mapTextSentence(const QString& key, const QString& what)
{
    return Texts::tr("%1 enthält %2.")
        .arg(key == kMapNameKey ? Texts::tr("Der Kartenname") : Texts::tr("Die Startnachricht"), what);
}

MapTextProblems mapTextProblems(const QString& landscape, const QString& name, const QString& message)
{
    std::vector<BoxProblem> ofName;
    std::vector<BoxProblem> ofMessage;
    // The reserved-name warning is looked for only when the name is not refused.
    if (const QString refusal = mapNameRefusal(name); !refusal.isEmpty())
        ofName.push_back({Severity::Error, refusal});
    else if (isReservedOnWindows(name))
        ofName.push_back({Severity::Warning, reservedNameWarning(name)});
    const ComposedScript lines = composeMapLines(landscape, name, message);
    for (const ScriptLines::Problem& problem : lines.problems) {
        (problem.key == kMapNameKey ? ofName : ofMessage)
            .push_back({Severity::Error, mapTextSentence(problem.key, problem.what)});
    }
    // The two texts' lines are the last ones, each left out when it cannot stand there.
    const QList<QByteArray> texts = lines.bytes.split('\n');
    const int count = int(lines.lineObjects.size());
    for (int number = std::max(1, count - 1); number <= count; ++number) {
        const QByteArray text = texts[number - 1].chopped(1); // its "\r"
        // A START_GAME_MESSAGE line's problems go to the name; any other line that is not
        // ADD_GAME_MESSAGE_LINE is skipped, as when a text was left out.
        const bool isName = text.startsWith("START_GAME_MESSAGE(");
        if (!isName && !text.startsWith("ADD_GAME_MESSAGE_LINE("))
            continue;
        const QString where = scriptLineName(number, 0, false, text);
        const std::vector<StatementProblem> found
            = statementProblems({gameText(text)}, {[&](std::size_t) { return where; }, [](qint64) { return false; }})
                  .front();
        for (const StatementProblem& problem : found)
            (isName ? ofName : ofMessage).push_back(problem.problem);
    }
    // Each box gets at most one problem, the one the check lists first.
    return {firstListed(ofName), firstListed(ofMessage)};
}
