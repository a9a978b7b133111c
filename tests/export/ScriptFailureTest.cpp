/*
 * Drives writeScript into each way it can refuse or fail, and checks both the message and the
 * folder afterwards. Refusals come from the map name: a missing subfolder, a name too long for the
 * script and its temporary file, or a NUL. Others come from stored text holding a line break or a
 * character the script cannot hold. A failed write is forced by a file-size limit. In every case
 * the folder must keep exactly what it had, with nothing new, no temporary file and any earlier
 * script unchanged.
 */
#include "ScriptFixture.h"

#include "export/ScriptWriter.h"

#include <csignal>
#include <sys/resource.h>

namespace {

class ScriptFailureTest : public ScriptFixture {
protected:
    // Writes the script expecting a failure; returns its message.
    QString failure()
    {
        // The same call as a real export, over the fixture's entries and state and into its
        // folder.
        const WriteResult result = writeScript(document->entries(), document->state(), folder);
        EXPECT_FALSE(result.ok());
        return result.error;
    }
};

TEST_F(ScriptFailureTest, MissingFolderIsReportedAndNothingIsCreated)
{
    set("mapoption", "name", "fehlt/karte");
    // The map name puts the script in a subfolder "fehlt" that was never made.
    const QString error = failure();
    EXPECT_TRUE(error.contains("fehlt/karte.txt")) << error.toStdString();
    EXPECT_TRUE(error.contains("Den Ordner")) << error.toStdString();
    EXPECT_TRUE(error.contains("gibt es nicht")) << error.toStdString();
    // The missing subfolder is not created just to let the write succeed.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(ScriptFailureTest, NamesTooLongForTheTemporaryFileAreRefusedClearly)
{
    // 255 bytes is the longest file name here; ".txt" takes four of them, and the
    // temporary file beside the script seven more.
    for (const int length : {245, 300}) {
        set("mapoption", "name", QString(length, QChar('k')));
        const QString error = failure();
        // With 245 letters the file name has 249 bytes, one more than the 255 − 7 = 248 allowed;
        // 300 letters give 304. Each 'k' is one byte, so length + 4 counts the ".txt" as well.
        EXPECT_TRUE(error.contains(QString("Der Dateiname ist zu lang: %1 Bytes, hier sind höchstens 248 möglich.")
                                       .arg(length + 4)))
            << error.toStdString();
    }
    // Neither refused name leaves a script or a temporary file behind.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(ScriptFailureTest, LongestNamesThatLeaveRoomAreWritten)
{
    // Writing it again replaces the earlier file of that name.
    for (const int length : {240, 244, 244}) {
        // 240 letters give 244 bytes, and 244 letters give exactly the 248 allowed. The second
        // pass with 244 writes over the first.
        const QString name(length, QChar('k'));
        set("mapoption", "name", name);
        const WriteResult result = writeScript(document->entries(), document->state(), folder);
        EXPECT_TRUE(result.ok()) << length << " " << result.error.toStdString();
        EXPECT_TRUE(fileBytes(name + ".txt").startsWith("VERSION(2.300000)\r\n")) << length;
    }
    // Two names were used, so there are two scripts and no temporary file beside them.
    EXPECT_EQ(folderEntries().size(), 2);
}

TEST_F(ScriptFailureTest, NameWithANulCharacterWritesNothing)
{
    // The system cuts a file name at its first NUL: the script would land under "Karte".
    set("mapoption", "name", QString("Karte") + QChar(0) + "Insel");
    // Only that some message comes back is checked, not its wording.
    EXPECT_FALSE(failure().isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

struct BadTextCase {
    const char* section;
    const char* key;
    QString value;
    const char* named; // what the message names
};

// The cases cover characters Windows-1252 has no byte for and the three kinds of line break: CR
// LF, a lone LF and a lone CR. The characters are U+0100, an emoji outside the Basic Multilingual
// Plane, and a Polish letter in the message. The key set as "Bel2code" is expected in the message
// as "bel2code".
TEST_F(ScriptFailureTest, TextThatCannotStandInTheScriptLeavesTheEarlierFile)
{
    const BadTextCase cases[] = {
        {"Lager 1", "Zeile", "CREATE_STORAGE(\"Ā\")",
         "Der Eintrag „Zeile“ von „Lager 1“ enthält das Zeichen „Ā“ (U+0100)"},
        {"DorfZ 1", "Bel2code", "SET_TOWN_BELIEF( 0, \"PLAYER_TWO\", 😀)",
         "Der Eintrag „bel2code“ von „DorfZ 1“ enthält das Zeichen „😀“ (U+1F600)"},
        {"mapoption", "message", "Grüße aus Łódź", "Der Eintrag „message“ von „mapoption“ enthält das Zeichen „Ł“"},
        {"Hütte 1", "homezeile", "CREATE_ABODE(\r\n0)", "Der Eintrag „homezeile“ von „Hütte 1“ enthält einen Zeilenumbruch"},
        {"mapoption", "message", "erste Zeile\nzweite Zeile",
         "Der Eintrag „message“ von „mapoption“ enthält einen Zeilenumbruch"},
        {"Zitadelle 2", "Zeile2", "CITADEL\r", "Der Eintrag „Zeile2“ von „Zitadelle 2“ enthält einen Zeilenumbruch"},
    };
    set("mapoption", "name", "Karte");
    // Places the objects the cases write for, with two citadels so that "Zitadelle 2" is a placed
    // object.
    place(TypeKey::Zitadelle);
    place(TypeKey::Zitadelle);
    place(TypeKey::DorfZ);
    place(TypeKey::Lager);
    place(TypeKey::Huette);
    set("DorfZ 1", "Spell3code", "SPELL(\"HEAL_PU2\")");
    // Each case must leave this file exactly as it is: a refused export writes nothing, not even
    // part of a script.
    const QByteArray earlier = "an earlier script\r\n";
    writeFile("Karte.txt", earlier);

    for (const BadTextCase& c : cases) {
        // The entry's earlier value is kept and set back at the end of the pass, so each case
        // meets only its own bad text.
        const QString before = store->read(QString(c.section), QString(c.key));
        set(c.section, c.key, c.value);
        // The size is taken after the bad value is set, so any entry the failed export added would
        // show.
        const qsizetype entries = store->size();
        const QString error = failure();
        // The message must name both the entry at fault and the script file that was not written.
        EXPECT_TRUE(error.contains(QString(c.named))) << error.toStdString();
        EXPECT_TRUE(error.contains("Karte.txt")) << error.toStdString();
        EXPECT_EQ(fileBytes("Karte.txt"), earlier) << c.named;
        EXPECT_EQ(folderEntries(), QStringList{"Karte.txt"}) << c.named;
        EXPECT_EQ(store->size(), entries) << c.named;
        set(c.section, c.key, before);
    }
}

TEST_F(ScriptFailureTest, MapNameWithALineBreakWritesNothing)
{
    set("mapoption", "name", "Karte\n");
    // A line break in the map name is refused like one in any other entry, and the folder stays
    // empty.
    const QString error = failure();
    EXPECT_TRUE(error.contains("Der Eintrag „name“ von „mapoption“ enthält einen Zeilenumbruch"))
        << error.toStdString();
    EXPECT_TRUE(folderEntries().isEmpty());
}

// Lets files of this process grow to `bytes` at most, as a nearly full disk would.
class FileSizeLimit {
public:
    // Keeps the old limit and the old SIGXFSZ handler for the destructor. With the signal ignored,
    // a write past the limit fails with an error the writer can report. By default the signal
    // would end the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the
        // soft one again.
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor, so the limit lasts only as long as the object.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST_F(ScriptFailureTest, FailedWriteLeavesTheEarlierFileAndNoTemporaryFile)
{
    set("mapoption", "name", "Karte");
    set("mapoption", "scape", "FourGods");
    // An earlier script with another map name and no landscape line, so it differs from what this
    // export would write.
    const QByteArray earlier = expectedScript("", "Vorher", "", {}, {});
    writeFile("Karte.txt", earlier);

    QString error;
    {
        // The first three header lines alone are longer than 100 bytes, so the write cannot
        // finish.
        const FileSizeLimit limit(100);
        error = failure();
    }
    EXPECT_TRUE(error.contains("Karte.txt")) << error.toStdString();
    EXPECT_TRUE(error.contains("ließ sich nicht schreiben")) << error.toStdString();
    // No partly written script takes the earlier one's place, and no temporary file stays in the
    // folder.
    EXPECT_EQ(fileBytes("Karte.txt"), earlier);
    EXPECT_EQ(folderEntries(), QStringList{"Karte.txt"});

    // Room again: the same export goes through.
    EXPECT_EQ(exported(), expectedScript(kFourGods, "Karte", "", {}, {}));
}

} // namespace
