#pragma once

#include "document/MapContent.h"
#include "store/StoreBatch.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

struct ReadObject;

// The map file: UTF-8 JSON with a format name and a version, keys in a stable order and
// indented, so two versions of a map diff well. Both directions live here; the layout is
// described in docs/map-format.md.
class MapFile {
public:
    static constexpr int kVersion = 1;
    static const QString kFormat;
    // The file name extension, with its dot.
    static const QString kExtension;
    // Larger files are refused before they are read: a map of 32767 objects takes some MB.
    static constexpr qint64 kMaxBytes = 128 * 1024 * 1024;

    static QByteArray write(const MapContent& content);
    static QJsonObject toJson(const MapContent& content);

    struct Read {
        std::optional<MapContent> content;
        QString error; // a German sentence about what is wrong, when there is no content
    };
    // The content of the bytes of a map file, checked through and through.
    static Read read(const QByteArray& bytes);
    static Read fromJson(const QJsonObject& root);
    // The bytes as a JSON object; the error says why they are none.
    static std::optional<QJsonObject> parse(const QByteArray& bytes, QString* error);

    // Reads the file at `path`; the error names the file.
    static Read load(const QString& path);
    // Replaces the file at `path` only by a complete one; on failure an earlier file stays
    // as it was and the result names the file and the reason.
    static WriteResult save(const QString& path, const MapContent& content);

private:
    // A file as the program writes it, its objects read by a reader of their own; nothing
    // when it is laid out otherwise.
    static std::optional<Read> readAsWritten(const QByteArray& bytes);
    // `readObjects`, when given, are the objects in place of the root's list.
    static Read fromJson(const QJsonObject& root, std::vector<ReadObject>* readObjects);
};
