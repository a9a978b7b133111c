/*
 * Sets up, for each test, a temporary folder holding a SQLite settings store and an empty "maps"
 * folder for scripts, with a MapDocument over the store. The placing and deleting helpers set the
 * shared state's mouse position before calling the document, so they go the same way as clicks in
 * the editor. The other helpers write the script and read or write files in the folder. The free
 * functions build by hand the script the game expects.
 */
#include "ScriptFixture.h"

#include "export/ScriptWriter.h"

#include <QDir>
#include <QFile>

// Members are built in declaration order: dir first, since the store file and the folder lie in
// it, then the store, then the document made over *store, which must outlive it.
ScriptFixture::ScriptFixture()
    : store(SettingsStore::open(dir.file("store/kavrel.sqlite3")).store),
      document(std::make_unique<MapDocument>(*store)), folder(dir.file("maps"))
{
    // Scripts are only written into a folder that exists, so it is made here.
    EXPECT_TRUE(QDir().mkpath(folder));
}

void ScriptFixture::set(const QString& section, const QString& key, const QString& value)
{
    ASSERT_TRUE(store->write(section, key, value).ok());
}

void ScriptFixture::nextRun()
{
    // The document goes first because it was made over the store that is about to be replaced.
    document.reset();
    // The same store file is opened again, so entries written before are found, and a new document
    // is built over it as a fresh run would build one.
    store = SettingsStore::open(dir.file("store/kavrel.sqlite3")).store;
    document = std::make_unique<MapDocument>(*store);
}

int ScriptFixture::place(TypeKey key)
{
    SharedState& state = this->state();
    // Each object goes 20 picture units right of the last: with two objects already counted, the
    // next one lands at (60, 20).
    state.mouseX = qint16(20 * (state.count() + 1));
    state.mouseY = 20;
    return document->place(key);
}

void ScriptFixture::deleteObject(int index)
{
    SharedState& state = this->state();
    // A point five units from the object's own position is taken to hit it. The assert below shows
    // whether the object at index was the one deleted.
    state.mouseX = qint16(state.objects()[index].x + 5);
    state.mouseY = qint16(state.objects()[index].y + 5);
    // Sets currentIndex to the object under the mouse, as a click would, for the document's
    // delete.
    state.scanFirstHit();
    document->deleteObject(state.currentIndex);
    // A deleted object keeps its record, moved to SharedState::kDeletedPosition.
    ASSERT_EQ(state.objects()[index].x, SharedState::kDeletedPosition);
}

QByteArray ScriptFixture::exported()
{
    const WriteResult result = writeScript(document->entries(), document->state(), folder);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    // The file is found by the stored map name, so a name with a folder part reads from that
    // subfolder.
    return fileBytes(store->read(u"mapoption", u"name") + ".txt");
}

QStringList ScriptFixture::folderEntries() const
{
    // Hidden and system entries are listed so a leftover temporary file would show. Sorting by
    // name makes the list comparable with a fixed QStringList.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray ScriptFixture::fileBytes(const QString& name) const
{
    QFile file(QDir(folder).filePath(name));
    // A missing file fails this check but still returns empty bytes, so the comparison that
    // follows reports the difference too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void ScriptFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write would leave a starting file different from the bytes the test compares
    // against.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray crlfLines(const QByteArrayList& lines)
{
    QByteArray bytes;
    // Every line ends in CR LF, the last one included; an empty list gives empty bytes.
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QByteArray expectedScript(const QByteArray& landscapeLine, const QByteArray& name, const QByteArray& message,
                          const QByteArrayList& beforePlayers, const QByteArrayList& afterPlayers)
{
    // The fixed lines add up to 19 for an empty map with a landscape: these two, the landscape
    // line when given, nine more header lines, three computer-player lines and four weather lines.
    QByteArrayList lines = {"VERSION(2.300000)", "SET_LAND_NUMBER (0)"};
    if (!landscapeLine.isEmpty())
        lines << landscapeLine;
    // Name and message go between the quotes as given, with no escaping, so callers pass the bytes
    // the script must hold.
    lines << "START_CAMERA_POS (\"2816.90,2740.75\")"
          << "SET_GLOBAL_LAND_BALANCE(4, 2.750000)"
          << "SET_GLOBAL_LAND_BALANCE(5, 4.000000)"
          << "SET_GLOBAL_LAND_BALANCE(6, 20.000000)"
          << "SET_TOWN_INFLUENCE_MULTIPLIER (0.4)"
          << "SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)"
          << "SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)"
          << "START_GAME_MESSAGE(\"" + name + "\", 3)"
          << "ADD_GAME_MESSAGE_LINE(\"" + message + "\", 3)";
    lines << beforePlayers;
    lines << "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")"
          << "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")"
          << "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")";
    lines << afterPlayers;
    lines << "CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)"
          << "CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)"
          << "CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)"
          << "CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)";
    return crlfLines(lines);
}
