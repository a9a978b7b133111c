#pragma once

#include "document/ImportNotes.h"
#include "document/MapContent.h"
#include "import/PositionReading.h"
#include "store/StoreBatch.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// The map an import builds, object by object in the order of the script, as if they were
// placed in that order.
class ImportedMap {
public:
    // For a script of about `lines` statements.
    explicit ImportedMap(int lines);

    // The name of the object of `type` with `serial`: "Hütte 3".
    static QString nameOf(TypeKey type, int serial);
    // The serial the next object of `type` gets.
    int nextSerial(TypeKey type) const { return content_.counters[std::size_t(type)] + 1; }
    // Whether an object of `type` can still get `serial`: none has it yet and the table
    // has room for it and for those before it that the script does not hold.
    bool takes(TypeKey type, int serial) const;
    // Adds the object of `type` with `serial` at `point`, from line `line` of the script,
    // and returns its record. Serials before it that the script does not hold become
    // deleted objects, so every object keeps the number its statements carry.
    int add(TypeKey type, int serial, PicturePoint point, int line);
    // The entries of a confirmation: one section, each key once.
    void store(const StoreBatch& batch);
    void carry(const CarriedValues& values);
    void note(MapProblem::Severity severity, const QString& text, int record, int line);

    // How many more records the table takes.
    int room() const;
    // The record of the first hut at `point`; 0 for none.
    int hutAt(PicturePoint point) const;
    int serialOf(int record) const;
    const std::vector<PlacedObject>& objects() const { return content_.objects; }

    MapContent& content() { return content_; }
    ImportNotes& notes() { return notes_; }

private:
    int append(const QString& name, PicturePoint point, bool deleted);

    MapContent content_;
    ImportNotes notes_;
    QHash<quint64, int> huts_; // by position: the first hut's record
    QSet<EntryText> values_; // every value stored so far, each held once
};
