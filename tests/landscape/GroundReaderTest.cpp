/*
 * Round-trips randomly built landscapes through writeLandscape and readGround and compares every
 * block's corners, its table entry, the countries and the material colours with what was written.
 * It also pins the writer's section layout for the sample island, which the damage tests rely on
 * for their offsets. Each of the 12 seeds varies the counts, the block places, the number of
 * low-res textures and the trailing bytes, so the reader must locate sections from the header
 * rather than from fixed positions.
 */
#include "support/SampleGround.h"
#include "landscape/GroundReader.h"

#include <QList>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Every corner, country and material read back as written, for landscapes of random
// corners, block places and counts.
TEST(GroundReader, ReadsBackWhatWasWritten)
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QRandomGenerator random(seed);
        SampleLandscape written;
        // At most 16 countries, because a corner's low four bits carry the country; firstShare
        // spans 0 to 256 inclusive.
        const int countries = random.bounded(1, 17);
        const int materials = random.bounded(1, 5);
        for (int c = 0; c < countries; ++c)
            written.countries.push_back(plainCountry(quint32(random.bounded(materials)),
                                                     quint32(random.bounded(materials)), quint32(random.bounded(257))));
        for (int m = 0; m < materials; ++m)
            written.materialTexels.push_back(quint16(random.bounded(0x10000)));
        written.lowResTextures = random.bounded(0, 4);
        written.trailing = QByteArray(random.bounded(0, 2000), 'x');
        const int blocks = random.bounded(1, 40);
        QList<int> places;
        for (int slot = 0; slot < 1024; ++slot)
            places.append(slot);
        for (int n = 0; n < blocks; ++n) {
            // Taking each slot out of the list keeps block places distinct, so no table entry is
            // written twice.
            const int slot = places.takeAt(random.bounded(places.size()));
            // Slot s maps to bx = s / 32 and bz = s % 32, matching the bx * 32 + bz index used to
            // read the table.
            SampleLandscape::Block block{slot / 32, slot % 32, {}};
            for (Ground::Corner& corner : block.corners) {
                corner.luminosity = quint8(random.bounded(256));
                corner.altitude = quint8(random.bounded(256));
                // A random high nibble checks that properties come back whole, while the low
                // nibble stays a valid country.
                corner.properties = quint8((random.bounded(256) & 0xF0) | random.bounded(countries));
            }
            written.blocks.push_back(block);
        }

        const GroundReading reading = readGround(writeLandscape(written).bytes);
        ASSERT_TRUE(reading.ground) << reading.problem.toStdString();
        const Ground& ground = *reading.ground;
        ASSERT_EQ(ground.blocks.size(), written.blocks.size());
        for (std::size_t n = 0; n < written.blocks.size(); ++n) {
            const SampleLandscape::Block& block = written.blocks[n];
            // Table entries are 1-based because 0 marks an empty slot, so the nth written block is
            // entry n + 1.
            EXPECT_EQ(ground.blockTable[std::size_t(block.bx * 32 + block.bz)], n + 1);
            ASSERT_EQ(ground.block(block.bx, block.bz), &ground.blocks[n]);
            for (std::size_t c = 0; c < block.corners.size(); ++c) {
                EXPECT_EQ(ground.blocks[n][c].luminosity, block.corners[c].luminosity);
                EXPECT_EQ(ground.blocks[n][c].altitude, block.corners[c].altitude);
                EXPECT_EQ(ground.blocks[n][c].properties, block.corners[c].properties);
            }
        }
        // No slot other than the written ones may be filled.
        EXPECT_EQ(std::count_if(ground.blockTable.begin(), ground.blockTable.end(), [](quint8 n) { return n != 0; }),
                  blocks);
        ASSERT_EQ(ground.countries.size(), written.countries.size());
        for (std::size_t c = 0; c < written.countries.size(); ++c) {
            // Only height entry 200 of each country is compared.
            EXPECT_EQ(ground.countries[c][200].first, written.countries[c][200].first);
            EXPECT_EQ(ground.countries[c][200].second, written.countries[c][200].second);
            EXPECT_EQ(ground.countries[c][200].firstShare, written.countries[c][200].firstShare);
        }
        ASSERT_EQ(ground.materialColours.size(), written.materialTexels.size());
        for (std::size_t m = 0; m < written.materialTexels.size(); ++m) {
            const quint16 texel = written.materialTexels[m];
            // Expands a 5-bit channel to 8 bits with rounding: 31 gives (7905 + 15) / 31 = 255,
            // and 16 gives 4095 / 31 = 132.
            const auto eight = [](int five) { return quint32((five * 255 + 15) / 31); };
            // Red comes from texel bits 10-14, green from 5-9 and blue from 0-4, packed as
            // 0xRRGGBB.
            EXPECT_EQ(ground.materialColours[m],
                      eight((texel >> 10) & 31) << 16 | eight((texel >> 5) & 31) << 8 | eight(texel & 31));
        }
    }
}

TEST(GroundReader, WriterLaysOutTheSectionsAsTheFormatSays)
{
    const WrittenLandscape file = sampleIslandFile();
    EXPECT_EQ(file.lowResAt, 1052);
    // The single low-res texture takes 16 + 68 bytes between the header and the blocks.
    EXPECT_EQ(file.blocksAt, 1052 + 16 + 68);
    EXPECT_EQ(file.countriesAt, file.blocksAt + 9 * 2520);
    EXPECT_EQ(file.materialsAt, file.countriesAt + 2 * 3076);
    EXPECT_EQ(file.noiseAt, file.materialsAt + 3 * 131074);
    EXPECT_EQ(file.bytes.size(), file.noiseAt + 131072);
    // Block 1 lies at (12, 13): the table holds its number there; its record names its place.
    EXPECT_EQ(file.bytes[4 + 12 * 32 + 13], 1);
    // Within block 1's 2520-byte record, the block number sits at 2312, and its place, as two
    // 32-bit values 12 then 13, sits at 2324.
    EXPECT_EQ(file.bytes.mid(file.blocksAt + 2312, 4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(file.bytes.mid(file.blocksAt + 2316, 4), QByteArray("\x00\x00\xF0\x44", 4)); // 1920.0f
    EXPECT_EQ(file.bytes.mid(file.blocksAt + 2324, 8), QByteArray("\x0C\x00\x00\x00\x0D\x00\x00\x00", 8));
}

} // namespace
