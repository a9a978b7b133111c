#pragma once

#include "document/ObjectsText.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class MapDocument;
class MapEntries;

// Objects taken from a map for the clipboard, in table order: each with its name, its
// place in picture pixels, its flags and every entry stored for it.
using CopiedObjects = std::vector<ReadObject>;

// The clipboard holds them under a type of the program's own, so maps can be copied
// between two running copies, and as the plain text of their script lines.
inline const QString kObjectsMimeType = QStringLiteral("application/x-tolmarix-objects");

// The objects at `indices` (table order, none deleted) as the map holds them now.
CopiedObjects copyObjects(const MapDocument& document, const std::vector<int>& indices);

// The objects in the layout of a map file's list "objects", below a root naming the
// format of copied objects and its version.
QByteArray copiedObjectsData(const CopiedObjects& objects);

struct CopiedRead {
    std::optional<CopiedObjects> objects;
    QString error; // a German sentence for the status bar, when there are none
};
// The objects of clipboard bytes; none for bytes that are no copied objects or are damaged.
CopiedRead readCopiedObjects(const QByteArray& bytes);

// Their stored statements as the script holds them, a line each; `entries` gives the store
// the map reads.
QString copiedScriptText(const CopiedObjects& objects, const MapEntries& entries);
