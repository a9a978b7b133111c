/*
 * Checks a map name before it becomes the script's file name, and words each refusal in the run's
 * language. mapNameRefusal first rejects blank names, then defers to mapNameEscape for names that
 * leave the folder, and only then looks at the last path step. The Windows device check and its
 * warning stand apart from this chain.
 */
#include "script/MapName.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MapName)
};

QString shown(QStringView name)
{
    return Texts::tr("Der Kartenname „%1“").arg(name);
}

} // namespace

QString mapNameEscape(QStringView name)
{
    if (name.startsWith(u'/'))
        return shown(name) + Texts::tr(" ist ein absoluter Pfad; das Skript wird nur in den Ordner des Editors "
                                       "oder einen Ordner darin geschrieben. Bitte einen Namen ohne „/“ am "
                                       "Anfang eintragen.");
    // Each slash-separated step is compared whole, so "a/../b" is refused, while "a..b" or "..x"
    // passes.
    for (QStringView step : name.split(u'/')) {
        if (step == u"..")
            return shown(name) + Texts::tr(" führt mit „..“ aus dem Ordner des Editors hinaus; das Skript wird "
                                           "nur dort oder in einen Ordner darin geschrieben. Bitte einen Namen "
                                           "ohne „..“ eintragen.");
    }
    return {};
}

QString mapNameRefusal(QStringView name)
{
    // Trimmed first, so blanks alone count as empty; %1 still shows the untrimmed name.
    if (name.trimmed().isEmpty())
        return Texts::tr("Die Karte hat keinen Namen; das Skript hieße „%1.txt“ und wäre eine versteckte Datei. "
                         "Bitte unter „Name der Karte“ einen Namen eintragen.")
            .arg(name);
    const QString escape = mapNameEscape(name);
    if (!escape.isEmpty())
        return escape;
    // lastIndexOf gives -1 without a slash, so the file part is then the whole name; "maps/"
    // leaves an empty file part.
    const QStringView file = name.mid(name.lastIndexOf(u'/') + 1);
    if (file.trimmed().isEmpty())
        return shown(name) + Texts::tr(" endet mit einem Ordner, nicht mit einem Dateinamen. Bitte nach dem "
                                       "letzten „/“ einen Namen eintragen.");
    // The file part is not empty here, and a lone ".." was already refused as an escape step, so
    // this catches names such as "." or "...".
    if (std::all_of(file.begin(), file.end(), [](QChar c) { return c == u'.'; }))
        return shown(name) + Texts::tr(" besteht nur aus Punkten; das Skript hieße „%1.txt“ und wäre eine "
                                       "versteckte Datei. Bitte unter „Name der Karte“ einen Namen eintragen.")
                                 .arg(file);
    return {};
}

bool isReservedOnWindows(QStringView name)
{
    // Built once: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, matched without regard to
    // case.
    static const QStringList devices = [] {
        QStringList list = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                            QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i)
            list << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        return list;
    }();
    // Windows ignores what follows the first dot, and blanks at the end.
    QStringView file = name.mid(name.lastIndexOf(u'/') + 1);
    // The cut at the first dot comes before the blanks are dropped: "sub/aux .txt" becomes "aux "
    // and then "aux".
    if (const qsizetype dot = file.indexOf(u'.'); dot >= 0)
        file = file.left(dot);
    while (file.endsWith(u' '))
        file.chop(1);
    return devices.contains(file.toString(), Qt::CaseInsensitive);
}

QString reservedNameWarning(QStringView name)
{
    return Texts::tr("Den Namen „%1.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort "
                     "nicht öffnen. Bitte einen anderen Kartennamen wählen.")
        .arg(name);
}
