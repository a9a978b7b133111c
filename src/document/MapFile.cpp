/*
 * Turns a MapContent into the map file's JSON bytes and back, checking everything a file says
 * before any of it becomes content. Writing builds the root without its objects and writes the
 * object records as text in two halves on two threads; indentedJson then joins the halves under
 * "objects". Reading first tries the layout the program writes: the root and the two halves of the
 * object list are read in parallel, and the halves go through readObjectsText. Any other layout
 * falls back to a full JSON parse. Both routes end in fromJson, where one Reader keeps the first
 * error, and load and save add file access and messages naming the file.
 */
#include "document/MapFile.h"

#include "document/JsonHalves.h"
#include "document/ObjectsText.h"
#include "files/FileReading.h"

#include "files/FileReplacement.h"
#include "model/NumberText.h"
#include "model/ObjectTable.h"
#include "script/MapName.h"
#include "store/CaseFold.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <future>
#include <cmath>

const QString MapFile::kFormat = QStringLiteral("tolmarix-map");
const QString MapFile::kExtension = QStringLiteral(".tolmarix");

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // Gives tr() the context MapFile, so the German source texts of this file are translated under
    // that name.
    Q_DECLARE_TR_FUNCTIONS(MapFile)
};

// Turns a section's entries into a JSON object of texts; a null section gives an empty object. An
// entry whose key equals `leaveOut` apart from letter case is skipped, which keeps the landscape
// out of "mapOptions". An empty `leaveOut` keeps every entry.
QJsonObject entriesObject(const OwnSection* section, QStringView leaveOut = {})
{
    QJsonObject object;
    if (section) {
        for (const OwnSection::Entry& entry : section->entries) {
            if (leaveOut.isEmpty() || !caselessEqual(entry.key.view(), leaveOut))
                object.insert(entry.key.view(), entry.value.toString());
        }
    }
    return object;
}

// Builds the JSON records of the objects from `first` up to but not including `last`, in the same
// shape that objectsText() writes as text; toJson() passes the whole range.
QJsonArray objectsArray(const MapContent& content, std::size_t first, std::size_t last)
{
    QJsonArray objects;
    for (std::size_t i = first; i < last; ++i) {
        const PlacedObject& object = content.objects[i];
        // Flags that are false and empty entries are left out: most objects have them.
        QJsonObject record;
        record.insert(QLatin1StringView("name"), object.name);
        record.insert(QLatin1StringView("x"), double(object.x));
        record.insert(QLatin1StringView("y"), double(object.y));
        if (object.deleted)
            record.insert(QLatin1StringView("deleted"), true);
        if (object.moved)
            record.insert(QLatin1StringView("moved"), true);
        // Entries are looked up by the object's name. A missing or empty section writes no
        // "entries" member, and reading such a record gives the object an empty section.
        if (const OwnSection* section = findOwnSection(content.sections, object.name); section && !section->entries.empty())
            record.insert(QLatin1StringView("entries"), entriesObject(section));
        objects.append(record);
    }
    return objects;
}

// Where in the file a value stands, spelled out only when it is wrong.
struct Place {
    Place(const char* field, qsizetype index = -1, const char* member = nullptr, QString key = {})
        : field(field), index(index), member(member), key(std::move(key))
    {
    }

    const char* field;
    qsizetype index;    // within the list "objects"
    const char* member; // a field of that object
    QString key;        // a key of a group of texts

    // Spells the path out for an error message: Place{"objects", 3, "x"} gives objects[3].x, and
    // Place{"counters", -1, nullptr, k} gives counters.k. An index of -1, a null member or an
    // empty key is left out.
    QString text() const
    {
        QString path = QString::fromLatin1(field);
        if (index >= 0)
            path += QStringLiteral("[%1]").arg(index);
        if (member)
            path += QLatin1Char('.') + QLatin1String(member);
        if (!key.isEmpty())
            path += QLatin1Char('.') + key;
        return path;
    }
};

// Reading goes through one field after another; the first one that is wrong stops it.
class Reader {
public:
    // Empty while all is well. Otherwise it holds the first problem's text, set by fail() or
    // directly by fromJson(), which checks failed() first so a later problem never replaces it.
    QString error;

    bool failed() const { return !error.isEmpty(); }

    // Only the first failure is recorded and later calls are ignored, so reading can go on through
    // further fields without the real cause being overwritten.
    void fail(const Place& place, const QString& expected)
    {
        if (error.isEmpty())
            error = Texts::tr("Das Feld „%1“ fehlt oder ist %2.").arg(place.text(), expected);
    }
    // A missing member comes back as Undefined, which flag() reads as false and the other readers
    // refuse as missing.
    static QJsonValue field(const QJsonObject& object, QLatin1StringView name)
    {
        const auto it = object.constFind(name);
        return it == object.constEnd() ? QJsonValue(QJsonValue::Undefined) : *it;
    }
    // Each reader checks the value's type but still returns a converted value on failure (an empty
    // text, zero, an empty object or list), so callers need not stop at each step; only `error`
    // tells whether the value can be used.
    QString text(const QJsonValue& value, const Place& place)
    {
        if (!value.isString())
            fail(place, Texts::tr("kein Text"));
        return value.toString();
    }
    double number(const QJsonValue& value, const Place& place)
    {
        // Besides NaN and infinities, any value beyond kFarthestPosition in either direction is
        // refused, counters included.
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || std::fabs(value.toDouble()) > kFarthestPosition)
            fail(place, Texts::tr("keine Zahl im Bereich der Karte"));
        return value.toDouble();
    }
    // A flag that is false when left out.
    bool flag(const QJsonValue& value, const Place& place)
    {
        if (!value.isBool() && !value.isUndefined())
            fail(place, Texts::tr("kein Wahrheitswert (true oder false)"));
        return value.toBool();
    }
    QJsonObject group(const QJsonValue& value, const Place& place)
    {
        if (!value.isObject())
            fail(place, Texts::tr("kein Objekt in geschweiften Klammern"));
        return value.toObject();
    }
    QJsonArray list(const QJsonValue& value, const Place& place)
    {
        if (!value.isArray())
            fail(place, Texts::tr("keine Liste in eckigen Klammern"));
        return value.toArray();
    }
    // A group of texts: the entries of a section.
    void section(const QJsonObject& object, Place place, OwnSection& into)
    {
        // Stops at the first failure, including one recorded before the call, so a group that
        // failed to read (and so is empty) adds nothing. QJsonObject walks its keys in sorted
        // order, so the key sorting last decides among keys differing only in case.
        for (auto it = object.constBegin(); it != object.constEnd() && !failed(); ++it) {
            const QString key = it.key();
            if (!it.value().isString()) {
                // `place` is a copy, so naming the key here leaves the caller's place unchanged.
                place.key = key;
                fail(place, Texts::tr("kein Text"));
                return;
            }
            // Keys that differ in letter case name one entry: the last one counts.
            if (OwnSection::Entry* same = into.find(key))
                same->value = it.value().toString();
            else
                into.entries.push_back({key, it.value().toString()});
        }
    }
};

// Picks the most helpful explanation for bytes that did not parse: nothing but whitespace, a NUL
// byte, a file cut short, or else the parser's own message with its byte offset. With 200 bytes
// left after trimming, an error at offset 199 or later counts as cut short.
QString parseProblem(const QByteArray& bytes, const QJsonParseError& error)
{
    if (bytes.trimmed().isEmpty())
        return Texts::tr("Die Datei ist leer.");
    if (bytes.contains('\0'))
        return Texts::tr("Die Datei enthält Binärdaten und ist keine Tolmarix-Karte.");
    // A file cut short ends inside its data: the parser stops at its last byte.
    if (error.offset >= bytes.trimmed().size() - 1)
        return Texts::tr("Die Datei endet mitten in den Daten; sie ist wohl unvollständig (abgebrochen beim "
                         "Schreiben oder Kopieren).");
    return Texts::tr("Die Datei ist keine gültige JSON-Datei (Fehler bei Byte %1: %2).")
        .arg(error.offset)
        .arg(error.errorString());
}

} // namespace

namespace {

// The root without its objects, which are most of the work: written in two halves.
QJsonObject rootWithoutObjects(const MapContent& content);

} // namespace

// Splits the objects at half their count. With 7 objects, records 0 to 2 are written here and 3 to
// 6 on a second thread started by std::async. The lambda captures by reference, which holds
// because second.get() is awaited before the function returns. indentedJson places both texts, in
// order, as the list under "objects".
QByteArray MapFile::write(const MapContent& content)
{
    const std::size_t half = content.objects.size() / 2;
    auto second = std::async(std::launch::async, [&] { return objectsText(content, half, content.objects.size()); });
    const QByteArray first = objectsText(content, 0, half);
    return indentedJson(rootWithoutObjects(content), QLatin1StringView("objects"), {first, second.get()});
}

// Builds the same content as a QJsonObject, objects included, all on the calling thread.
QJsonObject MapFile::toJson(const MapContent& content)
{
    QJsonObject root = rootWithoutObjects(content);
    root.insert(QLatin1StringView("objects"), objectsArray(content, 0, content.objects.size()));
    return root;
}

namespace {

// The landscape is taken out of the map section into a field of its own. It is empty when the
// section or the key is missing; among keys equal apart from case, the last one in the section
// wins. The other map options go to "mapOptions", one counter per type key to "counters" and the
// carried values to "editorMemory". "keptLines" is written only when there are any.
QJsonObject rootWithoutObjects(const MapContent& content)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), MapFile::kFormat);
    root.insert(QStringLiteral("version"), MapFile::kVersion);

    const OwnSection* options = findOwnSection(content.sections, kMapSection);
    QString landscape;
    if (options) {
        for (const OwnSection::Entry& entry : options->entries) {
            if (caselessEqual(entry.key.view(), kLandscapeKey))
                landscape = entry.value.toString();
        }
    }
    root.insert(QStringLiteral("landscape"), landscape);
    root.insert(QStringLiteral("mapOptions"), entriesObject(options, kLandscapeKey));


    QJsonObject counters;
    for (TypeKey type : allTypeKeys())
        counters.insert(typeKeyText(type), content.counters[std::size_t(type)]);
    root.insert(QStringLiteral("counters"), counters);

    QJsonObject carried;
    for (auto it = content.carried.cbegin(); it != content.carried.cend(); ++it)
        carried.insert(it.key(), it.value());
    root.insert(QStringLiteral("editorMemory"), carried);
    if (!content.keptLines.isEmpty())
        root.insert(QLatin1StringView("keptLines"), QJsonArray::fromStringList(content.keptLines.toStringList()));
    return root;
}

} // namespace

// `error` is written only when parsing fails, and then it must not be null; on success it is left
// untouched.
std::optional<QJsonObject> MapFile::parse(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError{};
    std::optional<QJsonObject> root = parseJson(bytes, QLatin1StringView("objects"), &parseError);
    if (!root)
        *error = parseProblem(bytes, parseError);
    return root;
}

// placeOfList splits the bytes into the root and the two halves of the list under "objects"; bytes
// not laid out that way give nothing. The second half is read on another thread while the first
// half and the root are read here. Any failure gives nothing, and read() then falls back to the
// general parser and its messages.
std::optional<MapFile::Read> MapFile::readAsWritten(const QByteArray& bytes)
{
    const QLatin1StringView key("objects");
    const std::optional<ListPlace> place = placeOfList(bytes, key);
    if (!place)
        return std::nullopt;
    auto second = std::async(std::launch::async, [&] { return readObjectsText(place->second); });
    std::optional<std::vector<ReadObject>> objects = readObjectsText(place->first);
    QJsonParseError error{};
    const QJsonDocument root = QJsonDocument::fromJson(place->root, &error);
    std::optional<std::vector<ReadObject>> secondHalf = second.get();
    // The root must carry "objects" as an empty list, so the objects come only from the two
    // halves.
    if (!objects || !secondHalf || error.error != QJsonParseError::NoError || !root.isObject()
        || root.object().value(key) != QJsonArray())
        return std::nullopt;
    // The second half is appended after the first, keeping the file's order, against which
    // fromJson checks the names.
    objects->insert(objects->end(), std::make_move_iterator(secondHalf->begin()),
                    std::make_move_iterator(secondHalf->end()));
    return fromJson(root.object(), &*objects);
}

MapFile::Read MapFile::read(const QByteArray& bytes)
{
    // Nearly every file is one the program wrote: read at once, as only its objects take time.
    if (std::optional<Read> read = readAsWritten(bytes))
        return std::move(*read);
    // Only bytes outside the written layout, or failing one of its stricter checks, are parsed in
    // full, so messages about malformed JSON come from parseProblem().
    QString error;
    const std::optional<QJsonObject> root = parse(bytes, &error);
    if (!root)
        return {std::nullopt, error};
    return fromJson(*root);
}

MapFile::Read MapFile::fromJson(const QJsonObject& root)
{
    return fromJson(root, nullptr);
}

// Checks the format name and the version first, then reads every field through one Reader so that
// the first problem found is the one reported. When `readObjects` is given, those objects replace
// the root's list; they are already read and range-checked, so only their names and count are
// checked here. Their vector is moved from.
MapFile::Read MapFile::fromJson(const QJsonObject& root, std::vector<ReadObject>* readObjects)
{
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        return {std::nullopt, Texts::tr("Die Datei ist keine Tolmarix-Karte (ihr fehlt die Angabe "
                                        "„format“: „%1“).").arg(kFormat)};
    const QJsonValue version = root.value(QStringLiteral("version"));
    // The version must be a whole number of at least 1: 1.5, 0 and a text are refused here, while
    // 2 passes and then fails the check against kVersion.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return {std::nullopt, Texts::tr("Die Versionsangabe „version“ der Karte fehlt oder ist keine ganze "
                                        "Zahl ab 1.")};
    if (version.toDouble() > kVersion)
        return {std::nullopt, Texts::tr("Die Karte wurde von einer neueren Version von Tolmarix geschrieben "
                                        "(Dateiformat %1); diese Version kennt nur das Dateiformat %2. Bitte "
                                        "Tolmarix aktualisieren.")
                                  .arg(version.toDouble())
                                  .arg(kVersion)};

    Reader reader;
    MapContent content;
    OwnSection options;
    // "mapOptions" is required: a missing or non-object value fails the group, and the section
    // then stays empty.
    reader.section(reader.group(root.value(QLatin1StringView("mapOptions")), {"mapOptions"}), {"mapOptions"}, options);
    const QString landscape = reader.text(root.value(QLatin1StringView("landscape")), {"landscape"});
    // The landscape field decides: any options entry with the landscape key, in any letter case,
    // is dropped and replaced by it, so exactly one such entry remains.
    std::erase_if(options.entries, [](const OwnSection::Entry& e) { return caselessEqual(e.key.view(), kLandscapeKey); });
    options.entries.push_back({kLandscapeKey, landscape});
    content.sections.insert({kMapSection}, std::move(options));

    // A non-empty result of mapNameEscape() becomes the error.
    for (const OwnSection::Entry& entry : content.sections[{kMapSection}].entries) {
        if (caselessEqual(entry.key.view(), kMapNameKey) && !reader.failed())
            reader.error = mapNameEscape(entry.value.view());
    }

    // Every known type needs a whole counter from 0 to ObjectTable::kCapacity, and a missing one
    // fails through number(). A counter of 3.5 or -1 passes number() but fails the check below.
    const QJsonObject counters = reader.group(root.value(QLatin1StringView("counters")), {"counters"});
    for (TypeKey type : allTypeKeys()) {
        const Place place{"counters", -1, nullptr, typeKeyText(type)};
        const double n = reader.number(counters.value(typeKeyText(type)), place);
        if (n < 0 || n > ObjectTable::kCapacity || n != std::floor(n))
            reader.fail(place, Texts::tr("keine ganze Zahl von 0 bis %1").arg(ObjectTable::kCapacity));
        content.counters[std::size_t(type)] = int(n);
    }
    // Keys that name no known type are refused too, so the counters hold one value for each type
    // and nothing else.
    for (auto it = counters.constBegin(); it != counters.constEnd() && !reader.failed(); ++it) {
        if (!typeKeyFromText(it.key()))
            reader.error = Texts::tr("„counters“ nennt die unbekannte Objektart „%1“.").arg(it.key());
    }

    // How many objects of each type have been met so far; after the loop this must equal the
    // counters.
    std::array<int, kTypeKeyCount> placed{};
    // Objects are named in the order of their placement: the type, a blank and the number
    // of objects of that type up to this one.
    auto named = [&](qsizetype i, const PlacedObject& object) {
        const std::optional<TypeKey> type = typeOfName(object.name);
        // For a type whose key text is T, with two objects of that type already placed, the name
        // must be exactly "T 3", whatever other types lie in between. A name of no known type gets
        // the second message.
        const QString expected =
            type ? typeKeyText(*type) + QLatin1Char(' ') + QString::number(placed[std::size_t(*type)] + 1) : QString();
        if (object.name != expected) {
            reader.error = type ? Texts::tr("Das Objekt an Stelle %1 heißt „%2“; an dieser Stelle muss es "
                                            "„%3“ heißen.").arg(i + 1).arg(object.name, expected)
                                : Texts::tr("Das Objekt an Stelle %1 heißt „%2“; das ist keine Objektart "
                                            "mit Nummer.").arg(i + 1).arg(object.name);
            return false;
        }
        ++placed[std::size_t(*type)];
        return true;
    };
    // Only non-empty sections are stored, under the object's name, so objects without entries add
    // no section.
    auto keep = [&](PlacedObject&& object, OwnSection&& section) {
        if (!section.entries.empty())
            content.sections.emplace(SectionName{object.name}, std::move(section));
        content.objects.push_back(std::move(object));
    };
    // On the fast path the root's list was already checked to be empty, so it is not read again.
    const QJsonArray objects = readObjects ? QJsonArray() : reader.list(root.value(QLatin1StringView("objects")), {"objects"});
    const qsizetype count = readObjects ? qsizetype(readObjects->size()) : objects.size();
    // More objects than ObjectTable::kCapacity are refused. The loop below then does not run, as
    // it checks failed() first.
    if (count > ObjectTable::kCapacity && !reader.failed())
        reader.error = Texts::tr("Die Karte hat %1 Objekte; eine Karte hält höchstens %2.")
                           .arg(count)
                           .arg(ObjectTable::kCapacity);
    content.objects.reserve(std::size_t(count));
    // One more than the objects, for the map section itself, since each object may add a section
    // of its own.
    content.sections.reserve(count + 1);
    for (qsizetype i = 0; i < count && !reader.failed(); ++i) {
        if (readObjects) {
            ReadObject& read = (*readObjects)[std::size_t(i)];
            if (named(i, read.object))
                keep(std::move(read.object), std::move(read.section));
            continue;
        }
        // A record that is not an object reads as empty, so every required field fails; the
        // record's own failure comes first and is the one reported.
        const QJsonObject record = reader.group(objects[i], {"objects", i});
        auto at = [i](const char* member) { return Place{"objects", i, member}; };
        PlacedObject object;
        object.name = reader.text(Reader::field(record, QLatin1StringView("name")), at("name"));
        object.x = float(reader.number(Reader::field(record, QLatin1StringView("x")), at("x")));
        object.y = float(reader.number(Reader::field(record, QLatin1StringView("y")), at("y")));
        // Flags may be left out and then read as false, matching objectsArray(), which writes only
        // true flags.
        object.deleted = reader.flag(Reader::field(record, QLatin1StringView("deleted")), at("deleted"));
        object.moved = reader.flag(Reader::field(record, QLatin1StringView("moved")), at("moved"));
        // The name is checked before the entries, so a misnamed object is reported by its position
        // and name, not by a problem inside its entries.
        if (reader.failed() || !named(i, object))
            break;
        OwnSection section;
        // Entries are optional; when present they must be an object of texts.
        const QJsonValue entries = Reader::field(record, QLatin1StringView("entries"));
        if (!entries.isUndefined())
            reader.section(reader.group(entries, at("entries")), at("entries"), section);
        if (!reader.failed())
            keep(std::move(object), std::move(section));
    }
    // When the counts differ, the first type in allTypeKeys() order whose counter disagrees is
    // named, for example a counter of 4 for a type that has 3 objects.
    if (!reader.failed() && placed != content.counters) {
        for (TypeKey type : allTypeKeys()) {
            const std::size_t t = std::size_t(type);
            if (placed[t] != content.counters[t] && reader.error.isEmpty())
                reader.error = Texts::tr("Der Zähler „%1“ steht auf %2, die Karte hat aber %3 Objekte dieser "
                                         "Art.").arg(typeKeyText(type)).arg(content.counters[t]).arg(placed[t]);
        }
    }

    // Lines kept from an imported script; a map without any leaves the field out.
    const QJsonValue kept = root.value(QLatin1StringView("keptLines"));
    if (!kept.isUndefined()) {
        // When present, "keptLines" must be a list of texts; reading stops at the first element
        // that is not one.
        const QJsonArray lines = reader.list(kept, {"keptLines"});
        for (qsizetype i = 0; i < lines.size() && !reader.failed(); ++i) {
            content.keptLines << reader.text(lines[i], {"keptLines", i});
        }
    }

    // "editorMemory" is required, like "mapOptions". Its entries, merged where keys differ only in
    // case, become the carried values.
    OwnSection memory;
    reader.section(reader.group(root.value(QLatin1StringView("editorMemory")), {"editorMemory"}), {"editorMemory"},
                   memory);
    for (const OwnSection::Entry& entry : memory.entries)
        content.carried.insert(entry.key.toString(), entry.value.toString());

    // Content is returned only when no check failed; otherwise only the first error is returned.
    if (reader.failed())
        return {std::nullopt, reader.error};
    return {std::move(content), {}};
}

// readWholeFile is given kMaxBytes and a message for larger files, with both sizes in German
// format and no decimals. Every refusal, from reading or from checking, is prefixed with the path
// in native separators.
MapFile::Read MapFile::load(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto refused = [&](const QString& why) {
        return Read{std::nullopt, Texts::tr("Die Karte „%1“ wurde nicht geöffnet. %2").arg(shown, why)};
    };
    const FileContent file = readWholeFile(path, {kMaxBytes, [](qint64 size) {
        return Texts::tr("Mit %1 ist die Datei viel zu groß für eine Karte (höchstens %2); sie ist wohl keine "
                         "Tolmarix-Karte.")
            .arg(QLocale(QLocale::German).formattedDataSize(size, 0),
                 QLocale(QLocale::German).formattedDataSize(kMaxBytes, 0));
    }});
    if (!file.bytes)
        return refused(file.problem);
    Read read = MapFile::read(*file.bytes);
    if (!read.content)
        return refused(read.error);
    return read;
}

// The whole file is built in memory by write() before replaceFile runs; a failed replacement gets
// its reason wrapped in a sentence naming the path.
WriteResult MapFile::save(const QString& path, const MapContent& content)
{
    WriteResult result = replaceFile(path, write(content));
    if (!result)
        result.error = Texts::tr("Die Karte „%1“ wurde nicht gespeichert. %2 Eine frühere Datei dieses Namens "
                                 "bleibt unverändert.")
                           .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}
