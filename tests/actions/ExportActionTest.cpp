/*
 * Checks the export action, which writes a script file named after the map name from the options
 * window into the given directory. Because the export goes to the working directory, the fixture
 * creates a per-test "maps" directory, switches into it and restores the previous directory on
 * teardown. One test follows options, stored lines and placements through to the exact bytes of
 * the script; the other forces a write failure and expects a single error message and no file.
 */
#include "actions/ExportAction.h"
#include "document/MapDocument.h"
#include "editors/MapOptionsWindow.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// "Erstellen" writes into the working directory: each test gets its own.
class ExportActionTest : public ProgramFixture {
protected:
    // Saves the working directory before changing it, so the destructor can restore it for the
    // tests that follow.
    ExportActionTest() : saved_(QDir::currentPath())
    {
        EXPECT_TRUE(QDir().mkpath(maps));
        EXPECT_TRUE(QDir::setCurrent(maps));
    }
    ~ExportActionTest() override { QDir::setCurrent(saved_); }

    // Reads a script from the maps directory, recording a failure and returning whatever was read
    // if the file cannot be opened.
    QByteArray script(const QString& name)
    {
        QFile file(QDir(maps).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    QString maps = dir.file("maps");

private:
    QString saved_;
};

TEST_F(ExportActionTest, WritesTheMapNamedInTheOptionsIntoTheWorkingDirectory)
{
    MapOptionsWindow& options = program->mapOptions();
    options.show();
    ASSERT_TRUE(waitActive(&options));
    typeInto(control<QLineEdit>(&options, "name_karte"), "Insel");
    // The start message keeps its embedded quotes unescaped in the written script.
    typeInto(control<QLineEdit>(&options, "startnachricht_karte"), "Los \"geht's\"");
    click(control<QPushButton>(&options, "ok_button"));
    ASSERT_TRUE(store->write("mapoption", "scape", "twogods").ok());
    place(TypeKey::Zitadelle, 10, 10);
    place(TypeKey::Lager, 40, 40);
    // The stored line for the storage pit appears word for word as its own script line.
    ASSERT_TRUE(store->write("Lager 1", "Zeile", "STORAGE_PIT").ok());

    exportScript(program->document(), reporter, QDir::currentPath());

    EXPECT_TRUE(reporter.boxes.isEmpty());
    // Exactly one file, hidden ones included, named from the map name "Insel" plus ".txt".
    EXPECT_EQ(QDir(maps).entryList(QDir::Files | QDir::Hidden), QStringList{"Insel.txt"});
    // Every script line ends with CRLF.
    EXPECT_EQ(script("Insel.txt"),
              "VERSION(2.300000)\r\n"
              "SET_LAND_NUMBER (0)\r\n"
              "LOAD_LANDSCAPE (\".\\DATA\\LANDSCAPE\\MULTI_PLAYER\\MPM_2P_1.lnd\")\r\n"
              "START_CAMERA_POS (\"2816.90,2740.75\")\r\n"
              "SET_GLOBAL_LAND_BALANCE(4, 2.750000)\r\n"
              "SET_GLOBAL_LAND_BALANCE(5, 4.000000)\r\n"
              "SET_GLOBAL_LAND_BALANCE(6, 20.000000)\r\n"
              "SET_TOWN_INFLUENCE_MULTIPLIER (0.4)\r\n"
              "SET_PLAYER_INFLUENCE_MULTIPLIER (0.7)\r\n"
              "SET_NIGHTTIME(1000.000000, 0.230000, 0.170000)\r\n"
              "START_GAME_MESSAGE(\"Insel\", 3)\r\n"
              "ADD_GAME_MESSAGE_LINE(\"Los \"geht's\"\", 3)\r\n"
              "STORAGE_PIT\r\n"
              "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_TWO\",\"PLAYER_ONE\")\r\n"
              "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_THREE\",\"PLAYER_ONE\")\r\n"
              "SET_COMPUTER_PLAYER_CREATURE_LIKE(\"PLAYER_FOUR\",\"PLAYER_ONE\")\r\n"
              "CREATE_WEATHER_CLIMATE(0, 0, \"2560.00,2560.00\", 5120.000000, 5120.000000)\r\n"
              "CREATE_WEATHER_CLIMATE_RAIN(0, 0.000000, 0, 0, 0)\r\n"
              "CREATE_WEATHER_CLIMATE_TEMP(0, 12.000000, 12.000000)\r\n"
              "CREATE_WEATHER_CLIMATE_WIND(0, 0.000000, 0.000000, 0.000000)\r\n");
}

TEST_F(ExportActionTest, FailureIsShownToTheUser)
{
    // A map name pointing into a missing subdirectory "fehlt" makes the write fail.
    ASSERT_TRUE(store->write("mapoption", "name", "fehlt/Insel").ok());
    exportScript(program->document(), reporter, QDir::currentPath());
    ASSERT_EQ(reporter.errors().size(), 1);
    EXPECT_TRUE(reporter.errors().first().contains("wurde nicht erstellt")) << reporter.errors().first().toStdString();
    // The failed export leaves the maps directory completely empty.
    EXPECT_TRUE(QDir(maps).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
