#include "document/JsonHalves.h"

#include <QJsonDocument>
#include <future>

namespace {

QByteArray emptyList(QLatin1StringView key)
{
    return "\n    \"" + QByteArray(key.data(), key.size()) + "\": [\n    ]";
}

QByteArray listStart(QLatin1StringView key)
{
    return "\n    \"" + QByteArray(key.data(), key.size()) + "\": [\n";
}

std::optional<QJsonObject> parseAtOnce(const QByteArray& bytes, QJsonParseError* error)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes, error);
    if (error->error != QJsonParseError::NoError)
        return std::nullopt;
    return document.object();
}

} // namespace

QByteArray indentedJson(QJsonObject root, QLatin1StringView key, const QByteArrayList& pieces)
{
    root.insert(key, QJsonArray());
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const QByteArray empty = emptyList(key);
    const qsizetype at = text.indexOf(empty);
    const QByteArray start = listStart(key);
    qsizetype size = text.size();
    for (const QByteArray& piece : pieces)
        size += piece.size() + 2;
    // Many megabytes: put together once, in place.
    QByteArray whole;
    whole.reserve(size + start.size());
    whole += QByteArrayView(text).first(at);
    bool any = false;
    for (const QByteArray& piece : pieces) {
        if (piece.isEmpty())
            continue;
        whole += any ? QByteArrayView(",\n") : QByteArrayView(start);
        whole += piece;
        any = true;
    }
    if (!any)
        return text;
    whole += "\n    ]";
    whole += QByteArrayView(text).sliced(at + empty.size());
    return whole;
}

std::optional<ListPlace> placeOfList(const QByteArray& bytes, QLatin1StringView key)
{
    const QByteArray start = listStart(key);
    const qsizetype open = bytes.indexOf(start);
    // Looked for from the end, where it stands in the program's files; a list ended
    // elsewhere leaves the elements with a part of the root, which their reader refuses.
    const qsizetype close = open < 0 ? -1 : bytes.lastIndexOf("\n    ]");
    if (open < 0 || close < open)
        return std::nullopt;
    ListPlace place;
    place.root = bytes.left(open) + emptyList(key) + bytes.sliced(close + 6);
    // An empty list ends right after its start, the start's line end being the end's.
    const qsizetype from = open + start.size();
    const QByteArrayView elements = close < from ? QByteArrayView() : QByteArrayView(bytes).sliced(from, close - from);
    // Elements of the list stand eight blanks in: between two of them near its middle.
    static const QByteArray between = "\n        },\n        {\n";
    const qsizetype cut = elements.indexOf(between, elements.size() / 2);
    if (cut < 0) {
        place.first = elements;
    } else {
        place.first = elements.first(cut + 10);                       // up to its "        }"
        place.second = elements.sliced(cut + between.size() - 10);    // from its "        {"
    }
    return place;
}

std::optional<QJsonObject> parseJson(const QByteArray& bytes, QLatin1StringView key, QJsonParseError* error)
{
    const std::optional<ListPlace> place = placeOfList(bytes, key);
    if (!place || place->second.isEmpty())
        return parseAtOnce(bytes, error);
    auto list = [](QByteArrayView elements) {
        QJsonParseError listError{};
        const QJsonDocument half = QJsonDocument::fromJson("[\n" + elements.toByteArray() + "\n]", &listError);
        return listError.error == QJsonParseError::NoError ? std::optional<QJsonArray>(half.array()) : std::nullopt;
    };
    auto second = std::async(std::launch::async, [&] { return list(place->second); });
    const std::optional<QJsonArray> first = list(place->first);
    QJsonParseError rootError{};
    QJsonObject root = QJsonDocument::fromJson(place->root, &rootError).object();
    const std::optional<QJsonArray> secondHalf = second.get();
    // A half that was not a list of elements means the cut fell elsewhere: all at once.
    if (!first || !secondHalf || first->isEmpty() || secondHalf->isEmpty()
        || rootError.error != QJsonParseError::NoError || !root.value(key).isArray()
        || !root.value(key).toArray().isEmpty())
        return parseAtOnce(bytes, error);
    QJsonArray all = *first;
    for (const QJsonValue& value : *secondHalf)
        all.append(value);
    root.insert(key, all);
    *error = {};
    return root;
}
