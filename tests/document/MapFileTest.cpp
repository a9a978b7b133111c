/*
 * Checks the map file format. MapFile::write turns a MapContent (objects, per-kind counters,
 * sections of entries, carried editor values and kept script lines) into indented UTF-8 JSON.
 * MapFile::read turns bytes back into content, or into a German message in error. Round trips are
 * compared with the content and with the bytes of Qt's own JSON writer. read is compared with a
 * reader that parses the whole file with Qt and then calls MapFile::fromJson. Damaged files must
 * be refused with exact messages, and save and load are checked in a temporary folder.
 */
#include "document/MapFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

// A small map with every field in use: a deleted and a moved object, entries whose keys
// differ from their folded form, carried values, options.
MapContent sampleMap()
{
    MapContent map;
    // Each object is name, x, y, deleted and moved. Hütte 1 is the deleted one and lies far out at
    // 100490, 100000; DorfZ 1 is the moved one.
    map.objects = {{"Zitadelle 1", 100, 120, false, false},
                   {"DorfZ 1", 300, 250, false, true},
                   {"Hütte 1", 100000 + 490, 100000, true, false},
                   {"Hütte 2", 0, 1520, false, false}};
    map.counters[std::size_t(TypeKey::Zitadelle)] = 1;
    map.counters[std::size_t(TypeKey::DorfZ)] = 1;
    // Two Hütte objects, so the Huette counter is 2; the case a counter too high below shows that
    // read refuses a counter above the number of objects of its kind.
    map.counters[std::size_t(TypeKey::Huette)] = 2;
    // The mapoption section goes into the file as top-level fields: scape shows up as landscape,
    // as checked further down.
    putEntry(map.sections, "mapoption", "scape", "FourGods");
    putEntry(map.sections, "mapoption", "name", "Vier Inseln");
    putEntry(map.sections, "mapoption", "magchance 1", "0,5");
    putEntry(map.sections, "DorfZ 1", "Centercode", "CREATE_TOWN( 0, \"1954.28,3041.23\", \"PLAYER_TWO\", 7, \"NORSE\")");
    putEntry(map.sections, "DorfZ 1", "bes", "Player2");
    // An empty value must survive the round trip, since sectionsOf includes it in the comparison.
    putEntry(map.sections, "DorfZ 1", "glauben_plyr1", "");
    putEntry(map.sections, "Hütte 1", "homezeile", "CREATE_ABODE(0, \"x\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)");
    putEntry(map.sections, "Hütte 1", "c1", "Dorfzentrum 1");
    // carried is written under editorMemory, as the refusal of a number there shows.
    map.carried = {{"town.tribeCode", "NORSE"}, {"dispenser.rechargeTime", "600"}};
    return map;
}

// The sections as comparable text: name, then each entry in order.
QStringList sectionsOf(const MapContent& map)
{
    // Section names are case-folded, while entry keys keep their spelling. Sorting makes the
    // comparison ignore the order in which sections are visited.
    QStringList lines;
    for (const auto& [name, section] : map.sections.asKeyValueRange()) {
        for (const OwnSection::Entry& entry : section.entries)
            lines << name.name.toCaseFolded() + " | " + entry.key.toString() + " = " + entry.value.toString();
    }
    lines.sort();
    return lines;
}

// Compares everything except keptLines; sections go through sectionsOf, so their order and the
// case of their names do not count.
void expectSameMap(const MapContent& a, const MapContent& b)
{
    EXPECT_EQ(a.objects, b.objects);
    EXPECT_EQ(a.counters, b.counters);
    EXPECT_EQ(sectionsOf(a), sectionsOf(b));
    EXPECT_EQ(a.carried, b.carried);
}

TEST(MapFile, WritesWhatItReadsBack)
{
    const MapContent map = sampleMap();
    const QByteArray bytes = MapFile::write(map);
    // read gives either content or an empty optional, with the reason in error.
    const MapFile::Read read = MapFile::read(bytes);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    expectSameMap(*read.content, map);
    // Written again, the bytes are the same: a map that did not change does not diff.
    EXPECT_EQ(MapFile::write(*read.content), bytes);
}

// A map of `count` objects, their entries holding what JSON has to escape.
MapContent mapOf(int count)
{
    MapContent map;
    putEntry(map.sections, "mapoption", "scape", "TwoGods");
    for (int i = 1; i <= count; ++i) {
        const QString name = QString("Hütte %1").arg(i);
        // Every third object is deleted and every fifth is moved, so both flags appear set and
        // left out.
        map.objects.push_back({name, float(i), float(2 * i), i % 3 == 0, i % 5 == 0});
        // Every fourth object has no entries. The others get a value with a quote, a newline, a
        // tab and a backslash, which JSON escapes, and U+20AC, which stays UTF-8.
        if (i % 4 != 0)
            putEntry(map.sections, name, "homezeile", QString("ZEILE(\"%1\")\n\t\\ %2").arg(i).arg(QChar(0x20AC)));
    }
    map.counters[std::size_t(TypeKey::Huette)] = count;
    return map;
}

// The objects are written and parsed in two halves side by side; the bytes are those of
// the whole object written at once, and what is read is what was written.
TEST(MapFile, HalvesGiveTheBytesAndValuesOfTheWhole)
{
    // The small counts cover the empty list and both odd and even numbers of objects to split in
    // halves; 1000 gives a long list.
    for (const int count : {0, 1, 2, 3, 4, 17, 1000}) {
        const MapContent map = mapOf(count);
        const QByteArray bytes = MapFile::write(map);
        // The bytes must equal Qt's indented output for the same JSON object, so write matches
        // Qt's writer byte for byte.
        EXPECT_EQ(bytes, QJsonDocument(MapFile::toJson(map)).toJson(QJsonDocument::Indented)) << count;
        const MapFile::Read read = MapFile::read(bytes);
        ASSERT_TRUE(read.content) << count << read.error.toStdString();
        expectSameMap(*read.content, map);
        // Laid out otherwise, the file is read all at once, to the same map.
        const MapFile::Read compact = MapFile::read(QJsonDocument(MapFile::toJson(map)).toJson(QJsonDocument::Compact));
        ASSERT_TRUE(compact.content) << count;
        expectSameMap(*compact.content, map);
    }
}

// A random text of up to `length` characters from every kind JSON treats apart: plain,
// quote, backslash, control characters, Latin-1, beyond, pairs and lone surrogates.
QString randomText(std::mt19937& random, int length)
{
    // The characters JSON treats apart: quote, backslash and slash; control characters with a
    // short escape (tab, newline, CR, 0x08, 0x0c) and without one (0x01, 0x1f); DEL; Latin-1;
    // U+20AC and U+FFFD. Then 0xd83d and 0xde00, which form a pair only when drawn in that order
    // and are otherwise lone surrogates.
    static const char16_t kinds[] = {u'a', u'Z', u' ', u'"', u'\\', u'/', 0x01, u'\t', u'\n', u'\r', 0x08, 0x0c, 0x1f,
                                     0x7f, 0xe4, 0xdf, 0x20ac, 0xfffd, 0xd83d, 0xde00};
    QString text;
    // The length runs from 0 to length inclusive, so empty keys and values are drawn too.
    for (int i = std::uniform_int_distribution<int>(0, length)(random); i > 0; --i)
        text += QChar(kinds[random() % std::size(kinds)]);
    return text;
}

// The list of objects is written and read as text of its own: over many random maps, its
// bytes are those of Qt's writer for the same map, and it reads back to the same map.
TEST(MapFile, ObjectsAreWrittenAsQtWritesThem)
{
    // 200 seeds, each a map of 0 to 11 objects with up to four random entries each.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        MapContent map;
        putEntry(map.sections, "mapoption", "scape", "TwoGods");
        const int count = int(random() % 12);
        for (int i = 1; i <= count; ++i) {
            const QString name = QString("Hütte %1").arg(i);
            // Dividing by 7 gives fractions with many digits. With -0, a negative, a tiny and a
            // large value, they test that write prints floats exactly as Qt does.
            const float positions[] = {float(random() % 4000), float(random() % 4000000) / 7.0f, -0.0f, -3.5f,
                                       9999999.0f, 1e-7f, 123456.789f};
            map.objects.push_back({name, positions[random() % std::size(positions)],
                                   positions[random() % std::size(positions)], random() % 3 == 0, random() % 4 == 0});
            for (int k = int(random() % 5); k > 0; --k)
                putEntry(map.sections, name, randomText(random, 6), randomText(random, 30));
        }
        map.counters[std::size_t(TypeKey::Huette)] = count;
        const QByteArray bytes = MapFile::write(map);
        EXPECT_EQ(bytes, QJsonDocument(MapFile::toJson(map)).toJson(QJsonDocument::Indented)) << "seed " << seed;
        const MapFile::Read read = MapFile::read(bytes);
        ASSERT_TRUE(read.content) << "seed " << seed << ": " << read.error.toStdString();
        expectSameMap(*read.content, map);
        // Writing the read content again must give the same bytes, so the round trip is stable.
        EXPECT_EQ(MapFile::write(*read.content), bytes) << "seed " << seed;
    }
}

// What the general reader makes of `bytes`: the whole file parsed by Qt, then checked.
MapFile::Read readByQt(const QByteArray& bytes)
{
    // Anything Qt cannot parse into an object gives the marker no JSON; the test then compares
    // only success, not read's syntax message.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, QStringLiteral("no JSON")};
    return MapFile::fromJson(document.object());
}

// Files laid out as the program writes them have their objects read by a reader of their
// own; whatever is changed in such a file, it reads what the general reader reads.
TEST(MapFile, ObjectsAreReadAsTheGeneralReaderReadsThem)
{
    // With 40 objects the file holds Hütte 12, whose record and whose first entry the edits below
    // replace.
    const QByteArray good = MapFile::write(mapOf(40));
    // Hütte 12 is deleted and has no entries, so in Qt's sorted key order its name is followed
    // directly by x.
    const QByteArray record = "\"name\": \"Hütte 12\",\n            \"x\": 12,";
    ASSERT_TRUE(good.contains(record));
    const QByteArray entry = "\"homezeile\": \"ZEILE";
    // Each edit is another layout (escapes, a tab, other number spellings), a wrong type or value,
    // a repeated or unknown field, a name out of place, or a broken text: a lone surrogate, a lone
    // UTF-8 lead byte or a raw control character. The first pair changes nothing.
    const std::pair<QByteArray, QByteArray> edits[] = {
        {record, record},
        {record, "\"name\": \"H\\u00fctte 12\", \"x\": 12.0 ,"},
        {record, "\"name\": \"Hütte 12\",\t\"x\": 1.2e1,"},
        {record, "\"name\": \"Hütte 12\", \"x\": -0,"},
        {record, "\"name\": \"Hütte 12\", \"x\": 12.25,"},
        {record, "\"name\": \"Hütte 12\", \"x\": \"12\","},
        {record, "\"name\": \"Hütte 12\", \"x\": 1e9,"},
        {record, "\"name\": \"Hütte 12\", \"x\": 012,"},
        {record, "\"name\": \"Hütte 12\", \"x\": null,"},
        {record, "\"name\": \"Hütte 12\", \"name\": \"Hütte 12\", \"x\": 12,"},
        {record, "\"name\": \"Hütte 19\", \"x\": 12,"},
        {record, "\"name\": \"Hütte 12\", \"deleted\": 1, \"x\": 12,"},
        {record, "\"name\": \"Hütte 12\", \"moved\": false, \"x\": 12,"},
        {record, "\"name\": \"Hütte 12\", \"colour\": [1, 2], \"x\": 12,"},
        {record, "\"name\": \"Hütte 12\", \"entries\": {}, \"x\": 12,"},
        {record, "\"name\": \"Hütte\\t12\", \"x\": 12,"},
        {record, "\"name\": \"Hütte 12, \"x\": 12,"},
        {record, "\"name\": \"Hütte 12\"\n"},
        {entry, "\"zz\": \"1\", " + entry},
        {entry, "\"HomeZeile\": \"a\", " + entry},
        {entry, "\"c1\": \"a\\/b\\ud83d\\ude00\", " + entry},
        {entry, "\"c1\": \"\\ud800\", " + entry},
        {entry, "\"c1\": \"\xc3\", " + entry},
        {entry, "\"c1\": \"\x01\", " + entry},
        {entry, "\"c1\": 5, " + entry},
    };
    for (const auto& [from, to] : edits) {
        QByteArray bytes = good;
        // Only the first occurrence is replaced; for entry, that is in Hütte 1, the first object
        // with entries.
        bytes.replace(bytes.indexOf(from), from.size(), to);
        const MapFile::Read read = MapFile::read(bytes);
        const MapFile::Read expected = readByQt(bytes);
        // Both readers must agree on success. On refusal the messages are compared only when Qt
        // could parse the bytes.
        ASSERT_EQ(bool(read.content), bool(expected.content)) << to.toStdString() << ": " << read.error.toStdString();
        if (read.content) {
            expectSameMap(*read.content, *expected.content);
        } else if (expected.error != QStringLiteral("no JSON")) {
            EXPECT_EQ(read.error, expected.error) << to.toStdString();
        }
    }
}

TEST(MapFile, DamageInEitherHalfIsFoundAsInTheWhole)
{
    const QByteArray good = MapFile::write(mapOf(100));
    // middle is the offset of Hütte 50's name, so damage can be put into either half of the
    // objects.
    const qsizetype middle = good.indexOf("\"Hütte 50\"");
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(good).replace(good.indexOf("\"x\": 10,"), 9, "\"x\": 10 "), "first half"},
        {QByteArray(good).replace(good.indexOf("\"x\": 90,"), 9, "\"x\": 90 "), "second half"},
        {good.left(middle + 200), "cut in the second half"},
    };
    for (const auto& [bytes, what] : cases) {
        QJsonParseError whole{};
        QJsonDocument::fromJson(bytes, &whole);
        ASSERT_NE(whole.error, QJsonParseError::NoError) << what;
        const MapFile::Read read = MapFile::read(bytes);
        EXPECT_FALSE(read.content) << what;
        // read's message must name the byte offset Qt reports for the same damage, or, for a file
        // that ends early, call it incomplete.
        EXPECT_TRUE(read.error.contains(QString::number(whole.offset)) || read.error.contains("unvollständig"))
            << what << ": " << read.error.toStdString();
    }
}

TEST(MapFile, IsIndentedUtf8JsonWithItsFormatAndVersion)
{
    const QByteArray bytes = MapFile::write(sampleMap());
    // Qt writes an object's keys sorted, so counters comes first and the root is indented by four
    // spaces.
    EXPECT_TRUE(bytes.startsWith("{\n    \"counters\": {\n"));
    EXPECT_TRUE(bytes.contains("\n    \"format\": \"tolmarix-map\",\n"));
    EXPECT_TRUE(bytes.contains("\n    \"version\": 1\n"));
    EXPECT_TRUE(bytes.contains("\"name\": \"Hütte 1\"")) << "UTF-8, not escaped";
    EXPECT_TRUE(bytes.contains("\"landscape\": \"FourGods\""));
    // What is false or empty is left out.
    EXPECT_EQ(bytes.count("\"deleted\""), 1);
    EXPECT_EQ(bytes.count("\"moved\""), 1);
    EXPECT_EQ(bytes.count("\"entries\""), 2);
}

// Takes a field out of, or changes one in, the sample file.
QByteArray changed(const std::function<void(QJsonObject&)>& change)
{
    // The change goes through Qt's parser and writer, so the changed file has Qt's default
    // indented layout.
    QJsonObject root = QJsonDocument::fromJson(MapFile::write(sampleMap())).object();
    change(root);
    return QJsonDocument(root).toJson();
}

void setInObject(QJsonObject& root, int index, const QString& field, const QJsonValue& value)
{
    // Qt's JSON containers are values, so the array and the object are taken out, changed and put
    // back in that order; otherwise root would keep the old ones.
    QJsonArray objects = root["objects"].toArray();
    QJsonObject object = objects[index].toObject();
    // An undefined value means the field is removed.
    if (value.isUndefined())
        object.remove(field);
    else
        object[field] = value;
    objects[index] = object;
    root["objects"] = objects;
}

TEST(MapFile, RefusesDamagedFilesSayingWhatIsWrong)
{
    const QByteArray good = MapFile::write(sampleMap());
    // Each case: a label, the bytes read, and the exact message expected.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "Die Datei ist leer."},
        {"blanks only", " \n\t ", "Die Datei ist leer."},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Die Datei enthält Binärdaten und ist keine Tolmarix-Karte."},
        {"cut short", good.left(good.size() / 2),
         "Die Datei endet mitten in den Daten; sie ist wohl unvollständig (abgebrochen beim Schreiben oder Kopieren)."},
        {"cut before the last brace", good.left(good.lastIndexOf('}')),
         "Die Datei endet mitten in den Daten; sie ist wohl unvollständig (abgebrochen beim Schreiben oder Kopieren)."},
        {"not JSON", "VERSION(2.300000)\r\nSET_LAND_NUMBER (0)\r\n",
         "Die Datei ist keine gültige JSON-Datei (Fehler bei Byte 1: Ungültiger Wert)."},
        {"a list", "[1, 2, 3]", "Die Datei ist keine Tolmarix-Karte (ihr fehlt die Angabe „format“: „tolmarix-map“)."},
        {"another format", changed([](QJsonObject& r) { r["format"] = "tiled-map"; }),
         "Die Datei ist keine Tolmarix-Karte (ihr fehlt die Angabe „format“: „tolmarix-map“)."},
        {"newer version", changed([](QJsonObject& r) { r["version"] = 2; }),
         "Die Karte wurde von einer neueren Version von Tolmarix geschrieben (Dateiformat 2); diese Version kennt nur "
         "das Dateiformat 1. Bitte Tolmarix aktualisieren."},
        {"version as text", changed([](QJsonObject& r) { r["version"] = "1"; }),
         "Die Versionsangabe „version“ der Karte fehlt oder ist keine ganze Zahl ab 1."},
        {"no version", changed([](QJsonObject& r) { r.remove("version"); }),
         "Die Versionsangabe „version“ der Karte fehlt oder ist keine ganze Zahl ab 1."},
        {"no objects", changed([](QJsonObject& r) { r.remove("objects"); }),
         "Das Feld „objects“ fehlt oder ist keine Liste in eckigen Klammern."},
        {"no landscape", changed([](QJsonObject& r) { r.remove("landscape"); }),
         "Das Feld „landscape“ fehlt oder ist kein Text."},
        {"options not a group", changed([](QJsonObject& r) { r["mapOptions"] = QJsonArray(); }),
         "Das Feld „mapOptions“ fehlt oder ist kein Objekt in geschweiften Klammern."},
        {"an option as number", changed([](QJsonObject& r) { r["mapOptions"] = QJsonObject{{"name", 5}}; }),
         "Das Feld „mapOptions.name“ fehlt oder ist kein Text."},
        {"no counters", changed([](QJsonObject& r) { r.remove("counters"); }),
         "Das Feld „counters“ fehlt oder ist kein Objekt in geschweiften Klammern."},
        {"a counter missing", changed([](QJsonObject& r) {
             QJsonObject c = r["counters"].toObject();
             // sampleMap has no Stein object, yet removing its counter is refused, so counters
             // must name every kind, even at 0.
             c.remove("Stein");
             r["counters"] = c;
         }),
         "Das Feld „counters.Stein“ fehlt oder ist keine Zahl im Bereich der Karte."},
        {"a counter half", changed([](QJsonObject& r) {
             QJsonObject c = r["counters"].toObject();
             // 0.5 is a number but not a whole one, so the message speaks of whole numbers from 0
             // to 32767.
             c["Baum"] = 0.5;
             r["counters"] = c;
         }),
         "Das Feld „counters.Baum“ fehlt oder ist keine ganze Zahl von 0 bis 32767."},
        {"an unknown kind", changed([](QJsonObject& r) {
             QJsonObject c = r["counters"].toObject();
             // A kind the reader does not know is refused even with a counter of 0.
             c["Drache"] = 0;
             r["counters"] = c;
         }),
         "„counters“ nennt die unbekannte Objektart „Drache“."},
        {"a counter too high", changed([](QJsonObject& r) {
             QJsonObject c = r["counters"].toObject();
             // 3 is more than the two Hütte objects in sampleMap.
             c["Hütte"] = 3;
             r["counters"] = c;
         }),
         "Der Zähler „Hütte“ steht auf 3, die Karte hat aber 2 Objekte dieser Art."},
        {"an object without name", changed([](QJsonObject& r) { setInObject(r, 2, "name", QJsonValue::Undefined); }),
         "Das Feld „objects[2].name“ fehlt oder ist kein Text."},
        {"x as text", changed([](QJsonObject& r) { setInObject(r, 1, "x", "300"); }),
         "Das Feld „objects[1].x“ fehlt oder ist keine Zahl im Bereich der Karte."},
        {"y missing", changed([](QJsonObject& r) { setInObject(r, 0, "y", QJsonValue::Undefined); }),
         "Das Feld „objects[0].y“ fehlt oder ist keine Zahl im Bereich der Karte."},
        {"x far away", changed([](QJsonObject& r) { setInObject(r, 0, "x", 1e300); }),
         "Das Feld „objects[0].x“ fehlt oder ist keine Zahl im Bereich der Karte."},
        {"deleted as text", changed([](QJsonObject& r) { setInObject(r, 2, "deleted", "ja"); }),
         "Das Feld „objects[2].deleted“ fehlt oder ist kein Wahrheitswert (true oder false)."},
        {"entries as list", changed([](QJsonObject& r) { setInObject(r, 2, "entries", QJsonArray{"a"}); }),
         "Das Feld „objects[2].entries“ fehlt oder ist kein Objekt in geschweiften Klammern."},
        {"an entry as number", changed([](QJsonObject& r) { setInObject(r, 2, "entries", QJsonObject{{"c1", 1}}); }),
         "Das Feld „objects[2].entries.c1“ fehlt oder ist kein Text."},
        {"an object not a group", changed([](QJsonObject& r) {
             QJsonArray objects = r["objects"].toArray();
             // Object 3 becomes a plain string instead of an object.
             objects[3] = "Hütte 2";
             r["objects"] = objects;
         }),
         "Das Feld „objects[3]“ fehlt oder ist kein Objekt in geschweiften Klammern."},
        {"objects out of order", changed([](QJsonObject& r) {
             // Swapping objects 2 and 3 puts Hütte 2 before Hütte 1. The message counts places
             // from 1, so index 2 is place 3.
             QJsonArray objects = r["objects"].toArray();
             const QJsonValue third = objects[2];
             objects[2] = objects[3];
             objects[3] = third;
             r["objects"] = objects;
         }),
         "Das Objekt an Stelle 3 heißt „Hütte 2“; an dieser Stelle muss es „Hütte 1“ heißen."},
        {"an unknown kind of object", changed([](QJsonObject& r) { setInObject(r, 3, "name", "Drache 1"); }),
         "Das Objekt an Stelle 4 heißt „Drache 1“; das ist keine Objektart mit Nummer."},
        {"a name with two blanks", changed([](QJsonObject& r) { setInObject(r, 3, "name", "Hütte  2"); }),
         "Das Objekt an Stelle 4 heißt „Hütte  2“; das ist keine Objektart mit Nummer."},
        {"a name that writes outside the folder", changed([](QJsonObject& r) {
             // A map name containing .. would lead the written script out of the editor's folder,
             // so read refuses it.
             r["mapOptions"] = QJsonObject{{"name", "../Notizen"}};
         }),
         "Der Kartenname „../Notizen“ führt mit „..“ aus dem Ordner des Editors hinaus; das Skript wird nur dort oder "
         "in einen Ordner darin geschrieben. Bitte einen Namen ohne „..“ eintragen."},
        {"carried value as number", changed([](QJsonObject& r) { r["editorMemory"] = QJsonObject{{"town.tribeCode", 3}}; }),
         "Das Feld „editorMemory.town.tribeCode“ fehlt oder ist kein Text."},
    };
    for (const auto& c : cases) {
        const MapFile::Read read = MapFile::read(c.bytes);
        EXPECT_FALSE(read.content) << c.what;
        EXPECT_EQ(read.error.toStdString(), std::string(c.error)) << c.what;
    }
}

TEST(MapFile, KeepsTheLinesOfAnImportedScript)
{
    MapContent map = sampleMap();
    // Any text is kept, including a comment and an unclosed quote with ä.
    map.keptLines = {"CREATE_TREE(0, \"1800.00,3000.00\", 5, 0, 1000)", "// ein Kommentar", "kaputt(\"ä"};
    const QByteArray bytes = MapFile::write(map);
    EXPECT_TRUE(bytes.contains("\"keptLines\": [\n"));
    const MapFile::Read read = MapFile::read(bytes);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->keptLines, map.keptLines);
    EXPECT_FALSE(MapFile::write(sampleMap()).contains("keptLines")) << "a map without any leaves the field out";
    // A number in the list is refused, and the message names its index, 1.
    const MapFile::Read mistyped = MapFile::read(changed([](QJsonObject& r) { r["keptLines"] = QJsonArray{"a", 2}; }));
    EXPECT_EQ(mistyped.error.toStdString(), "Das Feld „keptLines[1]“ fehlt oder ist kein Text.");
}

TEST(MapFile, AcceptsWhatItLeavesOutAndWhatALaterFileAdds)
{
    // A missing moved must read as false, an unknown field must be ignored, and an empty
    // editorMemory must give no carried values.
    const QByteArray bytes = changed([](QJsonObject& r) {
        setInObject(r, 1, "moved", QJsonValue::Undefined);
        setInObject(r, 1, "remark", "ein Feld, das diese Version nicht kennt");
        r["editorMemory"] = QJsonObject();
    });
    const MapFile::Read read = MapFile::read(bytes);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_FALSE(read.content->objects[1].moved);
    EXPECT_TRUE(read.content->carried.isEmpty());
}

TEST(MapFile, MoreObjectsThanATableHoldsAreRefused)
{
    MapContent map;
    // 32768 objects, one more than the limit in the message. The counter stays at 32767, the
    // highest the counter check allows, so the only fault left is the number of objects.
    for (int i = 1; i <= 32768; ++i)
        map.objects.push_back({QString("Baum %1").arg(i), 0, 0, false, false});
    map.counters[std::size_t(TypeKey::Baum)] = 32767;
    const MapFile::Read read = MapFile::read(MapFile::write(map));
    EXPECT_EQ(read.error.toStdString(), "Die Karte hat 32768 Objekte; eine Karte hält höchstens 32767.");
}

class MapFileOnDisk : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test gets its own TempDir.
    TempDir dir;
    QString path = dir.file("Insel.tolmarix");

    void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        // In a void helper, a failed ASSERT leaves only the helper, not the test that called it.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray fileBytes(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(MapFileOnDisk, SavesAndLoads)
{
    // save must write exactly the bytes that write gives.
    ASSERT_TRUE(MapFile::save(path, sampleMap()).ok());
    EXPECT_EQ(fileBytes(path), MapFile::write(sampleMap()));
    const MapFile::Read read = MapFile::load(path);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    expectSameMap(*read.content, sampleMap());
}

TEST_F(MapFileOnDisk, FilesThatCannotBeReadAreNamed)
{
    writeFile(dir.file("kaputt.tolmarix"), "{\"format\": \"tolmarix-map\",");
    QDir(dir.path()).mkdir("Ordner.tolmarix");
    // A sparse file of 300 MB: refused before a byte of it is read.
    QFile huge(dir.file("riesig.tolmarix"));
    // resize sets the length without writing data. The message must give the size as 300 MiB and
    // name the limit of 128 MiB.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(300LL * 1024 * 1024));
    huge.close();
    const QString shown = QDir::toNativeSeparators(dir.path()) + "/";
    const std::pair<QString, QString> cases[] = {
        {"fehlt.tolmarix", "Die Karte „" + shown + "fehlt.tolmarix“ wurde nicht geöffnet. Die Datei gibt es nicht (mehr)."},
        {"kaputt.tolmarix", "Die Karte „" + shown + "kaputt.tolmarix“ wurde nicht geöffnet. Die Datei endet mitten in "
                            "den Daten; sie ist wohl unvollständig (abgebrochen beim Schreiben oder Kopieren)."},
        {"Ordner.tolmarix", "Die Karte „" + shown + "Ordner.tolmarix“ wurde nicht geöffnet. Das ist ein Ordner, keine "
                            "Datei."},
        {"riesig.tolmarix", "Die Karte „" + shown + "riesig.tolmarix“ wurde nicht geöffnet. Mit 300 MiB ist die Datei "
                            "viel zu groß für eine Karte (höchstens 128 MiB); sie ist wohl keine Tolmarix-Karte."},
    };
    for (const auto& [file, error] : cases) {
        const MapFile::Read read = MapFile::load(dir.file(file));
        EXPECT_FALSE(read.content) << file.toStdString();
        EXPECT_EQ(read.error.toStdString(), error.toStdString());
    }
}

TEST_F(MapFileOnDisk, AFailedSaveLeavesTheEarlierFileAsItWas)
{
    writeFile(path, "die frühere Karte");
    // A file size limit stands in for a full disk; it holds for root as well.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // 64 bytes is far less than the sample map's file, so the save must fail partway.
    limited.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limited);
    const WriteResult full = MapFile::save(path, sampleMap());
    // The limit is lifted right after the save, so the checks that follow can use the files again.
    setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_FALSE(full.ok());
    EXPECT_TRUE(full.error.startsWith("Die Karte „" + QDir::toNativeSeparators(path) + "“ wurde nicht gespeichert. "))
        << full.error.toStdString();
    EXPECT_TRUE(full.error.endsWith("Eine frühere Datei dieses Namens bleibt unverändert.")) << full.error.toStdString();
    EXPECT_EQ(fileBytes(path), "die frühere Karte");
    // Only the earlier file may be left: whatever save wrote on the way must be gone, hidden files
    // included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Insel.tolmarix"});

    // A missing folder is reported by its own name, with native separators.
    const WriteResult gone = MapFile::save(dir.file("weg/Insel.tolmarix"), sampleMap());
    EXPECT_EQ(gone.error.toStdString(), ("Die Karte „" + QDir::toNativeSeparators(dir.file("weg/Insel.tolmarix"))
                              + "“ wurde nicht gespeichert. Den Ordner „" + QDir::toNativeSeparators(dir.file("weg"))
                              + "“ gibt es nicht. Eine frühere Datei dieses Namens bleibt unverändert.").toStdString());
}

} // namespace
