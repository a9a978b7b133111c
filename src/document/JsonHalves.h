#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLatin1StringView>
#include <optional>

// Qt's JSON classes write and parse on one thread. A map's bulk is one list of its root
// object; these functions do that list in two halves side by side and give the same
// bytes and the same values as doing it all at once.

// The indented text of `root` with `list`, one of its keys, holding the two halves.
QByteArray indentedJson(QJsonObject root, QLatin1StringView key, const QJsonArray& first, const QJsonArray& second);

// The object in `bytes`. When the list `key` stands as indentedJson() writes it, its two
// halves are parsed side by side; otherwise, and whenever that fails, it is parsed at once.
std::optional<QJsonObject> parseJson(const QByteArray& bytes, QLatin1StringView key, QJsonParseError* error);
