#include "editors/BoxTips.h"

namespace boxTip {

QString centre()
{
    return QStringLiteral("Das Dorf, zu dem das Gebäude gehört: Im Skript steht es mit der Nummer und dem Stamm "
                          "dieses Dorfes. Ein Eintrag aus der Liste.");
}

QString creature()
{
    return QStringLiteral("Die Kreatur, die der Computerspieler dieser Zitadelle zu Beginn des Spieles bekommt.");
}

QString wood()
{
    return QStringLiteral("Holz, das zu Beginn des Spieles hier bereitliegt, in Holzeinheiten des Spieles.");
}

QString food()
{
    return QStringLiteral("Nahrung, die zu Beginn des Spieles hier bereitliegt, in Nahrungseinheiten des Spieles.");
}

QString scaffolds()
{
    return QStringLiteral("Gerüste, die zu Beginn des Spieles hier bereitstehen, als Anzahl.");
}

QString owner()
{
    return QStringLiteral("Der Spieler, dem das Dorf zu Beginn des Spieles gehört; „keiner“: Es gehört niemandem "
                          "und muss erst bekehrt werden.");
}

QString villageTribe()
{
    return QStringLiteral("Der Stamm des Dorfes: Er bestimmt, wie das Dorf und seine Bewohner im Spiel aussehen.");
}

QString villageSpell()
{
    return QStringLiteral("Ein Zauber, den das Dorf im Spiel anbietet; „keiner“: Dieser Platz bleibt leer.");
}

QString belief(int player)
{
    return QStringLiteral("Glaube in Glaubenspunkten: Gehört das Dorf Player%1, der Glaube des Dorfes an ihn, "
                          "sonst der Glaube, den Player%1 noch braucht, um das Dorf zu bekehren.")
        .arg(player);
}

QString villagerTribe()
{
    return QStringLiteral("Der Stamm des Dorfbewohners: Mit dem Beruf bestimmt er, wer er im Spiel ist.");
}

QString profession()
{
    return QStringLiteral("Die Arbeit des Dorfbewohners im Spiel.");
}

QString age()
{
    return QStringLiteral("Das Alter des Dorfbewohners zu Beginn des Spieles, in Jahren von 0 bis 100.");
}

QString villagerCentre()
{
    return QStringLiteral("Das Dorf des Dorfbewohners. Es wird mit ihm gespeichert, steht aber nicht im Skript.");
}

QString hut()
{
    return QStringLiteral("Die Hütte, in der der Dorfbewohner wohnt: Das Skript nennt ihre Position. "
                          "Ein Eintrag aus der Liste.");
}

QString dispenserSpell()
{
    return QStringLiteral("Der Zauber, den der Wunderspender ausgibt. Gilt für jeden Wunderspender, bis er hier "
                          "geändert wird.");
}

QString rechargeTime()
{
    return QStringLiteral("Zeit, bis der Wunderspender wieder einen Zauber ausgibt, in der Zeiteinheit des Spieles "
                          "(Voreinstellung 600). Die Zahl geht unverändert ins Skript.");
}

QString mapName()
{
    return QStringLiteral("Der Name der Karte: Das Spiel zeigt ihn zu Beginn, und er nennt die Skriptdatei "
                          "(Name.txt im Ordner, aus dem der Editor gestartet wurde).");
}

QString startMessage()
{
    return QStringLiteral("Die Nachricht, die das Spiel zu Beginn unter dem Namen der Karte zeigt.");
}

QString chance(const QString& spell)
{
    return QStringLiteral("Die Chance, im Spiel einen Einwegzauber „%1“ zu finden, in Prozent.").arg(spell);
}

} // namespace boxTip
