#include "import/ScriptText.h"

#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

} // namespace

QString scriptSizeProblem(qint64 size)
{
    if (size <= kMaxScriptBytes)
        return {};
    const QLocale german(QLocale::German);
    return QStringLiteral("Mit %1 ist die Datei viel zu groß für ein Skript (höchstens %2); sie ist wohl kein "
                          "Skript.")
        .arg(german.formattedDataSize(size, 0), german.formattedDataSize(kMaxScriptBytes, 0));
}

ScriptText scriptText(const QByteArray& bytes)
{
    ScriptText script;
    script.problem = scriptSizeProblem(bytes.size());
    if (!script.problem.isEmpty())
        return script;
    // Text has no zero bytes; pictures, programs, archives and UTF-16 text have many.
    if (bytes.contains('\0')) {
        script.problem = QStringLiteral("Die Datei enthält Binärdaten (Nullbytes); sie ist kein Skript.");
        return script;
    }
    if (bytes.startsWith(kUtf8Mark)) {
        script.text = QString::fromUtf8(bytes.sliced(3));
    } else if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80 && uchar(c) < 0xa0; })) {
        // Windows-1252 differs from Latin-1 only there; Latin-1 is read much faster.
        script.text = QString::fromLatin1(bytes);
    } else {
        QStringDecoder decode("windows-1252");
        // Qt offers Windows-1252 only through ICU.
        if (!decode.isValid()) {
            script.problem = QStringLiteral("Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.");
            return script;
        }
        script.text = decode(bytes);
    }

    const QStringView text = script.text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        script.lines.push_back(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        script.lines.push_back(text.sliced(start));
    return script;
}
