/*
 * Checks that readGround refuses a damaged landscape file and gives the right reason. Every case
 * starts from a fresh copy of sampleIslandFile, changes one field or cuts the file, then looks for
 * part of the expected message. Cuts at section edges, cuts at random places and random overwrites
 * add wider checks. The truncation checks require the too-short message. The random checks require
 * only that a file is either read or refused with a message. Cases locate bytes through the
 * section starts that WrittenLandscape records, so they follow the writer's layout.
 */
#include "support/SampleGround.h"
#include "landscape/GroundReader.h"

#include <QList>
#include <QRandomGenerator>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Writes the value little-endian, the byte order in which each 32-bit field overwritten below is
// read.
void putU32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

struct Damage {
    const char* name;
    // Changes the sample in place. Offsets past the header count from the section starts; for
    // example, blocksAt + 2520 * 4 is the fifth block record, which the reader reports as block 5.
    std::function<void(WrittenLandscape&)> damage;
    // Only a substring of the reader's message is checked, so a case can pin a whole sentence or
    // just its telling part.
    const char* problem; // a part of the message
};

// Header offsets used here are: block count at 0, the 32 x 32 block table from 4 indexed bx * 32 +
// bz, material and country counts at 1028 and 1032, block, material and country record sizes at
// 1036, 1040 and 1044, and the low-res count at 1048, ending the 1052-byte header. The sample
// holds 9 blocks, counted as 10 with the empty block 0, plus 2 countries, 3 materials and one
// low-res texture. A corner's byte 6 carries the country in its low four bits, so 0x12 names
// country 2.
const Damage kDamages[] = {
    {"block size", [](WrittenLandscape& f) { putU32(f.bytes, 1036, 2519); },
     "Die Größen in ihrem Kopf passen nicht: Dort hat ein Block 2519 statt 2520 Bytes."},
    {"block size of all blocks", [](WrittenLandscape& f) { putU32(f.bytes, 1036, 9 * 2520); },
     "ein Block 22680 statt 2520 Bytes"},
    {"material size", [](WrittenLandscape& f) { putU32(f.bytes, 1040, 0); }, "ein Material 0 statt 131074 Bytes"},
    {"country size", [](WrittenLandscape& f) { putU32(f.bytes, 1044, 3077); }, "eine Landart 3077 statt 3076 Bytes"},
    {"block count 0", [](WrittenLandscape& f) { putU32(f.bytes, 0, 0); },
     "Ihre Blockzahl ist 0, obwohl sie den leeren Block 0 mitzählt."},
    {"block count beyond the table", [](WrittenLandscape& f) { putU32(f.bytes, 0, 257); },
     "Sie nennt 256 Blöcke, mehr als die 255, die ihre Blocktabelle erreichen kann."},
    {"block count far beyond", [](WrittenLandscape& f) { putU32(f.bytes, 0, 0xFFFFFFFF); }, "mehr als die 255"},
    {"block count one more", [](WrittenLandscape& f) { putU32(f.bytes, 0, 11); }, "zu kurz"},
    {"block count one less", [](WrittenLandscape& f) { putU32(f.bytes, 0, 9); },
     "Ihre Blocktabelle zeigt an der Stelle 14, 15 auf den Block 9, den es nicht gibt: Sie hat nur 8 Blöcke."},
    {"table entry beyond the blocks", [](WrittenLandscape& f) { f.bytes[4 + 5 * 32 + 7] = char(10); },
     "an der Stelle 5, 7 auf den Block 10"},
    {"table entry 255", [](WrittenLandscape& f) { f.bytes[4 + 1023] = char(255); }, "auf den Block 255"},
    {"material count one more", [](WrittenLandscape& f) { putU32(f.bytes, 1028, 4); },
     "zu kurz: die Materialien reichen bis Byte"},
    {"material count far beyond", [](WrittenLandscape& f) { putU32(f.bytes, 1028, 0xFFFFFFFF); },
     "zu kurz: die Materialien reichen bis Byte"},
    {"country count one more", [](WrittenLandscape& f) { putU32(f.bytes, 1032, 3); }, "zu kurz"},
    {"country count far beyond", [](WrittenLandscape& f) { putU32(f.bytes, 1032, 0xFFFFFFFF); },
     "zu kurz: die Landarten reichen bis Byte"},
    {"country count 0", [](WrittenLandscape& f) { putU32(f.bytes, 1032, 0); },
     "Ihr Block 1 nennt die Landart 0, es gibt aber nur 0."},
    {"low-res count one more", [](WrittenLandscape& f) { putU32(f.bytes, 1048, 2); }, "zu kurz"},
    {"low-res count far beyond", [](WrittenLandscape& f) { putU32(f.bytes, 1048, 0xFFFFFFFF); }, "zu kurz"},
    {"low-res size below 4", [](WrittenLandscape& f) { putU32(f.bytes, f.lowResAt + 16, 3); },
     "Die Kleintextur 1 gibt ihre Größe mit 3 Bytes an; es sind immer mindestens 4."},
    {"low-res size 0", [](WrittenLandscape& f) { putU32(f.bytes, f.lowResAt + 16, 0); }, "mindestens 4"},
    {"low-res size beyond the file", [](WrittenLandscape& f) { putU32(f.bytes, f.lowResAt + 16, 0xFFFFFFFF); },
     "zu kurz: die Kleintextur 1 reichen bis Byte"},
    {"country beyond the count", [](WrittenLandscape& f) { f.bytes[f.blocksAt + 2520 * 4 + 8 * 100 + 6] = char(0x12); },
     "Ihr Block 5 nennt die Landart 2, es gibt aber nur 2."},
    {"country 15", [](WrittenLandscape& f) { f.bytes[f.blocksAt + 2520 * 8 + 8 * 288 + 6] = char(0x0F); },
     "Ihr Block 9 nennt die Landart 15"},
    {"material beyond the count", [](WrittenLandscape& f) { putU32(f.bytes, f.countriesAt + 3076 + 4 + 12 * 7 + 4, 3); },
     "Ihre Landart 1 nennt bei der Höhe 7 das Material 3, es gibt aber nur 3."},
    {"material far beyond", [](WrittenLandscape& f) { putU32(f.bytes, f.countriesAt + 4, 0x80000000); },
     "das Material 2147483648"},
    {"cut before the bump map ends", [](WrittenLandscape& f) { f.bytes.chop(1); },
     "zu kurz: das Rausch- und das Reliefbild reichen bis Byte"},
    {"shorter than the header", [](WrittenLandscape& f) { f.bytes.truncate(1051); },
     "Sie ist zu kurz: 1051 Bytes, schon ihr Kopf braucht 1052."},
    {"empty", [](WrittenLandscape& f) { f.bytes.clear(); }, "Sie ist zu kurz: 0 Bytes"},
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedLandscape : public testing::TestWithParam<Damage> {};

TEST_P(DamagedLandscape, IsRefusedWithItsReason)
{
    WrittenLandscape file = sampleIslandFile();
    GetParam().damage(file);
    const GroundReading reading = readGround(file.bytes);
    // A refused file must come back without a ground as well as with a message.
    EXPECT_FALSE(reading.ground);
    EXPECT_TRUE(reading.problem.contains(QString::fromUtf8(GetParam().problem))) << reading.problem.toStdString();
}

// gtest accepts only letters, digits and underscores in test names, so every other character of
// the case name becomes '_'. The unsigned char cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Table, DamagedLandscape, testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST(DamagedLandscape, TheSampleItselfIsRead)
{
    EXPECT_TRUE(readGround(sampleIslandFile().bytes).ground);
}

TEST(DamagedLandscape, BytesAfterTheBumpMapAreAllowed)
{
    WrittenLandscape file = sampleIslandFile();
    // Bytes after the last section are ignored rather than treated as damage.
    file.bytes.append(1620, '\x7F');
    EXPECT_TRUE(readGround(file.bytes).ground);
}

// Cut anywhere, at every section's edges and at random places, the file is refused as too short.
TEST(DamagedLandscape, EveryTruncationIsRefusedAsTooShort)
{
    const WrittenLandscape file = sampleIslandFile();
    // The fixed lengths cover the empty file, a cut right after the block count, the end of the
    // block table and both sides of the header's end.
    QList<qsizetype> lengths = {0, 1, 4, 1028, 1051, 1052};
    for (const qsizetype edge : {file.lowResAt, file.lowResAt + 20, file.blocksAt, file.blocksAt + 2520,
                                 file.countriesAt, file.materialsAt, file.materialsAt + 131074, file.noiseAt,
                                 file.noiseAt + 65536, file.bytes.size()}) {
        for (const qsizetype near : {edge - 2, edge - 1, edge}) {
            // Only lengths strictly shorter than the file are truncations, so the edge at
            // bytes.size() contributes just the two lengths below it.
            if (near < file.bytes.size())
                lengths.append(near);
        }
    }
    // The fixed seed keeps the 300 lengths the same on each run. bounded(size) never returns size
    // itself, so each one is a real cut.
    QRandomGenerator random(7);
    for (int n = 0; n < 300; ++n)
        lengths.append(random.bounded(file.bytes.size()));
    for (const qsizetype length : lengths) {
        const GroundReading reading = readGround(QByteArrayView(file.bytes).first(length));
        EXPECT_FALSE(reading.ground) << length;
        // Wherever the cut falls, the message must open with the shared too-short sentence that
        // the header, count and record checks all use.
        EXPECT_TRUE(reading.problem.startsWith(QStringLiteral("Sie ist zu kurz"))) << length << ": "
                                                                                 << reading.problem.toStdString();
    }
}

// Bytes overwritten at random never crash the reader: a file is read or refused with a reason.
TEST(DamagedLandscape, RandomDamageIsReadOrRefused)
{
    const WrittenLandscape file = sampleIslandFile();
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator random(seed);
        QByteArray bytes = file.bytes;
        for (int n = random.bounded(1, 8); n > 0; --n) {
            // The header and the blocks hold every count and number.
            const qsizetype at = random.bounded(file.countriesAt + 3076 * 2);
            bytes[at] = char(random.bounded(256));
        }
        const GroundReading reading = readGround(bytes);
        // Exactly one of a ground or a message must come back; a ground with a problem, or
        // neither, fails that seed.
        EXPECT_NE(bool(reading.ground), !reading.problem.isEmpty()) << seed;
    }
}

} // namespace
