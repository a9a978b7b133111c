/*
 * Checks that importing a script and writing it again gives the same script. scriptOfImport
 * imports the bytes into a document over the store and composes its script, or returns the refusal
 * or writing problem as text. roundTripDifference then walks both scripts line by line and names
 * the first line that was not written again.
 */
#include "support/ScriptRoundTrip.h"

#include "document/MapDocument.h"
#include "export/ScriptWriter.h"
#include "import/ScriptImport.h"

#include <QByteArrayList>
#include <QStringDecoder>

namespace {

std::string shown(const QByteArray& line)
{
    // Script bytes are decoded as windows-1252 so failure messages show them as readable text.
    QStringDecoder decode("windows-1252");
    return QString(decode(line)).toStdString();
}

} // namespace

QByteArray scriptOfImport(const QByteArray& script, SettingsStore& store)
{
    ImportedScript imported = importScript(script);
    if (!imported.content)
        return "import refused: " + imported.error.toUtf8();
    MapDocument document(store);
    document.replace(*imported.content, {}, true, std::move(imported.notes));
    const ComposedScript composed = composeScript(document.entries(), document.state(), document.keptLines());
    return composed.problem.isEmpty() ? composed.bytes : "not written: " + composed.problem.toUtf8();
}

std::string roundTripDifference(const QByteArray& script, const QByteArray& again)
{
    const QByteArrayList before = script.split('\n');
    const QByteArrayList after = again.split('\n');
    qsizetype j = 0;
    // Each line of the first script must either match the next unmatched line of the second,
    // advancing j, or be a lone "\r" that may be dropped; "a\r", "\r", "b" against "a\r", "b"
    // passes.
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (j < after.size() && before[i] == after[j])
            ++j;
        else if (before[i] != "\r")
            return "line " + std::to_string(i + 1) + " of the script, \"" + shown(before[i].chopped(before[i].endsWith('\r')))
                + "\", is not written again; in its place stands \""
                + (j < after.size() ? shown(after[j]) : std::string("(the end)")) + "\"";
    }
    // Lines still left in the second script were written beyond the first one's end.
    if (j != after.size())
        return "written after the script's last line: \"" + shown(after[j]) + "\"";
    return {};
}
