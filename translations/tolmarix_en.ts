<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AbodeEditor</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Welchem Dorfzentrum zugehörig?</source>
        <translation>Which village centre does it belong to?</translation>
    </message>
</context>
<context>
    <name>ActionDialog</name>
    <message>
        <source>Name des Dialogfeldes</source>
        <translation>Object actions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>Die Sicherungskopie „%1“ wurde nicht geschrieben. %2</source>
        <translation>The backup copy “%1” was not written. %2</translation>
    </message>
</context>
<context>
    <name>BackupWarning</name>
    <message>
        <source> Bis wieder eine Sicherungskopie geschrieben werden kann, ginge bei einem Absturz verloren, was nicht gespeichert ist.</source>
        <translation> Until a backup copy can be written again, a crash would lose anything that has not been saved.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ lässt sich nicht schreiben; Eingaben stehen nur im Speicher.</source>
        <translation>The settings file “%1” cannot be written; what you enter is kept in memory only.</translation>
    </message>
</context>
<context>
    <name>BeliefCaptions</name>
    <message>
        <source>Glauben an Player%1</source>
        <translation>Belief in Player%1</translation>
    </message>
    <message>
        <source>Glaube , den Player%1 noch für konvertierung braucht</source>
        <translation>Belief Player%1 still needs to convert it</translation>
    </message>
</context>
<context>
    <name>BoxChecks</name>
    <message>
        <source>Der Glaube an Player%1 ist leer; das Spiel kann die Zeile nicht lesen.</source>
        <translation>The belief in Player%1 is empty; the game cannot read the line.</translation>
    </message>
    <message>
        <source>Der Glaube an Player%1 („%2“) ist eine ganze Zahl, wo das Spiel eine Dezimalzahl erwartet; ein strengeres Lesen weist die Zeile ab. Bitte „%2.0“ schreiben.</source>
        <translation>The belief in Player%1 (“%2”) is a whole number where the game expects a decimal; a stricter reading rejects the line. Please write “%2.0”.</translation>
    </message>
    <message>
        <source>Der Glaube an Player%1 („%2“) hat ein Dezimalkomma; das Spiel liest dort zwei Zahlen. Bitte „%3“ schreiben.</source>
        <translation>The belief in Player%1 (“%2”) has a decimal comma; the game reads two numbers there. Please write “%3”.</translation>
    </message>
    <message>
        <source>Der Glaube an Player%1 („%2“) ist größer, als das Spiel lesen kann (höchstens 2147483647).</source>
        <translation>The belief in Player%1 (“%2”) is larger than the game can read (2147483647 at most).</translation>
    </message>
    <message>
        <source>Der Glaube an Player%1 („%2“) ist keine Zahl.</source>
        <translation>The belief in Player%1 (“%2”) is not a number.</translation>
    </message>
    <message>
        <source>Der %1. Zauber („%2“) ist kein Zauber der Liste; das Skript nennt dort keinen Zauber.</source>
        <translation>Spell %1 (“%2”) is not one from the list; the script names no spell there.</translation>
    </message>
    <message>
        <source>Die Kreatur „%1“ steht nicht in der Liste; das Skript nennt die Kreatur %2, die das Spiel nicht kennt.</source>
        <translation>The creature “%1” is not in the list; the script names creature %2, which the game does not know.</translation>
    </message>
    <message>
        <source>das es nicht gibt</source>
        <translation>which does not exist</translation>
    </message>
    <message>
        <source>das gelöscht ist</source>
        <translation>which has been deleted</translation>
    </message>
    <message>
        <source>„%1“ nennt das Dorfzentrum „%2“, %3.</source>
        <translation>“%1” names the village centre “%2”, %3.</translation>
    </message>
    <message>
        <source>„%1“ nennt das Dorfzentrum „%2“, %3; die Anweisung des Dorfbewohners nennt keine Stadt, er gehört nur zu seiner Hütte.</source>
        <translation>“%1” names the village centre “%2”, %3; the villager&apos;s statement names no town, as a villager belongs only to their hut.</translation>
    </message>
    <message>
        <source>Die Hütte „%1“ gibt es nicht.</source>
        <translation>There is no hut “%1”.</translation>
    </message>
    <message>
        <source>Die Hütte „%1“ ist gelöscht.</source>
        <translation>The hut “%1” has been deleted.</translation>
    </message>
</context>
<context>
    <name>BoxTips</name>
    <message>
        <source>Das Dorf, zu dem das Gebäude gehört: Im Skript steht es mit der Nummer und dem Stamm dieses Dorfes. Ein Eintrag aus der Liste.</source>
        <translation>The village the building belongs to: the script gives it that village&apos;s number and tribe. Choose an entry from the list.</translation>
    </message>
    <message>
        <source>Die Kreatur, die der Computerspieler dieser Zitadelle zu Beginn des Spieles bekommt.</source>
        <translation>The creature the computer player of this citadel gets at the start of the game.</translation>
    </message>
    <message>
        <source>Holz, das zu Beginn des Spieles hier bereitliegt, in Holzeinheiten des Spieles.</source>
        <translation>Wood stored here at the start of the game, in the game&apos;s units of wood.</translation>
    </message>
    <message>
        <source>Nahrung, die zu Beginn des Spieles hier bereitliegt, in Nahrungseinheiten des Spieles.</source>
        <translation>Food stored here at the start of the game, in the game&apos;s units of food.</translation>
    </message>
    <message>
        <source>Gerüste, die zu Beginn des Spieles hier bereitstehen, als Anzahl.</source>
        <translation>The number of scaffolds ready here at the start of the game.</translation>
    </message>
    <message>
        <source>Der Spieler, dem das Dorf zu Beginn des Spieles gehört; „keiner“: Es gehört niemandem und muss erst bekehrt werden.</source>
        <translation>The player who owns the village at the start of the game; “keiner”: it belongs to nobody and has to be converted first.</translation>
    </message>
    <message>
        <source>Der Stamm des Dorfes: Er bestimmt, wie das Dorf und seine Bewohner im Spiel aussehen.</source>
        <translation>The village&apos;s tribe: it decides how the village and its people look in the game.</translation>
    </message>
    <message>
        <source>Ein Zauber, den das Dorf im Spiel anbietet; „keiner“: Dieser Platz bleibt leer.</source>
        <translation>A spell the village offers in the game; “keiner”: this slot stays empty.</translation>
    </message>
    <message>
        <source>Der Stamm des Dorfbewohners: Mit dem Beruf bestimmt er, wer er im Spiel ist.</source>
        <translation>The villager&apos;s tribe: together with the profession it decides who the villager is in the game.</translation>
    </message>
    <message>
        <source>Die Arbeit des Dorfbewohners im Spiel.</source>
        <translation>The villager&apos;s job in the game.</translation>
    </message>
    <message>
        <source>Das Alter des Dorfbewohners zu Beginn des Spieles, in Jahren von 0 bis 100.</source>
        <translation>The villager&apos;s age at the start of the game, in years from 0 to 100.</translation>
    </message>
    <message>
        <source>Das Dorf des Dorfbewohners. Es wird mit ihm gespeichert, steht aber nicht im Skript.</source>
        <translation>The villager&apos;s village. It is saved with the villager but does not appear in the script.</translation>
    </message>
    <message>
        <source>Die Hütte, in der der Dorfbewohner wohnt: Das Skript nennt ihre Position. Ein Eintrag aus der Liste.</source>
        <translation>The hut the villager lives in: the script gives its position. Choose an entry from the list.</translation>
    </message>
    <message>
        <source>Der Zauber, den der Wunderspender ausgibt. Gilt für jeden Wunderspender, bis er hier geändert wird.</source>
        <translation>The spell the wonder dispenser hands out. It applies to every wonder dispenser until you change it here.</translation>
    </message>
    <message>
        <source>Welcher Baum oder Fels im Spiel steht; das Skript nennt die Nummer der Art.</source>
        <translation>Which tree or rock stands in the game; the script gives the number of its kind.</translation>
    </message>
    <message>
        <source>Die Größe im Spiel, in Prozent der gewöhnlichen Größe, von 10 bis 500.</source>
        <translation>The size in the game, as a percentage of the usual size, from 10 to 500.</translation>
    </message>
    <message>
        <source>Die Drehung um die senkrechte Achse, in Grad; jede Zahl wird auf eine Umdrehung gebracht.</source>
        <translation>The rotation about the vertical axis, in degrees; any number is brought within one full turn.</translation>
    </message>
    <message>
        <source>Zeit, bis der Wunderspender wieder einen Zauber ausgibt, in der Zeiteinheit des Spieles (Voreinstellung 600). Die Zahl geht unverändert ins Skript.</source>
        <translation>Time until the wonder dispenser hands out a spell again, in the game&apos;s time units (600 by default). The number goes into the script unchanged.</translation>
    </message>
    <message>
        <source>Der Name der Karte: Das Spiel zeigt ihn zu Beginn, und er nennt die Skriptdatei (Name.txt im Ordner, aus dem der Editor gestartet wurde).</source>
        <translation>The map&apos;s name: the game shows it at the start, and it names the script file (Name.txt in the folder the editor was started from).</translation>
    </message>
    <message>
        <source>Die Nachricht, die das Spiel zu Beginn unter dem Namen der Karte zeigt.</source>
        <translation>The message the game shows below the map&apos;s name at the start.</translation>
    </message>
    <message>
        <source>Glaube in Glaubenspunkten: Gehört das Dorf Player%1, der Glaube des Dorfes an ihn, sonst der Glaube, den Player%1 noch braucht, um das Dorf zu bekehren.</source>
        <translation>Belief in belief points: if the village belongs to Player%1, the village&apos;s belief in them; otherwise the belief Player%1 still needs to convert the village.</translation>
    </message>
    <message>
        <source>Die Chance, im Spiel einen Einwegzauber „%1“ zu finden, in Prozent.</source>
        <translation>The chance of finding a one-shot spell “%1” in the game, in percent.</translation>
    </message>
</context>
<context>
    <name>CitadelEditor</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Welche Kreatur für Spieler</source>
        <translation>Which creature for player</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>Im Feld „Welchem Dorfzentrum zugehörig?“ steht nach „Dorfzentrum“ keine Nummer. Bitte ein Dorfzentrum aus der Liste wählen.</source>
        <translation>The box “Which village centre does it belong to?” has no number after “Dorfzentrum”. Please choose a village centre from the list.</translation>
    </message>
    <message>
        <source>„%1“ ist kein gesetztes Dorfzentrum. Bitte im Feld „Welchem Dorfzentrum zugehörig?“ ein Dorfzentrum aus der Liste wählen.</source>
        <translation>“%1” is not a village centre on the map. Please choose one from the list in the box “Which village centre does it belong to?”.</translation>
    </message>
    <message>
        <source>„%1“ hat noch keinen Stamm, den das Spiel kennt. Bitte zuerst im Dorfzentrum einen Stamm wählen und mit OK bestätigen.</source>
        <translation>“%1” has no tribe the game knows yet. Please choose a tribe in the village centre first and confirm it with OK.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Der Text im Feld „%1“ %2. Es wurde nichts gespeichert.</source>
        <translation>The text in the box “%1” %2. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>CreditsWindow</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tolmarix – der Karteneditor für Mehrspielerkarten</source>
        <translation>Tolmarix – the editor for multiplayer maps</translation>
    </message>
    <message>
        <source>Geschrieben vom Tolmarix-Team. Vielen Dank an alle, die Karten gebaut, getestet und Fehler gemeldet haben!</source>
        <translation>Written by the Tolmarix team. Many thanks to everyone who built maps, tested and reported bugs!</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later). Tolmarix ist freie Software und wird ohne jede Gewährleistung weitergegeben; die Bedingungen stehen hier:</source>
        <translation>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). Tolmarix is free software and comes with no warranty of any kind; the terms are here:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Fragen, Wünsche und Fehlerberichte sind jederzeit willkommen – schreiben Sie uns!</source>
        <translation>Questions, wishes and bug reports are always welcome – do write to us!</translation>
    </message>
</context>
<context>
    <name>EditorDispatch</name>
    <message>
        <source>!!!!ACHTUNG!!!!</source>
        <translation>!!!!ATTENTION!!!!</translation>
    </message>
    <message>
        <source>DIESE FUNKTION IST NOCH NICHT IN DER AKTUELLEN VERSION ENTHALTEN!!</source>
        <translation>THIS FEATURE IS NOT AVAILABLE IN THE CURRENT VERSION YET!!</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE!!!!!!!!!!</source>
        <translation>ATTENTION!!! NO MORE THAN 2 VILLAGERS PER HUT!!!!!!!!!!</translation>
    </message>
    <message>
        <source>ACHTUNG!!! MAXIMAL 5 BEWOHNER PRO HÜTTE!!!!!!!!!!</source>
        <translation>ATTENTION!!! NO MORE THAN 5 VILLAGERS PER HUT!!!!!!!!!!</translation>
    </message>
    <message>
        <source>Eigenschaften Hütte</source>
        <translation>Hut properties</translation>
    </message>
    <message>
        <source>Eigenschaften der Großen Hütte</source>
        <translation>Big hut properties</translation>
    </message>
    <message>
        <source>Eigenschaften des Friedhofes</source>
        <translation>Graveyard properties</translation>
    </message>
    <message>
        <source>Eigenschaften des Feldes</source>
        <translation>Field properties</translation>
    </message>
    <message>
        <source>Eigenschaften des Weltwunders</source>
        <translation>World wonder properties</translation>
    </message>
    <message>
        <source>Eigenschaften des Kindergartens</source>
        <translation>Creche properties</translation>
    </message>
    <message>
        <source>Welche Kreatur für Spieler %1???</source>
        <translation>Which creature for player %1???</translation>
    </message>
    <message>
        <source>Eigenschaften des Baumes</source>
        <translation>Tree properties</translation>
    </message>
    <message>
        <source>Eigenschaften des Steines</source>
        <translation>Rock properties</translation>
    </message>
    <message>
        <source>Im Feld „%1“ steht keine Zahl. Bitte eine Zahl eintragen, zum Beispiel %2.</source>
        <translation>The box “%1” does not hold a number. Please enter a number, for example %2.</translation>
    </message>
    <message>
        <source>Im Feld „Art“ steht keine Art aus der Liste. Bitte eine Art aus der Liste wählen.</source>
        <translation>The box “Kind” does not hold a kind from the list. Please choose a kind from the list.</translation>
    </message>
    <message>
        <source>Größe in Prozent</source>
        <translation>Size in percent</translation>
    </message>
    <message>
        <source>Die Größe muss zwischen %1 und %2 Prozent liegen. Bitte im Feld „Größe in Prozent“ eine Zahl von %1 bis %2 eintragen, zum Beispiel 100.</source>
        <translation>The size must be between %1 and %2 percent. Please enter a number from %1 to %2 in the box “Size in percent”, for example 100.</translation>
    </message>
    <message>
        <source>Drehung in Grad</source>
        <translation>Rotation in degrees</translation>
    </message>
    <message>
        <source>Eigenschaften des Lagers</source>
        <translation>Storage pit properties</translation>
    </message>
    <message>
        <source>Nahrung</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Eigenschaften der Werkstätte</source>
        <translation>Workshop properties</translation>
    </message>
    <message>
        <source>Gerüste</source>
        <translation>Scaffolds</translation>
    </message>
    <message>
        <source>Im Feld „%1“ steht keine Zahl. Bitte eine Menge eintragen, zum Beispiel 0.</source>
        <translation>The box “%1” does not hold a number. Please enter an amount, for example 0.</translation>
    </message>
    <message>
        <source>Holz</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Im Feld „Welcher Hütte zugehörig?“ ist keine Hütte gewählt. Bitte eine Hütte aus der Liste wählen.</source>
        <translation>No hut is chosen in the box “Which hut does the villager belong to?”. Please choose a hut from the list.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gesetzte Hütte. Bitte im Feld „Welcher Hütte zugehörig?“ eine Hütte aus der Liste wählen.</source>
        <translation>“%1” is not a hut on the map. Please choose one from the list in the box “Which hut does the villager belong to?”.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>„%1“ ist gelöscht; seine Eigenschaften lassen sich nicht ändern. „Rückgängig“ oder „Verschieben“ im kleinen Fenster bringt es zurück auf die Karte.</source>
        <translation>“%1” has been deleted, so its properties cannot be changed. “Undo”, or “Move” in the small window, brings it back onto the map.</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</source>
        <translation>It is not an ordinary file but a device, a pipe or a socket.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation>The file does not exist (any more).</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht lesen (%1).</source>
        <translation>It could not be read (%1).</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Ein Dateiname kann das Nullzeichen (U+0000) nicht enthalten.</source>
        <translation>A file name cannot contain the null character (U+0000).</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang: %1 Bytes, hier sind höchstens %2 möglich. Bitte einen kürzeren Kartennamen wählen.</source>
        <translation>The file name is too long: %1 bytes, where %2 at most are possible. Please choose a shorter map name.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht anlegen (%1).</source>
        <translation>It could not be created (%1).</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht schreiben (%1).</source>
        <translation>It could not be written (%1).</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht unter diesem Namen ablegen (%1).</source>
        <translation>It could not be stored under that name (%1).</translation>
    </message>
</context>
<context>
    <name>FormBoxes</name>
    <message>
        <source>verschiedene Werte</source>
        <translation>different values</translation>
    </message>
</context>
<context>
    <name>GameLineReader</name>
    <message>
        <source>ein „-“ ohne Zahl dahinter</source>
        <translation>a “-” with no number after it</translation>
    </message>
    <message>
        <source>ein Punkt ohne Ziffern („%1“)</source>
        <translation>a point without digits (“%1”)</translation>
    </message>
    <message>
        <source>die ganze Zahl %1, größer als 2147483647, die das Spiel nicht lesen kann</source>
        <translation>the whole number %1, larger than 2147483647, which the game cannot read</translation>
    </message>
    <message>
        <source>ein Text ohne schließendes Anführungszeichen</source>
        <translation>a text without a closing quotation mark</translation>
    </message>
    <message>
        <source>ein einzelnes „/“</source>
        <translation>a lone “/”</translation>
    </message>
    <message>
        <source>eine Zahl, die mit einem Punkt beginnt (bitte eine 0 davor schreiben)</source>
        <translation>a number starting with a point (please write a 0 before it)</translation>
    </message>
    <message>
        <source>das Zeichen „%1“ außerhalb eines Textes</source>
        <translation>the character “%1” outside a text</translation>
    </message>
    <message>
        <source>ein Steuerzeichen außerhalb eines Textes</source>
        <translation>a control character outside a text</translation>
    </message>
    <message>
        <source>das Zeichen „%1“, das das Spiel dort nicht kennt</source>
        <translation>the character “%1”, which the game does not accept there</translation>
    </message>
    <message>
        <source>die Zeile endet vor „)“</source>
        <translation>the line ends before “)”</translation>
    </message>
    <message>
        <source>ein leeres Argument</source>
        <translation>an empty argument</translation>
    </message>
    <message>
        <source>„%1“ an der Stelle eines Arguments</source>
        <translation>“%1” where an argument should be</translation>
    </message>
    <message>
        <source>ein Text enthält ein doppeltes Anführungszeichen</source>
        <translation>a text contains a double quotation mark</translation>
    </message>
    <message>
        <source>nach dem Argument „%1“ steht „%2“ statt „,“ oder „)“</source>
        <translation>the argument “%1” is followed by “%2” instead of “,” or “)”</translation>
    </message>
</context>
<context>
    <name>GroundReader</name>
    <message>
        <source>Sie ist zu kurz: %1 Bytes, schon ihr Kopf braucht %2.</source>
        <translation>It is too short: %1 bytes, while its header alone needs %2.</translation>
    </message>
    <message>
        <source>ein Block</source>
        <translation>a block</translation>
    </message>
    <message>
        <source>ein Material</source>
        <translation>a material</translation>
    </message>
    <message>
        <source>eine Landart</source>
        <translation>a land type</translation>
    </message>
    <message>
        <source>Die Größen in ihrem Kopf passen nicht: Dort hat %1 %2 statt %3 Bytes.</source>
        <translation>The sizes in its header do not fit: there %1 has %2 bytes instead of %3.</translation>
    </message>
    <message>
        <source>Ihre Blockzahl ist 0, obwohl sie den leeren Block 0 mitzählt.</source>
        <translation>Its block count is 0, although it counts the empty block 0.</translation>
    </message>
    <message>
        <source>Sie nennt %1 Blöcke, mehr als die %2, die ihre Blocktabelle erreichen kann.</source>
        <translation>It names %1 blocks, more than the %2 its block table can reach.</translation>
    </message>
    <message>
        <source>Ihre Blocktabelle zeigt an der Stelle %1, %2 auf den Block %3, den es nicht gibt: Sie hat nur %4 Blöcke.</source>
        <translation>Its block table points at %1, %2 to block %3, which does not exist: it has only %4 blocks.</translation>
    </message>
    <message>
        <source>Sie ist zu kurz: %1 reichen bis Byte %2, die Datei hat nur %3 Bytes.</source>
        <translation>It is too short: %1 reach up to byte %2, but the file has only %3 bytes.</translation>
    </message>
    <message>
        <source>die Kleintextur %1</source>
        <translation>small texture %1</translation>
    </message>
    <message>
        <source>Die Kleintextur %1 gibt ihre Größe mit %2 Bytes an; es sind immer mindestens 4.</source>
        <translation>Small texture %1 gives its size as %2 bytes; it is always at least 4.</translation>
    </message>
    <message>
        <source>die Blöcke</source>
        <translation>the blocks</translation>
    </message>
    <message>
        <source>die Landarten</source>
        <translation>the land types</translation>
    </message>
    <message>
        <source>die Materialien</source>
        <translation>the materials</translation>
    </message>
    <message>
        <source>das Rausch- und das Reliefbild</source>
        <translation>the noise and relief pictures</translation>
    </message>
    <message>
        <source>Ihr Block %1 nennt die Landart %2, es gibt aber nur %3.</source>
        <translation>Its block %1 names land type %2, but there are only %3.</translation>
    </message>
    <message>
        <source>Ihre Landart %1 nennt bei der Höhe %2 das Material %3, es gibt aber nur %4.</source>
        <translation>Its land type %1 names material %3 at height %2, but there are only %4.</translation>
    </message>
</context>
<context>
    <name>GroundText</name>
    <message>
        <source>Meer</source>
        <translation>Sea</translation>
    </message>
    <message>
        <source>Höhe %1</source>
        <translation>Height %1</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <source>Sie bleibt unverändert und steht im Skript nach den Anweisungen von Tolmarix.</source>
        <translation>It stays unchanged and comes after the statements of Tolmarix in the script.</translation>
    </message>
    <message>
        <source>Zeile %1 lässt sich nicht lesen: %2. %3</source>
        <translation>Line %1 cannot be read: %2. %3</translation>
    </message>
    <message>
        <source>Zeile %1 („%2“): %3 %4</source>
        <translation>Line %1 (“%2”): %3 %4</translation>
    </message>
</context>
<context>
    <name>ImportedMap</name>
    <message>
        <source>„%1“ steht nicht im Skript; es ist als gelöschtes Objekt angelegt, damit „%2“ seine Nummer behält.</source>
        <translation>“%1” is not in the script; it has been added as a deleted object so that “%2” keeps its number.</translation>
    </message>
</context>
<context>
    <name>LandscapeLoading</name>
    <message>
        <source>Sie ist größer als %1 MB; so groß ist keine Landschaft.</source>
        <translation>It is larger than %1 MB; no landscape is that large.</translation>
    </message>
    <message>
        <source>Die Landschaftsdatei „%1“ lässt sich nicht zeigen: %2 Die Karte zeigt stattdessen das Beispielbild.</source>
        <translation>The landscape file “%1” cannot be shown: %2 The map shows the sample picture instead.</translation>
    </message>
</context>
<context>
    <name>LandscapeWindow</name>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Landschaft:</source>
        <translation>Landscape:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LayersWindow</name>
    <message>
        <source>Ebenen</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>locked</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Sie streuen nun Bäume oder Steine</source>
        <translation>You are now strewing trees or rocks</translation>
    </message>
    <message>
        <source>Sie setzen nun einen %1</source>
        <translation>You are now placing: %1</translation>
    </message>
    <message>
        <source>Zuerst eine Zitadelle setzen: Vorher streut der Pinsel nichts.</source>
        <translation>Place a citadel first: until then the brush strews nothing.</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Skript importieren…</source>
        <translation>Import Script…</translation>
    </message>
    <message>
        <source>Spielordner…</source>
        <translation>Game Folder…</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent Maps</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Ganze Karte</source>
        <translation>Whole Map</translation>
    </message>
    <message>
        <source>Höhenlinien</source>
        <translation>Contour Lines</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Ebenen…</source>
        <translation>Layers…</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>Mapoptionen</source>
        <translation>Map Options</translation>
    </message>
    <message>
        <source>Karte prüfen</source>
        <translation>Check Map</translation>
    </message>
    <message>
        <source>Landschaft…</source>
        <translation>Landscape…</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>HILFE</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Bitte schau in die Readme Datei. Die Hilfedatei ist in dieser Version noch nicht enthalten</source>
        <translation>Please have a look at the README file. This version does not include a help file yet</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Es ist nichts ausgewählt; es wurde nichts kopiert.</source>
        <translation>Nothing is selected; nothing was copied.</translation>
    </message>
    <message>
        <source>Es ist nichts ausgewählt; es wurde nichts ausgeschnitten.</source>
        <translation>Nothing is selected; nothing was cut.</translation>
    </message>
    <message>
        <source>Die Karte ist voll: Sie kann höchstens %1 Objekte aufnehmen. Es wurde nichts eingefügt.</source>
        <translation>The map is full: it holds at most %1 objects. Nothing was pasted.</translation>
    </message>
    <message>
        <source>Die Karte ist voll: Sie kann höchstens %1 Objekte aufnehmen. Das Objekt wurde nicht gesetzt.</source>
        <translation>The map is full: it holds at most %1 objects. The object was not placed.</translation>
    </message>
</context>
<context>
    <name>MapCheck</name>
    <message>
        <source>Die Landschaft „%1“ kennt das Spiel nicht: Das Skript lädt keine Landschaft. Gültig sind „FourGods“, „ThreeGods“ und „TwoGods“.</source>
        <translation>The game does not know the landscape “%1”: the script loads no landscape. Valid are “FourGods”, “ThreeGods” and “TwoGods”.</translation>
    </message>
    <message>
        <source>Die Chancen der Einweg-Zauber in den Kartenoptionen schreibt keine Anweisung ins Skript: Das Spiel nimmt seine eigenen.</source>
        <translation>No statement writes the chances of one-shot spells from the map options into the script: the game uses its own.</translation>
    </message>
    <message>
        <source>Die aus dem Skript übernommene %1 enthält %2.</source>
        <translation>The %1 taken over from the script contains %2.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ enthält %2.</source>
        <translation>The entry “%1” contains %2.</translation>
    </message>
    <message>
        <source>Die Anweisung eines Wunderspenders wird nicht ins Skript geschrieben.</source>
        <translation>A wonder dispenser&apos;s statement is not written into the script.</translation>
    </message>
    <message>
        <source>Das Objekt liegt außerhalb der Landschaft (Bildpunkt %1, %2).</source>
        <translation>The object lies outside the landscape (pixel %1, %2).</translation>
    </message>
    <message>
        <source>%1 steht im Wasser.</source>
        <translation>%1 stands in the water.</translation>
    </message>
    <message>
        <source>Die Karte hat %1 Zitadelle; eine Mehrspielerkarte braucht mindestens zwei.</source>
        <translation>The map has %1 citadel; a multiplayer map needs at least two.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>no</translation>
    </message>
    <message>
        <source>nur eine</source>
        <translation>only one</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zeile %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>Das Dorfzentrum wurde nie bestätigt: Das Skript enthält dafür fünf leere Zeilen.</source>
        <translation>The village centre was never confirmed: the script holds five empty lines for it.</translation>
    </message>
    <message>
        <source>Das Objekt wurde nie bestätigt: Das Skript enthält dafür keine Zeile.</source>
        <translation>The object was never confirmed: the script holds no line for it.</translation>
    </message>
    <message numerus="yes">
        <source>%n Fehler, 1 Warnung</source>
        <translation>
            <numerusform>%n error, 1 warning</numerusform>
            <numerusform>%n errors, 1 warning</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fehler, %1 Warnungen</source>
        <translation>
            <numerusform>%n error, %1 warnings</numerusform>
            <numerusform>%n errors, %1 warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapCheckPane</name>
    <message>
        <source>Kartenprüfung</source>
        <translation>Map Check</translation>
    </message>
</context>
<context>
    <name>MapChoiceWindow</name>
    <message>
        <source>Kartenwahl</source>
        <translation>Choose Map</translation>
    </message>
    <message>
        <source>Karte:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spielordner:</source>
        <translation>Game folder:</translation>
    </message>
</context>
<context>
    <name>MapDocument</name>
    <message>
        <source>%1 Objekten</source>
        <translation>%1 objects</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>Das Feld „%1“ fehlt oder ist %2.</source>
        <translation>The field “%1” is missing or is %2.</translation>
    </message>
    <message>
        <source>kein Text</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>keine Zahl im Bereich der Karte</source>
        <translation>not a number within the map</translation>
    </message>
    <message>
        <source>kein Wahrheitswert (true oder false)</source>
        <translation>not a truth value (true or false)</translation>
    </message>
    <message>
        <source>kein Objekt in geschweiften Klammern</source>
        <translation>not an object in curly braces</translation>
    </message>
    <message>
        <source>keine Liste in eckigen Klammern</source>
        <translation>not a list in square brackets</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei enthält Binärdaten und ist keine Tolmarix-Karte.</source>
        <translation>The file contains binary data and is not a Tolmarix map.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in den Daten; sie ist wohl unvollständig (abgebrochen beim Schreiben oder Kopieren).</source>
        <translation>The file ends in the middle of its data; it is probably incomplete (interrupted while being written or copied).</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige JSON-Datei (Fehler bei Byte %1: %2).</source>
        <translation>The file is not valid JSON (error at byte %1: %2).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Tolmarix-Karte (ihr fehlt die Angabe „format“: „%1“).</source>
        <translation>The file is not a Tolmarix map (it lacks “format”: “%1”).</translation>
    </message>
    <message>
        <source>Die Versionsangabe „version“ der Karte fehlt oder ist keine ganze Zahl ab 1.</source>
        <translation>The map&apos;s “version” is missing or is not a whole number from 1 up.</translation>
    </message>
    <message>
        <source>Die Karte wurde von einer neueren Version von Tolmarix geschrieben (Dateiformat %1); diese Version kennt nur das Dateiformat %2. Bitte Tolmarix aktualisieren.</source>
        <translation>The map was written by a newer version of Tolmarix (file format %1); this version only knows file format %2. Please update Tolmarix.</translation>
    </message>
    <message>
        <source>keine ganze Zahl von 0 bis %1</source>
        <translation>not a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>„counters“ nennt die unbekannte Objektart „%1“.</source>
        <translation>“counters” names the unknown object type “%1”.</translation>
    </message>
    <message>
        <source>Das Objekt an Stelle %1 heißt „%2“; an dieser Stelle muss es „%3“ heißen.</source>
        <translation>The object at position %1 is called “%2”; at that position it must be called “%3”.</translation>
    </message>
    <message>
        <source>Das Objekt an Stelle %1 heißt „%2“; das ist keine Objektart mit Nummer.</source>
        <translation>The object at position %1 is called “%2”; that is not an object type with a number.</translation>
    </message>
    <message>
        <source>Die Karte hat %1 Objekte; eine Karte hält höchstens %2.</source>
        <translation>The map has %1 objects; a map holds at most %2.</translation>
    </message>
    <message>
        <source>Der Zähler „%1“ steht auf %2, die Karte hat aber %3 Objekte dieser Art.</source>
        <translation>The counter “%1” stands at %2, but the map has %3 objects of that type.</translation>
    </message>
    <message>
        <source>Die Karte „%1“ wurde nicht geöffnet. %2</source>
        <translation>The map “%1” was not opened. %2</translation>
    </message>
    <message>
        <source>Mit %1 ist die Datei viel zu groß für eine Karte (höchstens %2); sie ist wohl keine Tolmarix-Karte.</source>
        <translation>At %1 the file is far too large for a map (%2 at most); it is probably not a Tolmarix map.</translation>
    </message>
    <message>
        <source>Die Karte „%1“ wurde nicht gespeichert. %2 Eine frühere Datei dieses Namens bleibt unverändert.</source>
        <translation>The map “%1” was not saved. %2 An earlier file of that name stays as it was.</translation>
    </message>
</context>
<context>
    <name>MapFiles</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Karte „%1“ hat ungespeicherte Änderungen. Sollen sie gespeichert werden?</source>
        <translation>The map “%1” has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei „%1“ lässt sich nicht lesen; sie bleibt, wo sie ist.</source>
        <translation>The recovery file “%1” cannot be read; it stays where it is.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Tolmarix wurde beendet, ohne dass die Änderungen an der Karte „%1“ gespeichert wurden. Ihr Stand vom %2 ist erhalten. Soll er wiederhergestellt werden?</source>
        <translation>Tolmarix ended without saving the changes to the map “%1”. Its state of %2 has been kept. Do you want to restore it?</translation>
    </message>
    <message>
        <source>Diese zuletzt geöffneten Karten gibt es nicht mehr; sie wurden aus der Liste genommen: %1.</source>
        <translation>These recently opened maps no longer exist and have been removed from the list: %1.</translation>
    </message>
</context>
<context>
    <name>MapName</name>
    <message>
        <source>Der Kartenname „%1“</source>
        <translation>The map name “%1”</translation>
    </message>
    <message>
        <source> ist ein absoluter Pfad; das Skript wird nur in den Ordner des Editors oder einen Ordner darin geschrieben. Bitte einen Namen ohne „/“ am Anfang eintragen.</source>
        <translation> is an absolute path; the script is only written into the editor&apos;s folder or a folder inside it. Please enter a name without a leading “/”.</translation>
    </message>
    <message>
        <source> führt mit „..“ aus dem Ordner des Editors hinaus; das Skript wird nur dort oder in einen Ordner darin geschrieben. Bitte einen Namen ohne „..“ eintragen.</source>
        <translation> leads out of the editor&apos;s folder with “..”; the script is only written there or into a folder inside it. Please enter a name without “..”.</translation>
    </message>
    <message>
        <source>Die Karte hat keinen Namen; das Skript hieße „%1.txt“ und wäre eine versteckte Datei. Bitte unter „Name der Karte“ einen Namen eintragen.</source>
        <translation>The map has no name; the script would be called “%1.txt” and be a hidden file. Please enter a name under “Map name”.</translation>
    </message>
    <message>
        <source> endet mit einem Ordner, nicht mit einem Dateinamen. Bitte nach dem letzten „/“ einen Namen eintragen.</source>
        <translation> ends with a folder, not a file name. Please enter a name after the last “/”.</translation>
    </message>
    <message>
        <source> besteht nur aus Punkten; das Skript hieße „%1.txt“ und wäre eine versteckte Datei. Bitte unter „Name der Karte“ einen Namen eintragen.</source>
        <translation> consists of points only; the script would be called “%1.txt” and be a hidden file. Please enter a name under “Map name”.</translation>
    </message>
    <message>
        <source>Den Namen „%1.txt“ hält Windows für ein Gerät frei: Das Spiel kann dieses Skript dort nicht öffnen. Bitte einen anderen Kartennamen wählen.</source>
        <translation>Windows reserves the name “%1.txt” for a device: the game cannot open this script there. Please choose another map name.</translation>
    </message>
</context>
<context>
    <name>MapOptionsWindow</name>
    <message>
        <source>Mapoptionen</source>
        <translation>Map Options</translation>
    </message>
    <message>
        <source>Name der Karte:</source>
        <translation>Map name:</translation>
    </message>
    <message>
        <source>Nachricht am Start des Spieles:</source>
        <translation>Message at the start of the game:</translation>
    </message>
    <message>
        <source>Der Ordner, in den „Erstellen“ das Skript schreibt. Leer: neben die Kartendatei, bei einer nie gespeicherten Karte in den Arbeitsordner.</source>
        <translation>The folder “Create” writes the script into. Empty: next to the map file, or into the working folder for a map never saved.</translation>
    </message>
    <message>
        <source>Wählen…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Ordner des Skripts:</source>
        <translation>Script folder:</translation>
    </message>
    <message>
        <source>Chance um einen Einwegzauber zu finden: (In Prozent)</source>
        <translation>Chance of finding a one-shot spell: (in percent)</translation>
    </message>
    <message>
        <source>Keine Anweisung des Skripts trägt diese Chancen: Das Spiel nimmt seine eigenen.</source>
        <translation>No statement of the script carries these chances: the game uses its own.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Es wurde nichts gespeichert.</source>
        <translation> Nothing was saved.</translation>
    </message>
    <message>
        <source>Im Feld „%1“ steht keine Zahl. Bitte eine Chance in Prozent eintragen; es wurde nichts gespeichert.</source>
        <translation>The box “%1” does not hold a number. Please enter a chance in percent; nothing was saved.</translation>
    </message>
</context>
<context>
    <name>MapStatusBar</name>
    <message>
        <source>Kartenprüfung zeigen</source>
        <translation>Show the map check</translation>
    </message>
    <message>
        <source>Beispielbild – für die echte Landschaft den Spielordner wählen</source>
        <translation>Sample picture – choose the game folder for the real landscape</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Tolmarix-Karten (*%1)</source>
        <translation>Tolmarix maps (*%1)</translation>
    </message>
    <message>
        <source>Karte öffnen</source>
        <translation>Open Map</translation>
    </message>
    <message>
        <source>Karte speichern unter</source>
        <translation>Save Map As</translation>
    </message>
    <message>
        <source>Skript importieren</source>
        <translation>Import Script</translation>
    </message>
    <message>
        <source>Skripte (*.txt);;Alle Dateien (*)</source>
        <translation>Scripts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ordner für das Skript wählen</source>
        <translation>Choose the Script Folder</translation>
    </message>
    <message>
        <source>Spielordner wählen</source>
        <translation>Choose the Game Folder</translation>
    </message>
</context>
<context>
    <name>MoveWindow</name>
    <message>
        <source>Verschiebefenster</source>
        <translation>Move Window</translation>
    </message>
</context>
<context>
    <name>ObjectClipboard</name>
    <message>
        <source>Die Zwischenablage enthält keine Tolmarix-Objekte; es wurde nichts eingefügt.</source>
        <translation>The clipboard holds no Tolmarix objects; nothing was pasted.</translation>
    </message>
    <message>
        <source>Die Objekte in der Zwischenablage sind beschädigt; es wurde nichts eingefügt.</source>
        <translation>The objects on the clipboard are damaged; nothing was pasted.</translation>
    </message>
</context>
<context>
    <name>ObjectKinds</name>
    <message>
        <source>Nichts</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Setzt nichts: So lässt sich auf die Karte klicken, ohne ein Objekt zu setzen.</source>
        <translation>Places nothing: lets you click on the map without placing an object.</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Gebäude und Dorfbewohner: Aufklappen und einen Typ wählen.</source>
        <translation>Buildings and villagers: expand and choose a type.</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Bäume und Steine: Aufklappen und einen Typ wählen.</source>
        <translation>Trees and rocks: expand and choose a type.</translation>
    </message>
    <message>
        <source>Streuen</source>
        <translation>Strew</translation>
    </message>
    <message>
        <source>Bäume oder Steine streuen: Mit gedrückter Maustaste über die Karte ziehen; Art, Dichte, Größe und Drehung stehen im Fenster „Streuen“.</source>
        <translation>Strew trees or rocks: drag across the map with the mouse button held down; kind, density, size and rotation are set in the “Strew” window.</translation>
    </message>
    <message>
        <source>Baum</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Ein Baum der Landschaft: Art, Größe und Drehung.</source>
        <translation>A tree of the landscape: kind, size and rotation.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Ein Stein oder Fels der Landschaft: Art, Größe und Drehung.</source>
        <translation>A stone or rock of the landscape: kind, size and rotation.</translation>
    </message>
    <message>
        <source>Zitadelle</source>
        <translation>Citadel</translation>
    </message>
    <message>
        <source>Die Zitadelle eines Spielers. Jede Karte beginnt mit ihr: Die erste gehört dem menschlichen Spieler, die zweite bis vierte je einem Computerspieler mit seiner Kreatur.</source>
        <translation>A player&apos;s citadel. Every map starts with one: the first belongs to the human player, the second to fourth each to a computer player with its creature.</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Ein Feld, das zu einem Dorfzentrum gehört: Darauf wächst das Getreide des Dorfes.</source>
        <translation>A field belonging to a village centre: the village&apos;s grain grows on it.</translation>
    </message>
    <message>
        <source>Lager</source>
        <translation>Storage pit</translation>
    </message>
    <message>
        <source>Ein Lager eines Dorfes: Es hält zu Beginn des Spieles die eingetragene Menge Holz und Nahrung bereit.</source>
        <translation>A village&apos;s storage pit: it holds the given amounts of wood and food at the start of the game.</translation>
    </message>
    <message>
        <source>Dorfzentrum</source>
        <translation>Village centre</translation>
    </message>
    <message>
        <source>Das Zentrum eines Dorfes: Besitzer, Stamm, sechs Zauber und der Glaube jedes Spielers an das Dorf.</source>
        <translation>The centre of a village: owner, tribe, six spells and each player&apos;s belief in the village.</translation>
    </message>
    <message>
        <source>Friedhof</source>
        <translation>Graveyard</translation>
    </message>
    <message>
        <source>Ein Friedhof, der zu einem Dorfzentrum gehört.</source>
        <translation>A graveyard belonging to a village centre.</translation>
    </message>
    <message>
        <source>Werkstatt</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>Eine Werkstatt eines Dorfes: Sie hält zu Beginn des Spieles die eingetragene Menge Holz und Gerüste bereit.</source>
        <translation>A village&apos;s workshop: it holds the given amounts of wood and scaffolds at the start of the game.</translation>
    </message>
    <message>
        <source>Hütte</source>
        <translation>Hut</translation>
    </message>
    <message>
        <source>Eine Hütte eines Dorfes für zwei Bewohner.</source>
        <translation>A village hut for two villagers.</translation>
    </message>
    <message>
        <source>Große Hütte</source>
        <translation>Big hut</translation>
    </message>
    <message>
        <source>Eine große Hütte eines Dorfes für fünf Bewohner.</source>
        <translation>A big village hut for five villagers.</translation>
    </message>
    <message>
        <source>Wunderspender</source>
        <translation>Wonder dispenser</translation>
    </message>
    <message>
        <source>Ein Wunderspender eines Dorfes: Er gibt einen Zauber aus und lädt sich danach wieder auf. Seine Anweisung wird noch nicht ins Skript geschrieben.</source>
        <translation>A village&apos;s wonder dispenser: it hands out a spell and then recharges. Its statement is not written into the script yet.</translation>
    </message>
    <message>
        <source>Weltwunder</source>
        <translation>World wonder</translation>
    </message>
    <message>
        <source>Das Weltwunder eines Dorfes.</source>
        <translation>A village&apos;s world wonder.</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Ein Tier. Noch nicht verfügbar: Das Objekt wird nach dem Setzen mit einem Hinweis wieder entfernt.</source>
        <translation>An animal. Not available yet: the object is removed again with a notice after it is placed.</translation>
    </message>
    <message>
        <source>Kindergarten</source>
        <translation>Creche</translation>
    </message>
    <message>
        <source>Der Kindergarten eines Dorfes.</source>
        <translation>A village&apos;s creche.</translation>
    </message>
    <message>
        <source>Dorfbewohner</source>
        <translation>Villager</translation>
    </message>
    <message>
        <source>Ein Dorfbewohner mit Stamm, Beruf und Alter, der in einer Hütte wohnt.</source>
        <translation>A villager with a tribe, a profession and an age, who lives in a hut.</translation>
    </message>
</context>
<context>
    <name>ObjectList</name>
    <message>
        <source>gelöscht</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>bestätigt</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>nie bestätigt</source>
        <translation>never confirmed</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>ObjectsPane</name>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Zeigt nur die Objekte eines Typs.</source>
        <translation>Shows only the objects of one type.</translation>
    </message>
    <message>
        <source>Alle Typen</source>
        <translation>All types</translation>
    </message>
</context>
<context>
    <name>OverviewPane</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <source>Keine Probleme gefunden.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Trotzdem erstellen</source>
        <translation>Create Anyway</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Karte hat 1 Fehler. Trotzdem erstellen?</source>
        <translation>The map has 1 error. Create the script anyway?</translation>
    </message>
    <message>
        <source>Die Karte hat %1 Fehler. Trotzdem erstellen?</source>
        <translation>The map has %1 errors. Create the script anyway?</translation>
    </message>
</context>
<context>
    <name>PropertyPane</name>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Kein Objekt gewählt.</source>
        <translation>No object selected.</translation>
    </message>
    <message>
        <source>Die gewählten Objekte sind gelöscht oder haben keine Eigenschaften.</source>
        <translation>The selected objects are deleted or have no properties.</translation>
    </message>
    <message>
        <source>„%1“ hat keine Eigenschaften.</source>
        <translation>“%1” has no properties.</translation>
    </message>
    <message>
        <source>%1 Objekte</source>
        <translation>%1 objects</translation>
    </message>
    <message>
        <source>Nur Objekte eines Typs lassen sich zusammen bearbeiten.</source>
        <translation>Only objects of one type can be edited together.</translation>
    </message>
    <message>
        <source>%1 Objekte vom Typ %2</source>
        <translation>%1 objects of type %2</translation>
    </message>
    <message>
        <source>„%1“ ist gelöscht: Es gibt nichts zu bearbeiten.</source>
        <translation>“%1” has been deleted: there is nothing to edit.</translation>
    </message>
</context>
<context>
    <name>SceneryEditor</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Art:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Größe in Prozent:</source>
        <translation>Size in percent:</translation>
    </message>
    <message>
        <source>Drehung in Grad:</source>
        <translation>Rotation in degrees:</translation>
    </message>
</context>
<context>
    <name>ScriptImport</name>
    <message>
        <source>So schreibt Tolmarix diese Anweisung nicht.</source>
        <translation>Tolmarix does not write this statement that way.</translation>
    </message>
    <message>
        <source>Die Karte ist voll: Sie hält höchstens 32767 Objekte.</source>
        <translation>The map is full: it holds at most 32767 objects.</translation>
    </message>
    <message>
        <source>Sie gehört zu keinem Dorfzentrum, das so davor steht, wie Tolmarix es schreibt.</source>
        <translation>It belongs to no village centre that comes before it the way Tolmarix writes one.</translation>
    </message>
    <message>
        <source>Zu dieser Kreatur steht keine Zitadelle im Skript, wie Tolmarix sie schreibt.</source>
        <translation>The script has no citadel for this creature the way Tolmarix writes one.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Sie enthält keine einzige Anweisung des Spieles; sie ist wohl kein Skript.</source>
        <translation>It contains not a single statement of the game; it is probably not a script.</translation>
    </message>
    <message>
        <source>1 Zeile übernommen</source>
        <translation>1 line taken over</translation>
    </message>
    <message>
        <source>%1 Zeilen übernommen</source>
        <translation>%1 lines taken over</translation>
    </message>
    <message>
        <source>Die Position „%1“ in Zeile %2 gibt es auf der Karte nicht genau; %3 steht an der nächsten, „%4,%5“.</source>
        <translation>The position “%1” in line %2 does not exist exactly on the map; %3 stands at the nearest one, “%4,%5”.</translation>
    </message>
    <message>
        <source>Das Dorfzentrum steht nicht so im Skript, wie Tolmarix es schreibt: die Stadt, danach ihre sechs Zauber und der Glaube der vier Spieler.</source>
        <translation>The village centre is not in the script the way Tolmarix writes it: the town, then its six spells and the belief of the four players.</translation>
    </message>
    <message>
        <source>Ein Dorfzentrum dieser Stadt steht schon weiter oben.</source>
        <translation>A village centre of this town comes earlier in the script.</translation>
    </message>
    <message>
        <source>Zu dieser Zitadelle steht keine Kreatur davor, wie Tolmarix sie schreibt.</source>
        <translation>No creature comes before this citadel the way Tolmarix writes one.</translation>
    </message>
    <message>
        <source>Die Hütte von „%1“ aus Zeile %2 steht nicht im Skript; „%3“ ist ohne Eigenschaften an ihrer Stelle gesetzt.</source>
        <translation>The hut of “%1” from line %2 is not in the script; “%3” has been placed there without properties.</translation>
    </message>
    <message>
        <source>die Hütte von „%1“</source>
        <translation>the hut of “%1”</translation>
    </message>
    <message>
        <source>Die Landschaft ist schon weiter oben geladen.</source>
        <translation>The landscape is already loaded earlier in the script.</translation>
    </message>
    <message>
        <source>Diese Landschaft bietet die Kartenwahl nicht an.</source>
        <translation>The map choice does not offer this landscape.</translation>
    </message>
    <message>
        <source>Diese Anweisung steht schon weiter oben.</source>
        <translation>This statement comes earlier in the script.</translation>
    </message>
    <message>
        <source>Das Skript „%1“ wurde nicht importiert. %2 Die Karte, die offen ist, bleibt unverändert.</source>
        <translation>The script “%1” was not imported. %2 The open map stays as it was.</translation>
    </message>
</context>
<context>
    <name>ScriptLineRule</name>
    <message>
        <source>eine ganze Zahl</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>eine Dezimalzahl</source>
        <translation>a decimal number</translation>
    </message>
    <message>
        <source>eine Position</source>
        <translation>a position</translation>
    </message>
    <message>
        <source>ein Text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>Die übernommene Zeile %1 des Skripts</source>
        <translation>Line %1 taken over from the script</translation>
    </message>
    <message>
        <source>Der Kartenname (Zeile %1 des Skripts)</source>
        <translation>The map name (line %1 of the script)</translation>
    </message>
    <message>
        <source>Die Startnachricht (Zeile %1 des Skripts)</source>
        <translation>The start message (line %1 of the script)</translation>
    </message>
    <message>
        <source>Zeile %1 des Skripts</source>
        <translation>Line %1 of the script</translation>
    </message>
    <message>
        <source>%1 kann das Spiel nicht lesen: %2.</source>
        <translation>%1 cannot be read by the game: %2.</translation>
    </message>
    <message>
        <source>%1 enthält in einem Text %2; das Spiel liest die Zeile womöglich nicht so, wie sie gemeint ist.</source>
        <translation>%1 contains %2 inside a text; the game may not read the line as intended.</translation>
    </message>
    <message>
        <source>%1 enthält nach der ersten Anweisung eine zweite („%2“), deren Namen das Spiel überliest. Bitte jede Anweisung in eine eigene Zeile schreiben.</source>
        <translation>%1 holds a second statement (“%2”) after the first, and the game skips its name. Please put each statement on a line of its own.</translation>
    </message>
    <message>
        <source>%1 kann das Spiel nicht lesen: Die Anweisung „%2“ kennt es nicht.</source>
        <translation>%1 cannot be read by the game: it does not know the statement “%2”.</translation>
    </message>
    <message>
        <source>%1 kann das Spiel nicht lesen: „%2“ verlangt %3 Argumente, die Zeile hat %4.%5</source>
        <translation>%1 cannot be read by the game: “%2” takes %3 arguments, the line has %4.%5</translation>
    </message>
    <message>
        <source> Steht dort eine Zahl mit Dezimalkomma? Bitte einen Punkt schreiben.</source>
        <translation> Is there a number with a decimal comma? Please write a point instead.</translation>
    </message>
    <message>
        <source>%1: Der Glaube %2 ist eine ganze Zahl, wo das Spiel eine Dezimalzahl erwartet; ein strengeres Lesen weist die Zeile ab. Bitte „%2.0“ schreiben.</source>
        <translation>%1: the belief %2 is a whole number where the game expects a decimal; a stricter reading rejects the line. Please write “%2.0”.</translation>
    </message>
    <message>
        <source>%1 kann das Spiel nicht lesen: Der Text „%2“ besteht aus zwei Zahlen mit einem Komma und wird als Position gelesen; dort muss ein Text stehen.</source>
        <translation>%1 cannot be read by the game: the text “%2” consists of two numbers with a comma and is read as a position; a text belongs there.</translation>
    </message>
    <message>
        <source>%1 kann das Spiel nicht lesen: Das %2. Argument von „%3“ („%4“) ist %5, dort verlangt das Spiel %6.</source>
        <translation>%1 cannot be read by the game: argument %2 of “%3” (“%4”) is %5, where the game expects %6.</translation>
    </message>
    <message>
        <source>%1 nennt das Volk „%2“, das das Spiel nicht kennt; die Stadt hat so kein Volk. Bitte im Dorfzentrum ein Volk der Liste wählen.</source>
        <translation>%1 names the tribe “%2”, which the game does not know, so the town has no tribe. Please choose a tribe from the list in the village centre.</translation>
    </message>
    <message>
        <source>%1 nennt den Typ „%2“, den es im Spiel nicht gibt: Das Volk davor fehlt oder ist unbekannt. Bitte das Dorfzentrum mit einem Volk der Liste bestätigen.</source>
        <translation>%1 names the type “%2”, which does not exist in the game: the tribe before it is missing or unknown. Please confirm the village centre with a tribe from the list.</translation>
    </message>
    <message>
        <source>%1 nennt die Stadt %2, die das Skript nicht vorher erstellt: Ihr Dorfzentrum wurde nie bestätigt. Bitte bestätigen Sie zuerst das Dorfzentrum.</source>
        <translation>%1 names town %2, which the script does not create before it: its village centre was never confirmed. Please confirm the village centre first.</translation>
    </message>
    <message>
        <source>%1: Den Spieler „%2“ in Kleinbuchstaben kennt ein strengeres Lesen des Spiels nicht. Bitte „%3“ schreiben.</source>
        <translation>%1: a stricter reading of the game does not know the player “%2” in lower case. Please write “%3”.</translation>
    </message>
    <message>
        <source>%1 nennt den Spieler „%2“, den das Spiel nicht kennt%3. Gültig sind „PLAYER_ONE“ bis „PLAYER_EIGHT“.</source>
        <translation>%1 names the player “%2”, whom the game does not know%3. Valid are “PLAYER_ONE” to “PLAYER_EIGHT”.</translation>
    </message>
    <message>
        <source>: Es gibt die Kreatur Spieler 8</source>
        <translation>: there is the creature Spieler 8</translation>
    </message>
</context>
<context>
    <name>ScriptLines</name>
    <message>
        <source>Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.</source>
        <translation>This system does not offer the Windows-1252 character encoding.</translation>
    </message>
    <message>
        <source>einen Zeilenumbruch; im Skript muss jede Anweisung in einer Zeile stehen</source>
        <translation>a line break; in the script each statement must be on one line</translation>
    </message>
    <message>
        <source>das Zeichen %1, das Windows-1252 nicht darstellen kann</source>
        <translation>the character %1, which Windows-1252 cannot represent</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ von „%2“ enthält %3.</source>
        <translation>The entry “%1” of “%2” contains %3.</translation>
    </message>
</context>
<context>
    <name>ScriptPreviewPane</name>
    <message>
        <source>Skriptvorschau</source>
        <translation>Script Preview</translation>
    </message>
</context>
<context>
    <name>ScriptStatement</name>
    <message>
        <source>sie beginnt nicht mit dem Namen einer Anweisung</source>
        <translation>it does not start with the name of a statement</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt „(“</source>
        <translation>“(” is missing after “%1”</translation>
    </message>
    <message>
        <source>nach „)“ steht noch etwas</source>
        <translation>something follows “)”</translation>
    </message>
    <message>
        <source>ein Text endet nicht mit „&quot;“</source>
        <translation>a text does not end with “&quot;”</translation>
    </message>
    <message>
        <source>außerhalb eines Textes steht das Zeichen „%1“, das kein ASCII ist</source>
        <translation>the character “%1”, which is not ASCII, stands outside a text</translation>
    </message>
    <message>
        <source>außerhalb eines Textes steht das Zeichen „%1“</source>
        <translation>the character “%1” stands outside a text</translation>
    </message>
    <message>
        <source>ein Argument ist leer</source>
        <translation>an argument is empty</translation>
    </message>
    <message>
        <source>ein Text enthält ein doppeltes Anführungszeichen</source>
        <translation>a text contains a double quotation mark</translation>
    </message>
    <message>
        <source>nach Argument %1 fehlt „,“ oder „)“</source>
        <translation>“,” or “)” is missing after argument %1</translation>
    </message>
</context>
<context>
    <name>ScriptText</name>
    <message>
        <source>Mit %1 ist die Datei viel zu groß für ein Skript (höchstens %2); sie ist wohl kein Skript.</source>
        <translation>At %1 the file is far too large for a script (%2 at most); it is probably not a script.</translation>
    </message>
    <message>
        <source>Die Datei enthält Binärdaten (Nullbytes); sie ist kein Skript.</source>
        <translation>The file contains binary data (null bytes); it is not a script.</translation>
    </message>
    <message>
        <source>Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.</source>
        <translation>This system does not offer the Windows-1252 character encoding.</translation>
    </message>
</context>
<context>
    <name>ScriptWriter</name>
    <message>
        <source>Es wurde kein Skript geschrieben. </source>
        <translation>No script was written. </translation>
    </message>
    <message>
        <source>Die Skriptdatei „%1“ wurde nicht erstellt. %2 Eine frühere Datei dieses Namens bleibt unverändert.</source>
        <translation>The script file “%1” was not created. %2 An earlier file of that name stays as it was.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2. Von dieser Bestätigung wurde nichts gespeichert.</source>
        <translation>The settings could not be saved in “%1”: %2. Nothing of this confirmation was saved.</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source> Der Editor hält neue Eingaben im Speicher, bis er sie dort speichern kann; bis dahin gelten sie nur bis zum Ende dieses Programmlaufs.</source>
        <translation> The editor keeps new input in memory until it can save it there; until then it lasts only until this run of the program ends.</translation>
    </message>
    <message>
        <source>die Tabelle „%1“ hat eine Spalte „%2“, die dieser Editor nicht füllen kann</source>
        <translation>the table “%1” has a column “%2” that this editor cannot fill</translation>
    </message>
    <message>
        <source>der Tabelle „%1“ fehlt die Spalte „%2“</source>
        <translation>the table “%1” lacks the column “%2”</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ darf nicht geschrieben werden (%2). Der Editor liest ihre Einträge.</source>
        <translation>The settings file “%1” may not be written (%2). The editor reads its entries.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ lässt sich nicht lesen (%2). Sie ist nicht beschädigt und bleibt unverändert, wo sie ist; der Editor beginnt ohne ihre Einträge.</source>
        <translation>The settings file “%1” cannot be read (%2). It is not damaged and stays unchanged where it is; the editor starts without its entries.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ ist von einem anderen Programm gesperrt.</source>
        <translation>The settings file “%1” is locked by another program.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ ließ sich nicht anlegen (%2).</source>
        <translation>The settings file “%1” could not be created (%2).</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ war beschädigt (%2). Sie wurde unverändert nach „%3“ verschoben. Übernommen in eine neue Einstellungsdatei: %4; verloren: %5.</source>
        <translation>The settings file “%1” was damaged (%2). It was moved unchanged to “%3”. Taken over into a new settings file: %4; lost: %5.</translation>
    </message>
    <message>
        <source>unbekannt viele</source>
        <translation>an unknown number of entries</translation>
    </message>
    <message>
        <source> Die neue Datei ließ sich nicht anlegen (%1).</source>
        <translation> The new file could not be created (%1).</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>kein Speicher</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ wurde während des Programmlaufs gelöscht oder ersetzt. Der Editor hat dort alle %2 gespeichert, die er kennt.</source>
        <translation>The settings file “%1” was deleted or replaced while the program was running. The editor has saved all %2 it knows there.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ lässt sich wieder schreiben.</source>
        <translation>The settings file “%1” can be written again.</translation>
    </message>
    <message>
        <source> Was bisher nur im Speicher stand (%1), ist jetzt darin gespeichert.</source>
        <translation> What was only in memory so far (%1) is now saved in it.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ wurde während des Programmlaufs gelöscht oder ersetzt und lässt sich dort nicht wieder schreiben (%2).</source>
        <translation>The settings file “%1” was deleted or replaced while the program was running and cannot be written there again (%2).</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ lässt sich nicht mehr schreiben (%2).</source>
        <translation>The settings file “%1” can no longer be written (%2).</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ stammt von einer neueren Version des Editors (Version %2, dieser Editor kennt Version %3). Sie bleibt unverändert: Der Editor liest aus ihr, was er versteht, und schreibt nichts hinein. Alle Eingaben gelten nur bis zum Ende dieses Programmlaufs.</source>
        <translation>The settings file “%1” comes from a newer version of the editor (version %2; this editor knows version %3). It stays unchanged: the editor reads what it understands and writes nothing into it. Everything you enter lasts only until this run of the program ends.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ ist beschädigt (%2) und ließ sich nicht beiseitelegen. Alle Eingaben gelten nur bis zum Ende dieses Programmlaufs.</source>
        <translation>The settings file “%1” is damaged (%2) and could not be moved aside. Everything you enter lasts only until this run of the program ends.</translation>
    </message>
</context>
<context>
    <name>StatementProblems</name>
    <message>
        <source>%1 enthält %2.</source>
        <translation>%1 contains %2.</translation>
    </message>
    <message>
        <source>Der Kartenname</source>
        <translation>The map name</translation>
    </message>
    <message>
        <source>Die Startnachricht</source>
        <translation>The start message</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Spielposition: %1</source>
        <translation>Game position: %1</translation>
    </message>
    <message>
        <source>1 Objekt</source>
        <translation>1 object</translation>
    </message>
    <message>
        <source>%1 Objekte</source>
        <translation>%1 objects</translation>
    </message>
    <message>
        <source>, %1 davon gelöscht</source>
        <translation>, %1 of them deleted</translation>
    </message>
    <message>
        <source>Skript geschrieben: %1 um %2</source>
        <translation>Script written: %1 at %2</translation>
    </message>
    <message>
        <source>Keine Sicherungskopie: %1</source>
        <translation>No backup copy: %1</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>%1 setzen</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1 verschieben</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Eigenschaften von %1</source>
        <translation>Properties of %1</translation>
    </message>
    <message>
        <source>Mapoptionen</source>
        <translation>Map options</translation>
    </message>
    <message>
        <source>Landschaft %1</source>
        <translation>Landscape %1</translation>
    </message>
    <message>
        <source>%1 einfügen</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>%1 ausschneiden</source>
        <translation>Cut %1</translation>
    </message>
    <message>
        <source>%1 duplizieren</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>%1 Objekte</source>
        <translation>%1 objects</translation>
    </message>
</context>
<context>
    <name>StockEditor</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Holz:</source>
        <translation>Wood:</translation>
    </message>
    <message>
        <source>Welchem Dorfzentrum zugehörig?</source>
        <translation>Which village centre does it belong to?</translation>
    </message>
</context>
<context>
    <name>StoreRepair</name>
    <message>
        <source>die Prüfung meldet „%1“</source>
        <translation>the integrity check reports “%1”</translation>
    </message>
</context>
<context>
    <name>StrewPanel</name>
    <message>
        <source>Streuen</source>
        <translation>Strew</translation>
    </message>
    <message>
        <source>Bäume</source>
        <translation>Trees</translation>
    </message>
    <message>
        <source>Steine</source>
        <translation>Rocks</translation>
    </message>
    <message>
        <source>Streuen:</source>
        <translation>Strew:</translation>
    </message>
    <message>
        <source>Die angehakten Arten streut der Pinsel, jede gleich oft.</source>
        <translation>The brush strews the ticked kinds, each equally often.</translation>
    </message>
    <message>
        <source>Arten:</source>
        <translation>Kinds:</translation>
    </message>
    <message>
        <source>So viele Objekte setzt der Pinsel auf jedem Stück seines Wegs, %1 Pixel weit.</source>
        <translation>How many objects the brush places on each stretch of its path, %1 pixels long.</translation>
    </message>
    <message>
        <source>Dichte:</source>
        <translation>Density:</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Zufällig drehen</source>
        <translation>Random rotation</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <source>einen Tabulator</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>das Steuerzeichen Escape</source>
        <translation>the control character Escape</translation>
    </message>
    <message>
        <source>ein Nullzeichen</source>
        <translation>a null character</translation>
    </message>
    <message>
        <source>einen Zeilenumbruch</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>das Steuerzeichen %1</source>
        <translation>the control character %1</translation>
    </message>
    <message>
        <source>ist zu lang: Das Feld fasst höchstens %1 Zeichen, ein längerer Text wird beim Einfügen abgeschnitten</source>
        <translation>is too long: the box holds at most %1 characters, and a longer text is cut off when pasted</translation>
    </message>
    <message>
        <source>enthält ein unvollständiges Zeichen (%1)</source>
        <translation>contains an incomplete character (%1)</translation>
    </message>
    <message>
        <source>enthält %1</source>
        <translation>contains %1</translation>
    </message>
</context>
<context>
    <name>VillageCentreEditor</name>
    <message>
        <source>Eigenschaften des Dorfes</source>
        <translation>Village properties</translation>
    </message>
    <message>
        <source>Eigenschaften des #Dorfzentrums#</source>
        <translation>Properties of the #village centre#</translation>
    </message>
    <message>
        <source>Besitzer:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Besitzer des Dorfes:</source>
        <translation>Owner of the village:</translation>
    </message>
    <message>
        <source>Stamm:</source>
        <translation>Tribe:</translation>
    </message>
    <message>
        <source>Zauber</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>%1. Zauber:</source>
        <translation>Spell %1:</translation>
    </message>
    <message>
        <source>Glauben:</source>
        <translation>Belief:</translation>
    </message>
    <message>
        <source>Glauben an Player%1:</source>
        <translation>Belief in Player%1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>VillagerEditor</name>
    <message>
        <source>Eigenschaften des Dorfbewohners</source>
        <translation>Villager properties</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Rasse:</source>
        <translation>Tribe:</translation>
    </message>
    <message>
        <source>Beruf:</source>
        <translation>Profession:</translation>
    </message>
    <message>
        <source>Wie alt?</source>
        <translation>How old?</translation>
    </message>
    <message>
        <source>Welchem Dorfzentrum zugehörig?</source>
        <translation>Which village centre does it belong to?</translation>
    </message>
    <message>
        <source>Welcher Hütte zugehörig?</source>
        <translation>Which hut does the villager belong to?</translation>
    </message>
    <message>
        <source>ACHTUNG!!! MAXIMAL 2 BEWOHNER PRO HÜTTE UND 5 BEWOHNER PRO GROSSER HÜTTE!!!!!!!!</source>
        <translation>ATTENTION!!! NO MORE THAN 2 VILLAGERS PER HUT AND 5 PER BIG HUT!!!!!!!!</translation>
    </message>
</context>
<context>
    <name>WonderDispenserEditor</name>
    <message>
        <source>Eigenschaften Wunderspender</source>
        <translation>Wonder dispenser properties</translation>
    </message>
    <message>
        <source>Welcher Spruch?</source>
        <translation>Which spell?</translation>
    </message>
    <message>
        <source>Welchem Dorfzentrum zugehörig?</source>
        <translation>Which village centre does it belong to?</translation>
    </message>
    <message>
        <source>Zeit bis Wiederaufladen</source>
        <translation>Time until recharged</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
