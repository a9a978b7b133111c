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

std::optional<QJsonObject> parseJson(const QByteArray& bytes, QLatin1StringView key, QJsonParseError* error)
{
    const QByteArray start = listStart(key);
    const qsizetype open = bytes.indexOf(start);
    const qsizetype close = open < 0 ? -1 : bytes.indexOf("\n    ]", open);
    // Elements of the list stand eight blanks in: between two of them near its middle.
    static const QByteArray between = "\n        },\n        {\n";
    const qsizetype cut = close < 0 ? -1 : bytes.indexOf(between, open + (close - open) / 2);
    if (cut < 0 || cut > close)
        return parseAtOnce(bytes, error);

    const qsizetype firstFrom = open + start.size();
    const qsizetype secondFrom = cut + between.size() - 10; // at the second half's "        {"
    auto second = std::async(std::launch::async, [&]() -> std::optional<QJsonArray> {
        QJsonParseError secondError{};
        const QJsonDocument half =
            QJsonDocument::fromJson("[\n" + bytes.sliced(secondFrom, close - secondFrom) + "\n]", &secondError);
        if (secondError.error != QJsonParseError::NoError)
            return std::nullopt;
        return half.array();
    });
    QJsonParseError firstError{};
    const QJsonArray first =
        QJsonDocument::fromJson("[\n" + bytes.sliced(firstFrom, cut + 10 - firstFrom) + "\n]", &firstError).array();
    QJsonParseError rootError{};
    QJsonObject root = QJsonDocument::fromJson(bytes.left(open) + emptyList(key) + bytes.sliced(close + 6), &rootError)
                           .object();
    const std::optional<QJsonArray> secondHalf = second.get();
    // A half that was not a list of elements means the cut fell elsewhere: all at once.
    if (!secondHalf || secondHalf->isEmpty() || firstError.error != QJsonParseError::NoError
        || rootError.error != QJsonParseError::NoError || first.isEmpty() || !root.value(key).isArray()
        || !root.value(key).toArray().isEmpty())
        return parseAtOnce(bytes, error);
    QJsonArray all = first;
    for (const QJsonValue& value : *secondHalf)
        all.append(value);
    root.insert(key, all);
    *error = {};
    return root;
}
