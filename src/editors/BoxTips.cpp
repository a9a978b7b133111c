#include "editors/BoxTips.h"

namespace boxTip {

const QString centre = QStringLiteral("Das Dorf, zu dem das Gebäude gehört: Im Skript steht es mit der Nummer und "
                                      "dem Stamm dieses Dorfes. Ein Eintrag aus der Liste.");
const QString creature =
    QStringLiteral("Die Kreatur, die der Computerspieler dieser Zitadelle zu Beginn des Spieles bekommt.");
const QString wood =
    QStringLiteral("Holz, das zu Beginn des Spieles hier bereitliegt, in Holzeinheiten des Spieles.");
const QString food =
    QStringLiteral("Nahrung, die zu Beginn des Spieles hier bereitliegt, in Nahrungseinheiten des Spieles.");
const QString scaffolds = QStringLiteral("Gerüste, die zu Beginn des Spieles hier bereitstehen, als Anzahl.");
const QString owner = QStringLiteral("Der Spieler, dem das Dorf zu Beginn des Spieles gehört; „keiner“: Es gehört "
                                     "niemandem und muss erst bekehrt werden.");
const QString villageTribe =
    QStringLiteral("Der Stamm des Dorfes: Er bestimmt, wie das Dorf und seine Bewohner im Spiel aussehen.");
const QString villageSpell =
    QStringLiteral("Ein Zauber, den das Dorf im Spiel anbietet; „keiner“: Dieser Platz bleibt leer.");
const QString villagerTribe =
    QStringLiteral("Der Stamm des Dorfbewohners: Mit dem Beruf bestimmt er, wer er im Spiel ist.");
const QString profession = QStringLiteral("Die Arbeit des Dorfbewohners im Spiel.");
const QString age = QStringLiteral("Das Alter des Dorfbewohners zu Beginn des Spieles, in Jahren von 0 bis 100.");
const QString villagerCentre =
    QStringLiteral("Das Dorf des Dorfbewohners. Es wird mit ihm gespeichert, steht aber nicht im Skript.");
const QString hut = QStringLiteral("Die Hütte, in der der Dorfbewohner wohnt: Das Skript nennt ihre Position. "
                                   "Ein Eintrag aus der Liste.");
const QString dispenserSpell = QStringLiteral("Der Zauber, den der Wunderspender ausgibt. Gilt für jeden "
                                              "Wunderspender, bis er hier geändert wird.");
const QString sceneryKind = QStringLiteral("Welcher Baum oder Fels im Spiel steht; das Skript nennt die Nummer der "
                                           "Art.");
const QString scenerySize = QStringLiteral("Die Größe im Spiel, in Prozent der gewöhnlichen Größe, von 10 bis 500.");
const QString sceneryRotation = QStringLiteral("Die Drehung um die senkrechte Achse, in Grad; jede Zahl wird auf "
                                               "eine Umdrehung gebracht.");
const QString rechargeTime = QStringLiteral("Zeit, bis der Wunderspender wieder einen Zauber ausgibt, in der "
                                            "Zeiteinheit des Spieles (Voreinstellung 600). Die Zahl geht "
                                            "unverändert ins Skript.");
const QString mapName = QStringLiteral("Der Name der Karte: Das Spiel zeigt ihn zu Beginn, und er nennt die "
                                       "Skriptdatei (Name.txt im Ordner, aus dem der Editor gestartet wurde).");
const QString startMessage = QStringLiteral("Die Nachricht, die das Spiel zu Beginn unter dem Namen der Karte zeigt.");

QString belief(int player)
{
    return QStringLiteral("Glaube in Glaubenspunkten: Gehört das Dorf Player%1, der Glaube des Dorfes an ihn, "
                          "sonst der Glaube, den Player%1 noch braucht, um das Dorf zu bekehren.")
        .arg(player);
}

QString chance(const QString& spell)
{
    return QStringLiteral("Die Chance, im Spiel einen Einwegzauber „%1“ zu finden, in Prozent.").arg(spell);
}

} // namespace boxTip
