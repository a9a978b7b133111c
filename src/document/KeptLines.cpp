/*
 * Packs lines into one byte buffer with a span for each: a line whose characters all fit one byte
 * takes a byte per character, any other line its raw UTF-16. Reading unpacks a span back into a
 * QString. reorder() permutes only the spans and leaves the bytes where they lie.
 */
#include "document/KeptLines.h"

#include <algorithm>
#include <cstring>

KeptLines::KeptLines(std::initializer_list<QString> lines)
{
    for (const QString& line : lines)
        append(line);
}

void KeptLines::append(QStringView line)
{
    // One character above U+00FF makes the whole line wide: "Größe" stays narrow (ö is U+00F6, ß
    // U+00DF), while a five-character line holding "€" takes ten bytes.
    const bool wide = std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0xff; });
    const qsizetype start = text_.size();
    if (wide) {
        text_.resize(start + line.size() * 2);
        std::memcpy(text_.data() + start, line.data(), std::size_t(line.size()) * 2);
    } else {
        text_.resize(start + line.size());
        char* out = text_.data() + start;
        // Each character is at most 0xff here, so cutting it to a char loses nothing and
        // fromLatin1() gives it back.
        for (const QChar c : line)
            *out++ = char(c.unicode());
    }
    // A script holds at most 64 MB and a map file 128 MB: every offset fits 32 bits.
    spans_.append({quint32(start), quint32(line.size()), wide});
}

void KeptLines::reserve(qsizetype characters, qsizetype count)
{
    text_.reserve(text_.size() + characters);
    spans_.reserve(spans_.size() + count);
}

void KeptLines::squeeze()
{
    text_.squeeze();
    spans_.squeeze();
}

QString KeptLines::operator[](qsizetype at) const
{
    const Span span = spans_[at];
    const char* start = text_.constData() + span.start;
    if (!span.wide)
        return QString::fromLatin1(start, span.size);
    // The buffer keeps no alignment for two-byte characters.
    QString line(span.size, Qt::Uninitialized);
    std::memcpy(line.data(), start, std::size_t(span.size) * 2);
    return line;
}

QStringList KeptLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines << (*this)[i];
    return lines;
}

void KeptLines::reorder(const std::vector<qsizetype>& order)
{
    QList<Span> spans;
    // The result has as many lines as `order` has entries, each the old line at the place it
    // names; the text buffer stays as it is.
    spans.reserve(qsizetype(order.size()));
    for (const qsizetype at : order)
        spans.append(spans_[at]);
    spans_ = std::move(spans);
}

namespace {

template <typename Lines>
bool sameLines(const KeptLines& kept, const Lines& other)
{
    if (kept.size() != other.size())
        return false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Compares decoded texts, building a QString for each line on both sides; a different
        // count ends it before any line is read.
        if (kept[i] != other[i])
            return false;
    }
    return true;
}

} // namespace

bool KeptLines::operator==(const KeptLines& other) const
{
    return sameLines(*this, other);
}

bool KeptLines::operator==(const QStringList& other) const
{
    return sameLines(*this, other);
}
