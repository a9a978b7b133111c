#include "import/ScriptText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ScriptText)
};

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr qsizetype kPieceBytes = 256 * 1024;

// The bytes of the first piece of `bytes`: about kPieceBytes, up to a line end that no
// character or CR LF crosses.
qsizetype pieceSize(QByteArrayView bytes)
{
    qsizetype size = std::min(kPieceBytes, bytes.size());
    while (size < bytes.size() && bytes[size - 1] != '\n' && (bytes[size - 1] != '\r' || bytes[size] == '\n'))
        ++size;
    return size;
}

void splitLines(QStringView text, std::deque<QStringView>& lines)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.sliced(start));
}

} // namespace

QString scriptSizeProblem(qint64 size)
{
    if (size <= kMaxScriptBytes)
        return {};
    const QLocale german(QLocale::German);
    return Texts::tr("Mit %1 ist die Datei viel zu groß für ein Skript (höchstens %2); sie ist wohl kein "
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
        script.problem = Texts::tr("Die Datei enthält Binärdaten (Nullbytes); sie ist kein Skript.");
        return script;
    }
    QByteArrayView rest = bytes;
    enum class Encoding { Utf8, Latin1, Windows1252 } encoding = Encoding::Windows1252;
    QStringDecoder windows1252;
    if (bytes.startsWith(kUtf8Mark)) {
        rest = rest.sliced(3);
        encoding = Encoding::Utf8;
    } else if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80 && uchar(c) < 0xa0; })) {
        // Windows-1252 differs from Latin-1 only there; Latin-1 is read much faster.
        encoding = Encoding::Latin1;
    } else {
        windows1252 = QStringDecoder("windows-1252");
        // Qt offers Windows-1252 only through ICU.
        if (!windows1252.isValid()) {
            script.problem = Texts::tr("Dieses System bietet die Zeichenkodierung Windows-1252 nicht an.");
            return script;
        }
    }
    const auto decode = [&](QByteArrayView piece) -> QString {
        switch (encoding) {
        case Encoding::Utf8:
            return QString::fromUtf8(piece);
        case Encoding::Latin1:
            return QString::fromLatin1(piece);
        case Encoding::Windows1252:
            break;
        }
        return windows1252(piece);
    };
    while (!rest.isEmpty()) {
        const qsizetype size = pieceSize(rest);
        script.pieces.push_back(decode(rest.first(size)));
        rest = rest.sliced(size);
        splitLines(script.pieces.back(), script.lines);
        script.piecesEnd.push_back(script.lines.size());
    }
    return script;
}
