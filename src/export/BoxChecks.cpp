/*
 * Checks single box texts, typed or stored, and returns a BoxProblem holding a severity and a
 * translated German sentence, or nothing when the box is fine. The belief check builds on
 * isGameNumber from the line reader, so a typed number is judged by the rule the script reader
 * applies. The spell and creature checks parse the statement the box produces and look at its
 * second argument. The centre and hut checks look a name up in NameIndex, where 0 means no object,
 * and then test the found object's deleted flag in ObjectTable.
 */
#include "export/BoxChecks.h"

#include "export/GameLineReader.h"
#include "model/NameIndex.h"
#include "model/ObjectTable.h"
#include "model/SpellTable.h"
#include "script/ScriptStatement.h"
#include "statements/CentreChoice.h"
#include "statements/CitadelStatements.h"
#include "statements/VillagerStatement.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // The translation context of every sentence below is BoxChecks.
    Q_DECLARE_TR_FUNCTIONS(BoxChecks)
};

using Severity = MapProblem::Severity;

} // namespace

// Walks from the second byte to the second-to-last, flipping `quoted` whenever the previous byte
// is a quote, and reports a comma outside quotes with a digit on each side; for "2,5" the comma at
// i=1 has '2' and '5' around it, while for "\"2,5\"" the opening quote sets `quoted` before the
// comma is reached.
bool hasDecimalComma(QByteArrayView text)
{
    bool quoted = false;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        quoted = quoted != (text[i - 1] == '"');
        if (!quoted && text[i] == ',' && std::isdigit(uchar(text[i - 1])) && std::isdigit(uchar(text[i + 1])))
            return true;
    }
    return false;
}

// The order of the tests picks the message: "3" gets the warning asking for "3.0", "2,5" the comma
// error suggesting "2.5", and "99999999999" the too-large error; characters outside Latin-1 become
// '?' in `bytes` and so read as no number.
std::optional<BoxProblem> beliefProblem(int player, QStringView typed)
{
    const QByteArray bytes = typed.toLatin1();
    bool decimal = false;
    if (typed.isEmpty())
        return BoxProblem{Severity::Error,
                          Texts::tr("Der Glaube an Player%1 ist leer; das Spiel kann die Zeile nicht lesen.")
                              .arg(player)};
    // `decimal` tells a whole number from one with a point; only the whole number is warned about.
    if (isGameNumber(bytes, &decimal) && !decimal)
        return BoxProblem{Severity::Warning,
                          Texts::tr("Der Glaube an Player%1 („%2“) ist eine ganze Zahl, wo das Spiel eine "
                                    "Dezimalzahl erwartet; ein strengeres Lesen weist die Zeile ab. Bitte „%2.0“ "
                                    "schreiben.")
                              .arg(player)
                              .arg(typed)};
    if (isGameNumber(bytes))
        return std::nullopt;
    if (hasDecimalComma(bytes))
        return BoxProblem{Severity::Error,
                          Texts::tr("Der Glaube an Player%1 („%2“) hat ein Dezimalkomma; das Spiel liest dort "
                                    "zwei Zahlen. Bitte „%3“ schreiben.")
                              .arg(player)
                              .arg(typed, typed.toString().replace(QLatin1Char(','), QLatin1Char('.')))};
    // Reached only when the text is no game number and has no decimal comma, so digits alone,
    // after an optional minus, can only have failed for being above 2147483647.
    if (std::all_of(bytes.begin() + (bytes.startsWith('-') ? 1 : 0), bytes.end(),
                    [](char c) { return std::isdigit(uchar(c)); }))
        return BoxProblem{Severity::Error,
                          Texts::tr("Der Glaube an Player%1 („%2“) ist größer, als das Spiel lesen kann "
                                    "(höchstens 2147483647).")
                              .arg(player)
                              .arg(typed)};
    return BoxProblem{Severity::Error,
                      Texts::tr("Der Glaube an Player%1 („%2“) ist keine Zahl.").arg(player).arg(typed)};
}

// Reports a problem only when the statement contains two adjacent quotes, the typed spell is not
// found by lookupSpell, and the parsed statement's second argument is an empty text. The
// adjacent-quote scan spares a parse for most statements.
std::optional<BoxProblem> villageSpellProblem(int slot, QStringView typed, QStringView statement)
{
    // Only a statement with an empty text can name no spell.
    if (std::adjacent_find(statement.begin(), statement.end(), [](QChar a, QChar b) { return a == u'"' && b == u'"'; })
            == statement.end()
        || lookupSpell(typed))
        return std::nullopt;
    const StatementParse parse = parseStatement(statement);
    // A statement that does not parse, has fewer than two arguments, or has a non-empty second
    // argument names a spell, so nothing is reported.
    if (!parse.statement || parse.statement->arguments.size() <= 1 || !parse.statement->text(statement, 1).isEmpty())
        return std::nullopt;
    return BoxProblem{Severity::Error,
                      Texts::tr("Der %1. Zauber („%2“) ist kein Zauber der Liste; das Skript nennt dort keinen "
                                "Zauber.")
                          .arg(slot)
                          .arg(typed)};
}

// The statement's second argument is read as an int and accepted when it lies from 0 up to, but
// not including, the size of creatureList(); with ten creatures, "10", "-1" or "abc" all get the
// error naming that text.
std::optional<BoxProblem> creatureProblem(QStringView typed, QStringView statement)
{
    const StatementParse parse = parseStatement(statement);
    if (statement.isEmpty() || !parse.statement || parse.statement->arguments.size() < 2)
        return std::nullopt;
    const QString number = parse.statement->text(statement, 1).toString();
    bool ok = false;
    const int creature = number.toInt(&ok);
    if (ok && creature >= 0 && creature < creatureList().size())
        return std::nullopt;
    return BoxProblem{Severity::Error,
                      Texts::tr("Die Kreatur „%1“ steht nicht in der Liste; das Skript nennt die Kreatur %2, die "
                                "das Spiel nicht kennt.")
                          .arg(typed, number)};
}

// A choice from which centreNumber gets no number names no centre and passes. Otherwise the name
// "DorfZ n" is built with QString::arg on a double, which writes 3.0 as "DorfZ 3". The last object
// of that name must exist and not be deleted.
std::optional<BoxProblem> centreProblem(const ObjectTable& objects, const NameIndex& names, QStringView chosen,
                                        bool villager)
{
    const std::optional<double> number = centreNumber(chosen);
    if (!number)
        return std::nullopt;
    const QString name = QStringLiteral("DorfZ %1").arg(*number);
    const int found = names.lastNamed(name);
    if (found != 0 && !objects[found].deleted)
        return std::nullopt;
    // The same missing-or-deleted wording serves both the building's error and the villager's
    // warning.
    const QString what = found == 0 ? Texts::tr("das es nicht gibt") : Texts::tr("das gelöscht ist");
    if (!villager)
        return BoxProblem{Severity::Error,
                          Texts::tr("„%1“ nennt das Dorfzentrum „%2“, %3.").arg(chosen, name, what)};
    return BoxProblem{Severity::Warning,
                      Texts::tr("„%1“ nennt das Dorfzentrum „%2“, %3; die Anweisung des Dorfbewohners nennt "
                                "keine Stadt, er gehört nur zu seiner Hütte.")
                          .arg(chosen, name, what)};
}

// The name looked up comes from chosenHutName, not the typed text itself; a missing hut and a
// deleted one get different errors.
std::optional<BoxProblem> hutProblem(const ObjectTable& objects, const NameIndex& names, QStringView typed)
{
    const int found = names.lastNamed(chosenHutName(typed));
    if (found == 0)
        return BoxProblem{Severity::Error, Texts::tr("Die Hütte „%1“ gibt es nicht.").arg(typed)};
    if (objects[found].deleted)
        return BoxProblem{Severity::Error, Texts::tr("Die Hütte „%1“ ist gelöscht.").arg(typed)};
    return std::nullopt;
}
