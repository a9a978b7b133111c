/*
 * Checks that pictureFile turns a key into its lower-case ASCII .bmp name, writing ü, ä, ö and ß
 * as ue, ae, oe and ss.
 */
#include "model/PictureFile.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFile, KeysFoldToTheAsciiNamesOfTheFiles)
{
    const struct {
        const char16_t* key;
        const char* file;
    } cases[] = {
        {u"Baum", "baum.bmp"},         {u"Hütte", "huette.bmp"},   {u"GrHütte", "grhuette.bmp"},
        {u"Gebäude", "gebaeude.bmp"},  {u"KGarten", "kgarten.bmp"}, {u"Größe", "groesse.bmp"},
        {u"Straße", "strasse.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureFile(c.key).toStdString(), c.file) << c.file;
}

} // namespace
