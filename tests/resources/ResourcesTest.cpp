/*
 * Tests the built-in pictures: the landscape's size, a 48-pixel picture of at most 256 colours for
 * each palette key, a picture for each kind, group and tool key, the program icon, and that no two
 * palette pictures are equal. Pictures are found under ":/icons/" by the file name pictureFile
 * gives a key.
 */
#include "model/ObjectKinds.h"
#include "model/PictureFile.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Keys as the palette shows them, umlauts included; pictureFile turns them into file names.
const char* const kPaletteKeys[] = {"Baum", "Tier", "KGarten", "WWunder", "WSpender", "GrHütte", "Landschaft",
    "Gebäude", "Werkstatt", "DorfB", "DorfZ", "Feld", "Friedhof", "Hütte", "Lager", "Stein", "Zitadelle"};

QImage palettePicture(const char* key)
{
    return QImage(QStringLiteral(":/icons/") + pictureFile(QString::fromUtf8(key)));
}

TEST(Resources, LandscapeHasTheSizeTheScrollRangesAssume)
{
    const QImage landscape(QStringLiteral(":/landscape.jpg"));
    ASSERT_FALSE(landscape.isNull());
    EXPECT_EQ(landscape.size(), QSize(1676, 1521));
}

TEST(Resources, EveryPaletteKeyHasA48PixelPictureOf256Colours)
{
    for (const char* key : kPaletteKeys) {
        const QImage picture = palettePicture(key);
        ASSERT_FALSE(picture.isNull()) << key;
        EXPECT_EQ(picture.size(), QSize(48, 48)) << key;
        EXPECT_EQ(picture.format(), QImage::Format_Indexed8) << key;
        EXPECT_GE(picture.colorCount(), 1) << key;
        EXPECT_LE(picture.colorCount(), 256) << key;
    }
}

TEST(Resources, EveryKindGroupAndToolFindsItsPictureByItsKey)
{
    QStringList keys;
    for (const ObjectKind& kind : objectKinds())
        keys.append(kind.key.toString());
    for (const PaletteGroup& group : paletteGroups()) {
        // A group without a picture is not checked.
        if (!group.picture.isEmpty())
            keys.append(group.picture.toString());
    }
    for (const PaletteTool& tool : paletteTools())
        keys.append(tool.picture.toString());
    for (const QString& key : keys)
        EXPECT_FALSE(QImage(QStringLiteral(":/icons/") + pictureFile(key)).isNull()) << key.toStdString();
}

TEST(Resources, TheProgramIconIsLargeEnoughForEveryDesktop)
{
    const QImage icon(QStringLiteral(":/tolmarix.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_TRUE(icon.hasAlphaChannel());
}

TEST(Resources, PalettePicturesDifferPairwise)
{
    // Compares all 136 pairs of the 17 keys; QImage equality compares the pixels, so a picture
    // copied under a second name fails.
    for (std::size_t i = 0; i < std::size(kPaletteKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(kPaletteKeys); ++j)
            EXPECT_NE(palettePicture(kPaletteKeys[i]), palettePicture(kPaletteKeys[j]))
                << kPaletteKeys[i] << " and " << kPaletteKeys[j];
}

} // namespace
