#include "import/ImportedMap.h"

#include "model/ObjectKinds.h"
#include "model/ObjectTable.h"
#include "model/SharedState.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportedMap)
};

quint64 positionKey(PicturePoint point)
{
    quint32 x = 0;
    quint32 y = 0;
    std::memcpy(&x, &point.x, sizeof x);
    std::memcpy(&y, &point.y, sizeof y);
    return quint64(x) << 32 | y;
}

// Where "Löschen" puts an object of an unscrolled map.
constexpr PicturePoint kDeletedPoint{SharedState::kDeletedPosition, SharedState::kDeletedPosition};

} // namespace

ImportedMap::ImportedMap(int lines)
{
    // Most lines of a script make an object of their own.
    content_.objects.reserve(std::size_t(std::min(lines, ObjectTable::kCapacity)) + 1);
    content_.sections.reserve(std::min(lines, ObjectTable::kCapacity) + 1);
    // Every map begins with the human player's citadel, which has no statements, so no
    // script tells where it stands.
    append(nameOf(TypeKey::Zitadelle, 1), kDeletedPoint, true);
}

QString ImportedMap::nameOf(TypeKey type, int serial)
{
    const QStringView key = objectKind(type).key;
    QString name;
    name.reserve(key.size() + 6);
    return name.append(key).append(QLatin1Char(' ')).append(QString::number(serial));
}

bool ImportedMap::takes(TypeKey type, int serial) const
{
    const int before = content_.counters[std::size_t(type)];
    return serial > before && serial - before <= room();
}

int ImportedMap::room() const
{
    return ObjectTable::kCapacity - int(content_.objects.size());
}

int ImportedMap::add(TypeKey type, int serial, PicturePoint point, int line)
{
    const QString name = nameOf(type, serial);
    while (nextSerial(type) < serial) {
        const QString missing = nameOf(type, nextSerial(type));
        const int record = append(missing, kDeletedPoint, true);
        note(MapProblem::Severity::Information,
             Texts::tr("„%1“ steht nicht im Skript; es ist als gelöschtes Objekt angelegt, damit „%2“ seine "
                       "Nummer behält.")
                 .arg(missing, name),
             record, line);
    }
    const int record = append(name, point, false);
    if (type == TypeKey::Huette && !huts_.contains(positionKey(point)))
        huts_.insert(positionKey(point), record);
    return record;
}

int ImportedMap::append(const QString& name, PicturePoint point, bool deleted)
{
    content_.objects.push_back({name, point.x, point.y, deleted, false});
    ++content_.counters[std::size_t(*typeOfName(name))];
    return int(content_.objects.size());
}

void ImportedMap::store(const StoreBatch& batch)
{
    // A confirmation writes each key of one section once: the section is made whole here,
    // and the keys, the same few for every object, are shared, as are the values many
    // objects store alike (their box texts, say).
    if (batch.isEmpty())
        return;
    // The section is that of the object added last, whose name is held once for both.
    const QString& object = content_.objects.back().name;
    const QString& name = batch.entries().front().section;
    OwnSection section;
    section.entries.reserve(batch.entries().size());
    for (const StoreBatch::Entry& entry : batch.entries())
        section.entries.push_back({entry.key, *values_.insert(entry.value)});
    content_.sections.emplace(SectionName{name == object ? object : name}, std::move(section));
}

void ImportedMap::carry(const CarriedValues& values)
{
    content_.carried.insert(values);
}

void ImportedMap::note(MapProblem::Severity severity, const QString& text, int record, int line)
{
    notes_.add(severity, text, record ? content_.objects[std::size_t(record - 1)].name : QString(), record, line);
}

int ImportedMap::hutAt(PicturePoint point) const
{
    return huts_.value(positionKey(point));
}

int ImportedMap::serialOf(int record) const
{
    return content_.objects[std::size_t(record - 1)].name.section(QLatin1Char(' '), -1).toInt();
}
