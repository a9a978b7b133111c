#pragma once

#include "export/GameLineReader.h"
#include "script/MapProblem.h"

#include <QByteArrayView>
#include <QString>

// The map check's rule for one line of the script: what the game's reader refuses in it,
// and the values the game looks at when it carries it out. The check reads every line of
// the script with it; a property form reads the statements it would store, so it can
// frame the boxes they come from with the same sentences.
class ScriptLineRule {
public:
    virtual ~ScriptLineRule() = default;

protected:
    // Reads `text` and reports what the check says of it. `belief`: a village centre's
    // belief line, whose number the village check names; what the reader refuses of it is
    // not said again.
    void readLine(QByteArrayView text, bool belief);

    // How a sentence names the line: "Zeile 24 des Skripts".
    virtual QString where() const = 0;
    // `at`: where in the line the token begins that the problem is about; -1 for the
    // line as a whole.
    virtual void report(MapProblem::Severity severity, const QString& text, qsizetype at) = 0;
    // Whether a statement may name `town`: the script made it before.
    virtual bool hasTown(qint64 town) const = 0;
    // A CREATE_TOWN statement was read.
    virtual void townMade(qint64 town) { Q_UNUSED(town); }
    // A statement names a town the script has not made; says so unless overridden.
    virtual void unmadeTown(QByteArrayView town, qsizetype at);
    // A statement whose name and arguments the game takes.
    virtual void statementTaken(const GameStatement& statement) { Q_UNUSED(statement); }

    QString unmadeTownSentence(QByteArrayView town) const;
    QByteArrayView lineText() const { return line_; }

private:
    bool arguments(const GameStatement& statement, bool belief);
    void values(const GameStatement& statement);
    void player(const GameStatement& statement, QByteArrayView name);
    qsizetype offset(QByteArrayView token) const { return token.data() - line_.data(); }

    struct CommandRoles {
        bool town = false;  // its first argument is a town made earlier by CREATE_TOWN
        int player = -1;    // the argument that names a player
        int tribeType = -1; // the argument that names a type "<TRIBE>_…"
    };
    static CommandRoles rolesOf(QByteArrayView name);

    QByteArrayView line_;
    GameLine read_; // of the line being read
    QByteArrayView rolesName_; // the command of roles_
    CommandRoles roles_;
};

// The name of line `number` of the script in a sentence: `index` is the record it belongs
// to (0 for the map's own lines), `kept` whether it was kept from an imported script.
QString scriptLineName(int number, int index, bool kept, QByteArrayView text);
