#include "editors/BoxTips.h"

#include <QCoreApplication>

namespace boxTip {

QString centre()
{
    return QCoreApplication::translate("BoxTips", "Das Dorf, zu dem das Gebäude gehört: Im Skript steht es mit der Nummer und "
                                      "dem Stamm dieses Dorfes. Ein Eintrag aus der Liste.");
}
QString creature()
{
    return QCoreApplication::translate("BoxTips", "Die Kreatur, die der Computerspieler dieser Zitadelle zu Beginn des Spieles bekommt.");
}
QString wood()
{
    return QCoreApplication::translate("BoxTips", "Holz, das zu Beginn des Spieles hier bereitliegt, in Holzeinheiten des Spieles.");
}
QString food()
{
    return QCoreApplication::translate("BoxTips", "Nahrung, die zu Beginn des Spieles hier bereitliegt, in Nahrungseinheiten des Spieles.");
}
QString scaffolds()
{
    return QCoreApplication::translate("BoxTips", "Gerüste, die zu Beginn des Spieles hier bereitstehen, als Anzahl.");
}
QString owner()
{
    return QCoreApplication::translate("BoxTips", "Der Spieler, dem das Dorf zu Beginn des Spieles gehört; „keiner“: Es gehört "
                                     "niemandem und muss erst bekehrt werden.");
}
QString villageTribe()
{
    return QCoreApplication::translate("BoxTips", "Der Stamm des Dorfes: Er bestimmt, wie das Dorf und seine Bewohner im Spiel aussehen.");
}
QString villageSpell()
{
    return QCoreApplication::translate("BoxTips", "Ein Zauber, den das Dorf im Spiel anbietet; „keiner“: Dieser Platz bleibt leer.");
}
QString villagerTribe()
{
    return QCoreApplication::translate("BoxTips", "Der Stamm des Dorfbewohners: Mit dem Beruf bestimmt er, wer er im Spiel ist.");
}
QString profession()
{
    return QCoreApplication::translate("BoxTips", "Die Arbeit des Dorfbewohners im Spiel.");
}
QString age()
{
    return QCoreApplication::translate("BoxTips", "Das Alter des Dorfbewohners zu Beginn des Spieles, in Jahren von 0 bis 100.");
}
QString villagerCentre()
{
    return QCoreApplication::translate("BoxTips", "Das Dorf des Dorfbewohners. Es wird mit ihm gespeichert, steht aber nicht im Skript.");
}
QString hut()
{
    return QCoreApplication::translate("BoxTips", "Die Hütte, in der der Dorfbewohner wohnt: Das Skript nennt ihre Position. "
                                   "Ein Eintrag aus der Liste.");
}
QString dispenserSpell()
{
    return QCoreApplication::translate("BoxTips", "Der Zauber, den der Wunderspender ausgibt. Gilt für jeden "
                                              "Wunderspender, bis er hier geändert wird.");
}
QString sceneryKind()
{
    return QCoreApplication::translate("BoxTips", "Welcher Baum oder Fels im Spiel steht; das Skript nennt die Nummer der "
                                           "Art.");
}
QString scenerySize()
{
    return QCoreApplication::translate("BoxTips", "Die Größe im Spiel, in Prozent der gewöhnlichen Größe, von 10 bis 500.");
}
QString sceneryRotation()
{
    return QCoreApplication::translate("BoxTips", "Die Drehung um die senkrechte Achse, in Grad; jede Zahl wird auf "
                                               "eine Umdrehung gebracht.");
}
QString rechargeTime()
{
    return QCoreApplication::translate("BoxTips", "Zeit, bis der Wunderspender wieder einen Zauber ausgibt, in der "
                                            "Zeiteinheit des Spieles (Voreinstellung 600). Die Zahl geht "
                                            "unverändert ins Skript.");
}
QString mapName()
{
    return QCoreApplication::translate("BoxTips", "Der Name der Karte: Das Spiel zeigt ihn zu Beginn, und er nennt die "
                                       "Skriptdatei (Name.txt im Ordner, aus dem der Editor gestartet wurde).");
}
QString startMessage()
{
    return QCoreApplication::translate("BoxTips", "Die Nachricht, die das Spiel zu Beginn unter dem Namen der Karte zeigt.");
}

QString belief(int player)
{
    return QCoreApplication::translate("BoxTips", "Glaube in Glaubenspunkten: Gehört das Dorf Player%1, der Glaube des Dorfes an ihn, "
                          "sonst der Glaube, den Player%1 noch braucht, um das Dorf zu bekehren.")
        .arg(player);
}

QString chance(const QString& spell)
{
    return QCoreApplication::translate("BoxTips", "Die Chance, im Spiel einen Einwegzauber „%1“ zu finden, in Prozent.").arg(spell);
}

} // namespace boxTip
