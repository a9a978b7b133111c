#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLatin1StringView>
#include <optional>

// Qt's JSON classes write and parse on one thread. A map's bulk is one list of its root
// object; it is written apart from the root, and parsed in two halves side by side, with
// the same bytes and the same values as doing it all at once.

// The indented text of `root` with the list `key` holding `pieces`: each the text of
// some of its elements as they stand in the file, eight blanks in and separated by ",\n".
QByteArray indentedJson(QJsonObject root, QLatin1StringView key, const QByteArrayList& pieces);

// Where the list `key` stands in `bytes` as indentedJson() writes it: the text with the
// list left empty, and the list's elements in two halves (the second empty when there is
// no place to cut); views into `bytes`.
struct ListPlace {
    QByteArray root;
    QByteArrayView first;
    QByteArrayView second;
};
std::optional<ListPlace> placeOfList(const QByteArray& bytes, QLatin1StringView key);

// The object in `bytes`. When the list `key` stands as indentedJson() writes it, its two
// halves are parsed side by side; otherwise, and whenever that fails, it is parsed at once.
std::optional<QJsonObject> parseJson(const QByteArray& bytes, QLatin1StringView key, QJsonParseError* error);
