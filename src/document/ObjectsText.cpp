#include "document/ObjectsText.h"

#include "store/CaseFold.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

char hexDigit(unsigned value)
{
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
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(c, s[++i]);
            out += char(0xf0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3f));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            appendEscape(out, c);
        } else {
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

const OwnSection* sectionOf(const OwnSections& sections, const QString& name)
{
    const auto it = sections.constFind(folded(name));
    return it == sections.cend() ? nullptr : &*it;
}

// An object's entries, keys in the order a QJsonObject keeps them.
void appendEntries(std::string& out, const OwnSection& section)
{
    std::vector<const OwnSection::Entry*> sorted;
    sorted.reserve(section.entries.size());
    for (const OwnSection::Entry& entry : section.entries)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->key < b->key; });
    out += "{\n";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        out += "                ";
        appendString(out, sorted[i]->key);
        out += ": ";
        appendString(out, sorted[i]->value);
        out += i + 1 < sorted.size() ? ",\n" : "\n";
    }
    out += "            }";
}

} // namespace

QByteArray objectsText(const MapContent& content, std::size_t first, std::size_t last)
{
    constexpr const char* kIn = "            ";
    std::string out;
    out.reserve((last - first) * 512);
    for (std::size_t i = first; i < last; ++i) {
        const PlacedObject& object = content.objects[i];
        if (i > first)
            out += ",\n";
        // Flags that are false and empty entries are left out: most objects have them.
        out += "        {\n";
        if (object.deleted) {
            appendMember(out, kIn, "deleted");
            out += "true,\n";
        }
        if (const OwnSection* section = sectionOf(content.sections, object.name); section && !section->entries.empty()) {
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
        appendNumber(out, double(object.x));
        out += ",\n";
        appendMember(out, kIn, "y");
        appendNumber(out, double(object.y));
        out += "\n        }";
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}
