/*
 * Checks which folder scriptFolder chooses: the map section's folder entry when it is set and not
 * empty, else the map file's folder, else the working folder passed in. A relative choice is
 * joined to the folder that would be used without it, and the result is cleaned: "../skripte"
 * beside "/karten/Insel.tolmarix" gives "/skripte".
 */
#include "export/ScriptFolder.h"
#include "export/ScriptFixture.h"

namespace {

class ScriptFolderTest : public ScriptFixture {};

TEST_F(ScriptFolderTest, TheChosenFolderThenTheMapFilesThenTheWorkingFolder)
{
    const struct {
        const char* chosen;
        const char* mapFile;
        const char* folder;
    } cases[] = {
        {nullptr, "", "/arbeit"},
        {nullptr, "/karten/Insel.tolmarix", "/karten"},
        {"", "/karten/Insel.tolmarix", "/karten"},
        {"/skripte", "/karten/Insel.tolmarix", "/skripte"},
        {"/skripte", "", "/skripte"},
        // A relative folder is taken from where the script would go without it.
        {"skripte", "/karten/Insel.tolmarix", "/karten/skripte"},
        {"../skripte", "/karten/Insel.tolmarix", "/skripte"},
        {"skripte", "", "/arbeit/skripte"},
    };
    // Each case sets the entry only when it has one and empties it again after, so a case without
    // one meets an empty entry, which counts as no choice.
    for (const auto& c : cases) {
        if (c.chosen)
            set(kMapSection, kScriptFolderKey, c.chosen);
        EXPECT_EQ(scriptFolder(document->entries(), c.mapFile, "/arbeit"), c.folder) << c.chosen << " " << c.mapFile;
        if (c.chosen)
            set(kMapSection, kScriptFolderKey, "");
    }
}

} // namespace
