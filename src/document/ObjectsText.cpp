/*
 * Writes object records as JSON text laid out exactly like the map file's indented output, and
 * reads such text back with a small hand-written parser. objectsText() turns a range of objects
 * into comma-separated records without enclosing brackets, with members in alphabetical order and
 * entries sorted by key. readObjectsText() reads that form through ListReader, readRecord and
 * readEntries. It accepts any JSON whitespace but refuses anything else unexpected: unknown or
 * repeated members, unsorted entry keys, unpaired surrogates, invalid UTF-8. A refusal gives
 * nothing rather than a message, so MapFile falls back to its general JSON reader.
 */
#include "document/ObjectsText.h"

#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

char hexDigit(unsigned value)
{
    // Lowercase: 10 gives 'a', 15 gives 'f'.
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void appendEscape(std::string& out, char16_t c)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hexDigit((c >> shift) & 0xf);
}

// A text between double quotes as Qt's JSON writer escapes it: quote, backslash and
// control characters escaped, everything else UTF-8, a lone surrogate as \uXXXX.
void appendString(std::string& out, QStringView text)
{
    out += '"';
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        // Printable ASCII except quote and backslash is copied as is, 0x7f included.
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            out += char(c);
        } else if (c < 0x80) {
            out += '\\';
            switch (c) {
            case u'"': out += '"'; break;
            case u'\\': out += '\\'; break;
            case u'\b': out += 'b'; break;
            case u'\f': out += 'f'; break;
            case u'\n': out += 'n'; break;
            case u'\r': out += 'r'; break;
            case u'\t': out += 't'; break;
            default:
                out.pop_back();
                appendEscape(out, c);
            }
        } else if (c < 0x800) {
            // Two UTF-8 bytes: U+00E9 (233) gives 0xC0|3 = 0xC3 and 0x80|41 = 0xA9.
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // A valid pair is combined into one code point and written as four bytes; ++i consumes
            // the low half.
            const char32_t u = QChar::surrogateToUcs4(c, s[++i]);
            out += char(0xf0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3f));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            // A surrogate without its partner has no UTF-8 form, so it stays escaped.
            appendEscape(out, c);
        } else {
            // Every other unit below 0x10000 takes three bytes.
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    out += '"';
}

// A whole number is written as one, as QJsonValue keeps it; any other as the shortest
// text that reads back the same.
void appendNumber(std::string& out, double value)
{
    // Non-finite values have no JSON form and become null. Whole numbers below 2^53 in size, where
    // a double holds every integer, are written without a fraction, so 12.0 gives 12. Anything
    // else gets the shortest text that reads back to the same double, such as 2.5.
    if (!std::isfinite(value))
        out += "null";
    else if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        out += std::to_string(qint64(value));
    else
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

void appendMember(std::string& out, const char* indent, const char* key)
{
    out += indent;
    out += '"';
    out += key;
    out += "\": ";
}

// An object's entries, keys in the order a QJsonObject keeps them.
void appendEntries(std::string& out, const OwnSection& section)
{
    // Pointers are sorted rather than the entries, so the section keeps its own order.
    // readEntries() requires this strictly ascending order when reading back.
    std::vector<const OwnSection::Entry*> sorted;
    sorted.reserve(section.entries.size());
    for (const OwnSection::Entry& entry : section.entries)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->key.view() < b->key.view(); });
    // Entries are indented 16 spaces and their closing brace 12, one level below the record's
    // members.
    out += "{\n";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        out += "                ";
        appendString(out, sorted[i]->key.view());
        out += ": ";
        appendString(out, sorted[i]->value.view());
        out += i + 1 < sorted.size() ? ",\n" : "\n";
    }
    out += "            }";
}

} // namespace

QByteArray objectsText(const MapContent& content, std::size_t first, std::size_t last)
{
    // Members are indented 12 spaces and record braces 8.
    constexpr const char* kIn = "            ";
    std::string out;
    // 512 bytes per record is a first guess to spare reallocations; the string grows past it when
    // needed.
    out.reserve((last - first) * 512);
    for (std::size_t i = first; i < last; ++i) {
        const PlacedObject& object = content.objects[i];
        // Records are separated by a comma and newline, with none after the last and no brackets
        // around them.
        if (i > first)
            out += ",\n";
        // Flags that are false and empty entries are left out: most objects have them.
        out += "        {\n";
        // Members come in alphabetical order (deleted, entries, moved, name, x, y), the order in
        // which a QJsonObject keeps its keys.
        if (object.deleted) {
            appendMember(out, kIn, "deleted");
            out += "true,\n";
        }
        if (const OwnSection* section = findOwnSection(content.sections, object.name); section && !section->entries.empty()) {
            appendMember(out, kIn, "entries");
            appendEntries(out, *section);
            out += ",\n";
        }
        if (object.moved) {
            appendMember(out, kIn, "moved");
            out += "true,\n";
        }
        appendMember(out, kIn, "name");
        appendString(out, object.name);
        out += ",\n";
        appendMember(out, kIn, "x");
        // Float positions are widened to double, so 0.1f is written with more digits than 0.1
        // would be: the shortest text for the widened double.
        appendNumber(out, double(object.x));
        out += ",\n";
        appendMember(out, kIn, "y");
        appendNumber(out, double(object.y));
        out += "\n        }";
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

namespace {

// A reader that gives up at the first thing it does not expect.
class ListReader {
public:
    // at_ is the cursor and end_ is one past the last byte; the viewed bytes must outlive the
    // reader.
    explicit ListReader(QByteArrayView text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd()
    {
        // Whitespace is skipped before every check, so any amount of it between tokens is
        // accepted.
        skipSpace();
        return at_ == end_;
    }

    bool take(char c)
    {
        skipSpace();
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }

    // A member's name: one of the record's fields, all plain ASCII.
    std::optional<QByteArrayView> fieldName()
    {
        // Names with escapes or non-ASCII bytes are refused rather than decoded; every known field
        // name is plain ASCII.
        if (!take('"'))
            return std::nullopt;
        const char* start = at_;
        while (at_ != end_ && *at_ != '"' && *at_ != '\\' && uchar(*at_) >= 0x20 && uchar(*at_) < 0x80)
            ++at_;
        if (at_ == end_ || *at_ != '"')
            return std::nullopt;
        // Returns the name without quotes and moves past the closing quote.
        return QByteArrayView(start, at_++ - start);
    }

    std::optional<QString> string()
    {
        if (!take('"'))
            return std::nullopt;
        QString text;
        // Runs of raw text, each ended by the closing quote or an escape.
        for (;;) {
            const char* start = at_;
            bool plain = true;
            // A raw control byte below 0x20 is invalid JSON and refuses the text. Runs end only at
            // an ASCII quote or backslash, so no UTF-8 sequence is split between two runs and each
            // run decodes on its own.
            while (at_ != end_ && *at_ != '"' && *at_ != '\\') {
                if (uchar(*at_) < 0x20)
                    return std::nullopt;
                plain = plain && uchar(*at_) < 0x80;
                ++at_;
            }
            // A run that reaches the end of the text has no closing quote.
            if (!appendUtf8(text, QByteArrayView(start, at_ - start), plain) || at_ == end_)
                return std::nullopt;
            if (*at_ == '"') {
                ++at_;
                return text;
            }
            if (!escape(text))
                return std::nullopt;
        }
    }

    // A number as QJsonValue gives it: a whole number within 64 bits as that number.
    std::optional<double> number()
    {
        // Follows JSON's number grammar: an optional minus, digits without a leading zero, then an
        // optional fraction and an optional exponent, each with at least one digit. "-", "01",
        // "1." and "1e" are refused; "0" and "-0.5" pass.
        skipSpace();
        const char* start = at_;
        if (at_ != end_ && *at_ == '-')
            ++at_;
        const char* digits = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
            ++at_;
        // at_ == digits is tested first, so *digits is read only when a digit is there.
        if (at_ == digits || (*digits == '0' && at_ - digits > 1))
            return std::nullopt;
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            const char* fraction = ++at_;
            while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
                ++at_;
            if (at_ == fraction)
                return std::nullopt;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-'))
                ++at_;
            const char* exponent = at_;
            while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
                ++at_;
            if (at_ == exponent)
                return std::nullopt;
        }
        // Without a fraction or exponent the digits are read as a 64-bit integer, so "12" gives
        // 12.0, and a number too large for that is refused. Otherwise from_chars reads a double:
        // "1.5e3" gives 1500.
        if (whole) {
            qint64 value = 0;
            if (std::from_chars(start, at_, value).ec != std::errc())
                return std::nullopt;
            return double(value);
        }
        double value = 0;
        if (std::from_chars(start, at_, value).ec != std::errc())
            return std::nullopt;
        return value;
    }

    std::optional<bool> flag()
    {
        skipSpace();
        // The words are matched as prefixes; what follows must still be a comma or a closing brace
        // for the record to pass.
        for (const auto& [word, value] : {std::pair{QByteArrayView("true"), true}, {QByteArrayView("false"), false}}) {
            if (QByteArrayView(at_, end_ - at_).startsWith(word)) {
                at_ += word.size();
                return value;
            }
        }
        return std::nullopt;
    }

private:
    void skipSpace()
    {
        // The four whitespace characters JSON allows: space, newline, carriage return and tab.
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    static bool appendUtf8(QString& text, QByteArrayView bytes, bool plain)
    {
        // All-ASCII runs are taken byte by byte as Latin-1, which for ASCII equals UTF-8 and skips
        // the decoder.
        if (plain) {
            if (text.isEmpty())
                text = QString::fromLatin1(bytes);
            else
                text += QLatin1StringView(bytes);
            return true;
        }
        // A stateless decoder for each run; hasError() turns any invalid byte sequence into a
        // refusal.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text += decoder.decode(bytes);
        return !decoder.hasError();
    }

    std::optional<char16_t> hex4()
    {
        // Exactly four hex digits are needed: from_chars must stop after the fourth, so "12g4" or
        // a sign is refused.
        if (end_ - at_ < 4)
            return std::nullopt;
        unsigned value = 0;
        if (std::from_chars(at_, at_ + 4, value, 16).ptr != at_ + 4)
            return std::nullopt;
        at_ += 4;
        return char16_t(value);
    }

    // A backslash and what it stands for; a surrogate only as a whole pair.
    bool escape(QString& text)
    {
        // at_ stands on the backslash, and the backslash and the escaped character are consumed
        // together.
        if (end_ - at_ < 2)
            return false;
        const char c = at_[1];
        at_ += 2;
        switch (c) {
        case '"': text += u'"'; return true;
        case '\\': text += u'\\'; return true;
        case '/': text += u'/'; return true;
        case 'b': text += u'\b'; return true;
        case 'f': text += u'\f'; return true;
        case 'n': text += u'\n'; return true;
        case 'r': text += u'\r'; return true;
        case 't': text += u'\t'; return true;
        case 'u': break;
        default: return false;
        }
        const std::optional<char16_t> unit = hex4();
        if (!unit)
            return false;
        if (!QChar::isSurrogate(*unit)) {
            text += QChar(*unit);
            return true;
        }
        if (!QChar::isHighSurrogate(*unit) || end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u')
            return false;
        at_ += 2;
        const std::optional<char16_t> low = hex4();
        if (!low || !QChar::isLowSurrogate(*low))
            return false;
        text += QChar(*unit);
        text += QChar(*low);
        return true;
    }

    const char* at_;
    const char* end_;
};

// The entries of one record, keys in the order objectsText() writes them; keys that
// differ only in letter case are left to the general reader.
bool readEntries(ListReader& reader, OwnSection& section)
{
    // Keys must be strictly ascending, as appendEntries() sorts them: "a" then "b" passes, while
    // "b" before "a" or "a" twice is refused. The find() check refuses a key already present, so
    // such duplicates reach the general reader, which merges them.
    if (!reader.take('{'))
        return false;
    if (reader.take('}'))
        return true;
    do {
        std::optional<QString> key = reader.string();
        if (!key || !reader.take(':'))
            return false;
        std::optional<QString> value = reader.string();
        if (!value || (!section.entries.empty() && !(section.entries.back().key.view() < *key)) || section.find(*key))
            return false;
        section.entries.push_back({*key, *value});
    } while (reader.take(','));
    return reader.take('}');
}

// The same range as the position check in MapFile's Reader, then narrowed to float.
std::optional<float> position(ListReader& reader)
{
    const std::optional<double> value = reader.number();
    if (!value || std::fabs(*value) > kFarthestPosition)
        return std::nullopt;
    return float(*value);
}

bool readRecord(ListReader& reader, ReadObject& read)
{
    if (!reader.take('{'))
        return false;
    // Fields are looked up by name, so their order within a record does not matter here, though
    // objectsText() writes them alphabetically.
    enum Field { Deleted, Entries, Moved, Name, X, Y, kFields };
    static const QByteArrayView kNames[kFields] = {"deleted", "entries", "moved", "name", "x", "y"};
    bool seen[kFields] = {};
    do {
        const std::optional<QByteArrayView> name = reader.fieldName();
        if (!name || !reader.take(':'))
            return false;
        const auto field = std::find(std::begin(kNames), std::end(kNames), *name) - std::begin(kNames);
        // An unknown member or one given twice refuses the record.
        if (field == kFields || seen[field])
            return false;
        seen[field] = true;
        bool good = false;
        switch (Field(field)) {
        case Deleted:
        case Moved: {
            const std::optional<bool> flag = reader.flag();
            (field == Deleted ? read.object.deleted : read.object.moved) = flag.value_or(false);
            good = flag.has_value();
            break;
        }
        case Entries:
            good = readEntries(reader, read.section);
            break;
        case Name: {
            std::optional<QString> text = reader.string();
            good = text.has_value();
            if (good)
                read.object.name = std::move(*text);
            break;
        }
        case X:
        case Y: {
            const std::optional<float> at = position(reader);
            (field == X ? read.object.x : read.object.y) = at.value_or(0);
            good = at.has_value();
            break;
        }
        case kFields:
            break;
        }
        if (!good)
            return false;
    } while (reader.take(','));
    // name, x and y are required; deleted, moved and entries may be left out and then keep the
    // values of a newly created ReadObject.
    return reader.take('}') && seen[Name] && seen[X] && seen[Y];
}

} // namespace

std::optional<std::vector<ReadObject>> readObjectsText(QByteArrayView text)
{
    ListReader reader(text);
    std::vector<ReadObject> objects;
    // One record per 256 bytes of text as a first guess for the vector's size.
    objects.reserve(std::size_t(text.size() / 256));
    // Text holding only whitespace is an empty list.
    if (reader.atEnd())
        return objects;
    do {
        // The record is created in the vector and filled in place; if any record fails, the whole
        // list is given up.
        if (!readRecord(reader, objects.emplace_back()))
            return std::nullopt;
    } while (reader.take(','));
    // Stray bytes after the last record refuse the text.
    if (!reader.atEnd())
        return std::nullopt;
    return objects;
}
