#include "document/MapFile.h"

#include "export/FileReplacement.h"
#include "model/NumberText.h"
#include "model/ObjectTable.h"
#include "store/CaseFold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>

const QString MapFile::kFormat = QStringLiteral("tolmarix-map");
const QString MapFile::kExtension = QStringLiteral(".tolmarix");

namespace {

// Positions beyond this are no map's, whatever was scrolled or deleted.
constexpr double kFarthest = 10'000'000;

QJsonObject entriesObject(const OwnSection* section, const QString& leaveOut = {})
{
    QJsonObject object;
    if (section) {
        for (const OwnSection::Entry& entry : section->entries) {
            if (leaveOut.isEmpty() || folded(entry.key) != folded(leaveOut))
                object.insert(entry.key, entry.value);
        }
    }
    return object;
}

const OwnSection* sectionOf(const OwnSections& sections, const QString& name)
{
    const auto it = sections.constFind(folded(name));
    return it == sections.cend() ? nullptr : &*it;
}

// Reading goes through one field after another; the first one that is wrong stops it.
class Reader {
public:
    QString error;

    bool failed() const { return !error.isEmpty(); }

    void fail(const QString& path, const QString& expected)
    {
        if (error.isEmpty())
            error = QStringLiteral("Das Feld „%1“ fehlt oder ist kein%2.").arg(path, expected);
    }
    static QJsonValue field(const QJsonObject& object, const QString& name)
    {
        const auto it = object.constFind(name);
        return it == object.constEnd() ? QJsonValue(QJsonValue::Undefined) : *it;
    }
    QString text(const QJsonObject& object, const QString& name, const QString& path)
    {
        const QJsonValue value = field(object, name);
        if (!value.isString())
            fail(path, QStringLiteral(" Text"));
        return value.toString();
    }
    double number(const QJsonObject& object, const QString& name, const QString& path)
    {
        const QJsonValue value = field(object, name);
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || std::fabs(value.toDouble()) > kFarthest)
            fail(path, QStringLiteral("e Zahl im Bereich der Karte"));
        return value.toDouble();
    }
    bool flag(const QJsonObject& object, const QString& name, const QString& path)
    {
        const QJsonValue value = field(object, name);
        if (!value.isBool())
            fail(path, QStringLiteral(" Wahrheitswert (true oder false)"));
        return value.toBool();
    }
    QJsonObject group(const QJsonObject& object, const QString& name, const QString& path)
    {
        const QJsonValue value = field(object, name);
        if (!value.isObject())
            fail(path, QStringLiteral(" Objekt in geschweiften Klammern"));
        return value.toObject();
    }
    QJsonArray list(const QJsonObject& object, const QString& name, const QString& path)
    {
        const QJsonValue value = field(object, name);
        if (!value.isArray())
            fail(path, QStringLiteral("e Liste in eckigen Klammern"));
        return value.toArray();
    }
    // An object whose every value is a text.
    void texts(const QJsonObject& object, const QString& path, auto put)
    {
        for (auto it = object.constBegin(); it != object.constEnd() && !failed(); ++it) {
            if (!it.value().isString())
                fail(path + QLatin1Char('.') + it.key(), QStringLiteral(" Text"));
            else
                put(it.key(), it.value().toString());
        }
    }
};

QString parseProblem(const QByteArray& bytes, const QJsonParseError& error)
{
    if (bytes.trimmed().isEmpty())
        return QStringLiteral("Die Datei ist leer.");
    if (bytes.contains('\0'))
        return QStringLiteral("Die Datei enthält Binärdaten und ist keine Tolmarix-Karte.");
    // A file cut short ends inside its data: the parser stops at its last byte.
    if (error.offset >= bytes.trimmed().size() - 1)
        return QStringLiteral("Die Datei endet mitten in den Daten; sie ist wohl unvollständig (abgebrochen beim "
                              "Schreiben oder Kopieren).");
    return QStringLiteral("Die Datei ist keine gültige JSON-Datei (Fehler bei Byte %1: %2).")
        .arg(error.offset)
        .arg(error.errorString());
}

} // namespace

QByteArray MapFile::write(const MapContent& content)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("version"), kVersion);

    const OwnSection* options = sectionOf(content.sections, kMapSection);
    QString landscape;
    if (options) {
        for (const OwnSection::Entry& entry : options->entries) {
            if (folded(entry.key) == folded(kLandscapeKey))
                landscape = entry.value;
        }
    }
    root.insert(QStringLiteral("landscape"), landscape);
    root.insert(QStringLiteral("mapOptions"), entriesObject(options, kLandscapeKey));

    QJsonArray objects;
    for (const PlacedObject& object : content.objects) {
        QJsonObject record;
        record.insert(QStringLiteral("name"), object.name);
        record.insert(QStringLiteral("x"), double(object.x));
        record.insert(QStringLiteral("y"), double(object.y));
        record.insert(QStringLiteral("deleted"), object.deleted);
        record.insert(QStringLiteral("moved"), object.moved);
        record.insert(QStringLiteral("entries"), entriesObject(sectionOf(content.sections, object.name)));
        objects.append(record);
    }
    root.insert(QStringLiteral("objects"), objects);

    QJsonObject counters;
    for (TypeKey type : allTypeKeys())
        counters.insert(typeKeyText(type), content.counters[std::size_t(type)]);
    root.insert(QStringLiteral("counters"), counters);

    QJsonObject carried;
    for (auto it = content.carried.cbegin(); it != content.carried.cend(); ++it)
        carried.insert(it.key(), it.value());
    root.insert(QStringLiteral("editorMemory"), carried);

    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

MapFile::Read MapFile::read(const QByteArray& bytes)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, parseProblem(bytes, parseError)};
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat)
        return {std::nullopt, QStringLiteral("Die Datei ist keine Tolmarix-Karte (ihr fehlt die Angabe "
                                             "„format“: „%1“).").arg(kFormat)};
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return {std::nullopt, QStringLiteral("Die Versionsangabe „version“ der Karte fehlt oder ist keine ganze "
                                             "Zahl ab 1.")};
    if (version.toDouble() > kVersion)
        return {std::nullopt, QStringLiteral("Die Karte wurde von einer neueren Version von Tolmarix geschrieben "
                                             "(Dateiformat %1); diese Version kennt nur das Dateiformat %2. Bitte "
                                             "Tolmarix aktualisieren.")
                                  .arg(version.toDouble())
                                  .arg(kVersion)};

    Reader reader;
    MapContent content;
    const QString landscape = reader.text(root, QStringLiteral("landscape"), QStringLiteral("landscape"));
    putEntry(content.sections, kMapSection, kLandscapeKey, landscape);
    reader.texts(reader.group(root, QStringLiteral("mapOptions"), QStringLiteral("mapOptions")),
                 QStringLiteral("mapOptions"), [&](const QString& key, const QString& value) {
                     putEntry(content.sections, kMapSection, key, value);
                 });

    const QJsonObject counters = reader.group(root, QStringLiteral("counters"), QStringLiteral("counters"));
    for (TypeKey type : allTypeKeys()) {
        const QString path = QStringLiteral("counters.") + typeKeyText(type);
        const double n = reader.number(counters, typeKeyText(type), path);
        if (n < 0 || n > ObjectTable::kCapacity || n != std::floor(n))
            reader.fail(path, QStringLiteral("e ganze Zahl von 0 bis %1").arg(ObjectTable::kCapacity));
        content.counters[std::size_t(type)] = int(n);
    }
    for (auto it = counters.constBegin(); it != counters.constEnd() && !reader.failed(); ++it) {
        if (!typeKeyFromText(it.key()))
            reader.error = QStringLiteral("„counters“ nennt die unbekannte Objektart „%1“.").arg(it.key());
    }

    const QJsonArray objects = reader.list(root, QStringLiteral("objects"), QStringLiteral("objects"));
    if (objects.size() > ObjectTable::kCapacity && !reader.failed())
        reader.error = QStringLiteral("Die Karte hat %1 Objekte; eine Karte hält höchstens %2.")
                           .arg(objects.size())
                           .arg(ObjectTable::kCapacity);
    std::array<int, kTypeKeyCount> placed{};
    content.objects.reserve(std::size_t(objects.size()));
    for (qsizetype i = 0; i < objects.size() && !reader.failed(); ++i) {
        const QString path = QStringLiteral("objects[%1]").arg(i);
        if (!objects[i].isObject()) {
            reader.fail(path, QStringLiteral(" Objekt in geschweiften Klammern"));
            break;
        }
        const QJsonObject record = objects[i].toObject();
        PlacedObject object;
        object.name = reader.text(record, QStringLiteral("name"), path + QStringLiteral(".name"));
        object.x = float(reader.number(record, QStringLiteral("x"), path + QStringLiteral(".x")));
        object.y = float(reader.number(record, QStringLiteral("y"), path + QStringLiteral(".y")));
        object.deleted = reader.flag(record, QStringLiteral("deleted"), path + QStringLiteral(".deleted"));
        object.moved = reader.flag(record, QStringLiteral("moved"), path + QStringLiteral(".moved"));
        reader.texts(reader.group(record, QStringLiteral("entries"), path + QStringLiteral(".entries")),
                     path + QStringLiteral(".entries"), [&](const QString& key, const QString& value) {
                         putEntry(content.sections, object.name, key, value);
                     });
        if (reader.failed())
            break;
        // Objects are named in the order of their placement: the type, a blank and the
        // number of objects of that type up to this one.
        const std::optional<TypeKey> type = typeOfName(object.name);
        const QString expected = type ? typeKeyText(*type) + numberText(double(placed[std::size_t(*type)] + 1))
                                      : QString();
        if (!type || object.name != expected) {
            reader.error = type ? QStringLiteral("Das Objekt an Stelle %1 heißt „%2“; an dieser Stelle muss es "
                                                 "„%3“ heißen.").arg(i + 1).arg(object.name, expected)
                                : QStringLiteral("Das Objekt an Stelle %1 heißt „%2“; das ist keine Objektart "
                                                 "mit Nummer.").arg(i + 1).arg(object.name);
            break;
        }
        ++placed[std::size_t(*type)];
        content.objects.push_back(std::move(object));
    }
    if (!reader.failed() && placed != content.counters) {
        for (TypeKey type : allTypeKeys()) {
            const std::size_t t = std::size_t(type);
            if (placed[t] != content.counters[t] && reader.error.isEmpty())
                reader.error = QStringLiteral("Der Zähler „%1“ steht auf %2, die Karte hat aber %3 Objekte dieser "
                                              "Art.").arg(typeKeyText(type)).arg(content.counters[t]).arg(placed[t]);
        }
    }

    reader.texts(reader.group(root, QStringLiteral("editorMemory"), QStringLiteral("editorMemory")),
                 QStringLiteral("editorMemory"),
                 [&](const QString& key, const QString& value) { content.carried.insert(key, value); });

    if (reader.failed())
        return {std::nullopt, reader.error};
    return {std::move(content), {}};
}

MapFile::Read MapFile::load(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto refused = [&](const QString& why) {
        return Read{std::nullopt, QStringLiteral("Die Karte „%1“ wurde nicht geöffnet. %2").arg(shown, why)};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return refused(QStringLiteral("Die Datei gibt es nicht (mehr)."));
        return refused(QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString()));
    }
    if (QFileInfo(path).isDir())
        return refused(QStringLiteral("Das ist ein Ordner, keine Datei."));
    if (file.size() > kMaxBytes) {
        return refused(QStringLiteral("Mit %1 ist die Datei viel zu groß für eine Karte (höchstens %2); sie ist "
                                      "wohl keine Tolmarix-Karte.")
                           .arg(QLocale(QLocale::German).formattedDataSize(file.size()),
                                QLocale(QLocale::German).formattedDataSize(kMaxBytes)));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString()));
    Read read = MapFile::read(bytes);
    if (!read.content)
        return refused(read.error);
    return read;
}

WriteResult MapFile::save(const QString& path, const MapContent& content)
{
    WriteResult result = replaceFile(path, write(content));
    if (!result)
        result.error = QStringLiteral("Die Karte „%1“ wurde nicht gespeichert. %2 Eine frühere Datei dieses Namens "
                                      "bleibt unverändert.")
                           .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}
