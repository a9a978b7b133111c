/*
 * Supplies the tooltip texts of the editors' boxes. Each function calls tr when it is called, so
 * every tip comes out in whatever language the run has loaded at that moment.
 */
#include "editors/BoxTips.h"

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives the struct a static tr with the translation context "BoxTips", which is where the
    // translation files look for these texts.
    Q_DECLARE_TR_FUNCTIONS(BoxTips)
};
} // namespace

namespace boxTip {

QString centre()
{
    // The German source text is the key a translation is looked up by, so rewording it leaves the
    // tip untranslated until the translation files are brought up to date.
    return Texts::tr("Das Dorf, zu dem das Gebäude gehört: Im Skript steht es mit der Nummer und "
                     "dem Stamm dieses Dorfes. Ein Eintrag aus der Liste.");
}

QString creature()
{
    return Texts::tr("Die Kreatur, die der Computerspieler dieser Zitadelle zu Beginn des Spieles bekommt.");
}

QString wood()
{
    return Texts::tr("Holz, das zu Beginn des Spieles hier bereitliegt, in Holzeinheiten des Spieles.");
}

QString food()
{
    return Texts::tr("Nahrung, die zu Beginn des Spieles hier bereitliegt, in Nahrungseinheiten des Spieles.");
}

QString scaffolds()
{
    return Texts::tr("Gerüste, die zu Beginn des Spieles hier bereitstehen, als Anzahl.");
}

QString owner()
{
    return Texts::tr("Der Spieler, dem das Dorf zu Beginn des Spieles gehört; „keiner“: Es gehört "
                     "niemandem und muss erst bekehrt werden.");
}

QString villageTribe()
{
    return Texts::tr("Der Stamm des Dorfes: Er bestimmt, wie das Dorf und seine Bewohner im Spiel aussehen.");
}

QString villageSpell()
{
    return Texts::tr("Ein Zauber, den das Dorf im Spiel anbietet; „keiner“: Dieser Platz bleibt leer.");
}

QString villagerTribe()
{
    return Texts::tr("Der Stamm des Dorfbewohners: Mit dem Beruf bestimmt er, wer er im Spiel ist.");
}

QString profession()
{
    return Texts::tr("Die Arbeit des Dorfbewohners im Spiel.");
}

QString age()
{
    // The units and ranges in these tips are only described; nothing in this namespace enforces
    // them.
    return Texts::tr("Das Alter des Dorfbewohners zu Beginn des Spieles, in Jahren von 0 bis 100.");
}

QString villagerCentre()
{
    return Texts::tr("Das Dorf des Dorfbewohners. Es wird mit ihm gespeichert, steht aber nicht im Skript.");
}

QString hut()
{
    return Texts::tr("Die Hütte, in der der Dorfbewohner wohnt: Das Skript nennt ihre Position. "
                     "Ein Eintrag aus der Liste.");
}

QString dispenserSpell()
{
    return Texts::tr("Der Zauber, den der Wunderspender ausgibt. Gilt für jeden "
                     "Wunderspender, bis er hier geändert wird.");
}

QString sceneryKind()
{
    return Texts::tr("Welcher Baum oder Fels im Spiel steht; das Skript nennt die Nummer der "
                     "Art.");
}

QString scenerySize()
{
    return Texts::tr("Die Größe im Spiel, in Prozent der gewöhnlichen Größe, von 10 bis 500.");
}

QString sceneryRotation()
{
    return Texts::tr("Die Drehung um die senkrechte Achse, in Grad; jede Zahl wird auf "
                     "eine Umdrehung gebracht.");
}

QString rechargeTime()
{
    // The default of 600 lives only in this text and must be kept in step with whatever default
    // the box uses.
    return Texts::tr("Zeit, bis der Wunderspender wieder einen Zauber ausgibt, in der "
                     "Zeiteinheit des Spieles (Voreinstellung 600). Die Zahl geht "
                     "unverändert ins Skript.");
}

QString mapName()
{
    return Texts::tr("Der Name der Karte: Das Spiel zeigt ihn zu Beginn, und er nennt die "
                     "Skriptdatei (Name.txt im Ordner, aus dem der Editor gestartet wurde).");
}

QString startMessage()
{
    return Texts::tr("Die Nachricht, die das Spiel zu Beginn unter dem Namen der Karte zeigt.");
}

QString belief(int player)
{
    // The pattern holds %1 twice and arg replaces every occurrence with the same number, so player
    // 3 gives "Player3" in both places.
    return Texts::tr("Glaube in Glaubenspunkten: Gehört das Dorf Player%1, der Glaube des Dorfes an ihn, "
                     "sonst der Glaube, den Player%1 noch braucht, um das Dorf zu bekehren.")
        .arg(player);
}

QString chance(const QString& spell)
{
    // `spell` goes in unchanged, so the tip names the spell exactly as its label does.
    return Texts::tr("Die Chance, im Spiel einen Einwegzauber „%1“ zu finden, in Prozent.").arg(spell);
}

} // namespace boxTip
