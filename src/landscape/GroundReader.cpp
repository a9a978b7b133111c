/*
 * Parses a landscape file's bytes into a Ground, or into a translated text naming the first
 * problem found. run checks the header's length and then runs its checks in a fixed order: header
 * record sizes, block count, block table, section extents, blocks, countries. The first check that
 * fails stops the chain, and the text it left through refuse is returned. The counts and offsets
 * stored in the members are shared between steps, so each step relies on the ones before it.
 * Material colours come last, once their bytes are known to lie inside the file.
 */
#include "landscape/GroundReader.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>

using namespace LandscapeLayout;

namespace {
// The texts of this file in the language of the run.
struct Texts {
    // This gives Texts a static tr with the context "GroundReader", the same context the
    // QT_TRANSLATE_NOOP entries in sizesMatch use.
    Q_DECLARE_TR_FUNCTIONS(GroundReader)
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    GroundReading run()
    {
        if (bytes_.size() < kHeaderSize)
            return fail(Texts::tr("Sie ist zu kurz: %1 Bytes, schon ihr Kopf braucht %2.")
                            .arg(bytes_.size())
                            .arg(kHeaderSize));
        // The || chain stops at the first failure. Later steps rely on earlier ones: for example,
        // readBlocks uses blocksAt_ from sectionsFit and countryCount_.
        if (!sizesMatch() || !blockCountFits() || !tableFits() || !sectionsFit() || !readBlocks()
            || !readCountries())
            return fail(problem_);
        // readMaterials cannot fail, because sectionsFit has already proved that every material
        // record lies within the bytes.
        readMaterials();
        return {std::move(ground_), {}};
    }

private:
    // No bounds check is made here, so callers must know that offset + 4 lies within bytes_. run's
    // header check or fits provides this.
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(bytes_.data() + offset); }
    quint8 byte(qint64 offset) const { return quint8(bytes_[offset]); }

    GroundReading fail(const QString& problem) const { return {std::nullopt, problem}; }
    bool refuse(const QString& problem)
    {
        problem_ = problem;
        return false;
    }

    // The header's three record sizes must equal the layout's constants, because every offset
    // below is computed from the constants and not from the header.
    bool sizesMatch()
    {
        const struct {
            qsizetype offset;
            qsizetype size;
            const char* what;
        } checks[] = {{kBlockSizeOffset, kBlockSize, QT_TRANSLATE_NOOP("GroundReader", "ein Block")},
                      {kMaterialSizeOffset, kMaterialSize, QT_TRANSLATE_NOOP("GroundReader", "ein Material")},
                      {kCountrySizeOffset, kCountrySize, QT_TRANSLATE_NOOP("GroundReader", "eine Landart")}};
        for (const auto& check : checks) {
            if (u32(check.offset) != quint32(check.size))
                return refuse(Texts::tr("Die Größen in ihrem Kopf passen nicht: Dort hat %1 %2 statt %3 Bytes.")
                                  .arg(Texts::tr(check.what))
                                  .arg(u32(check.offset))
                                  .arg(check.size));
        }
        return true;
    }

    bool blockCountFits()
    {
        const quint32 count = u32(0);
        if (count == 0)
            return refuse(Texts::tr("Ihre Blockzahl ist 0, obwohl sie den leeren Block 0 mitzählt."));
        // The count includes the empty block 0, so count - 1 blocks are stored. Zero is refused
        // first, so the subtraction cannot wrap.
        if (count - 1 > quint32(kMostBlocks))
            return refuse(Texts::tr("Sie nennt %1 Blöcke, mehr als die %2, die ihre Blocktabelle erreichen kann.")
                              .arg(count - 1)
                              .arg(kMostBlocks));
        blockCount_ = qsizetype(count - 1);
        return true;
    }

    bool tableFits()
    {
        for (int slot = 0; slot < Ground::kBlocksPerSide * Ground::kBlocksPerSide; ++slot) {
            // Table entries may run from 0 (no block) up to blockCount_. This lets Ground::block
            // index blocks[number - 1] without another check.
            const quint8 number = byte(kTableOffset + slot);
            if (number > blockCount_)
                return refuse(Texts::tr("Ihre Blocktabelle zeigt an der Stelle %1, %2 auf den Block %3, den es "
                                        "nicht gibt: Sie hat nur %4 Blöcke.")
                                  .arg(slot / Ground::kBlocksPerSide)
                                  .arg(slot % Ground::kBlocksPerSide)
                                  .arg(number)
                                  .arg(blockCount_));
            ground_.blockTable[std::size_t(slot)] = number;
        }
        return true;
    }

    // end is an exclusive byte offset: an end of 100 fits a file of 100 bytes.
    bool fits(qint64 end, const QString& what)
    {
        if (end <= bytes_.size())
            return true;
        return refuse(Texts::tr("Sie ist zu kurz: %1 reichen bis Byte %2, die Datei hat nur %3 Bytes.")
                          .arg(what)
                          .arg(end)
                          .arg(bytes_.size()));
    }

    // The low-resolution textures come first; the rest lies behind them in fixed sizes.
    bool sectionsFit()
    {
        qint64 at = kHeaderSize;
        const quint32 lowResCount = u32(kLowResCountOffset);
        for (quint32 texture = 0; texture < lowResCount; ++texture) {
            const QString what = Texts::tr("die Kleintextur %1").arg(texture + 1);
            if (!fits(at + kLowResHeaderSize, what))
                return false;
            // The size counts itself and the data behind it.
            const quint32 size = u32(at + kLowResHeaderSize - 4);
            // A size below 4 would place the next texture inside this one's header.
            if (size < 4)
                return refuse(Texts::tr("Die Kleintextur %1 gibt ihre Größe mit %2 Bytes an; es sind immer "
                                        "mindestens 4.")
                                  .arg(texture + 1)
                                  .arg(size));
            at += kLowResHeaderSize - 4 + qint64(size);
            if (!fits(at, what))
                return false;
        }
        blocksAt_ = at;
        countryCount_ = u32(kCountryCountOffset);
        materialCount_ = u32(kMaterialCountOffset);
        // The counts are held as qint64, so these products are worked out in 64 bits. The fits
        // checks below refuse any count that runs past the file.
        countriesAt_ = blocksAt_ + blockCount_ * kBlockSize;
        materialsAt_ = countriesAt_ + countryCount_ * kCountrySize;
        // Each section's end is checked in file order. The last end adds the noise and bump images
        // that follow the materials.
        return fits(countriesAt_, Texts::tr("die Blöcke")) && fits(materialsAt_, Texts::tr("die Landarten"))
            && fits(materialsAt_ + materialCount_ * kMaterialSize, Texts::tr("die Materialien"))
            && fits(materialsAt_ + materialCount_ * kMaterialSize + kNoiseAndBumpSize,
                    Texts::tr("das Rausch- und das Reliefbild"));
    }

    bool readBlocks()
    {
        ground_.blocks.resize(std::size_t(blockCount_));
        for (qsizetype number = 1; number <= blockCount_; ++number) {
            Ground::Block& block = ground_.blocks[std::size_t(number - 1)];
            const qint64 record = blocksAt_ + (number - 1) * kBlockSize;
            for (std::size_t cell = 0; cell < block.size(); ++cell) {
                // Each corner record is kCornerSize bytes long; only its bytes 3, 4 and 6 are
                // used.
                const qint64 at = record + qint64(cell) * kCornerSize;
                Ground::Corner& corner = block[cell];
                corner.luminosity = byte(at + 3);
                corner.altitude = byte(at + 4);
                corner.properties = byte(at + 6);
                // The country must name a stored country record, so the countries lookup for a
                // corner stays in range.
                if (corner.country() >= countryCount_)
                    return refuse(Texts::tr("Ihr Block %1 nennt die Landart %2, es gibt aber nur %3.")
                                      .arg(number)
                                      .arg(corner.country())
                                      .arg(countryCount_));
            }
        }
        return true;
    }

    bool readCountries()
    {
        ground_.countries.resize(std::size_t(countryCount_));
        for (qint64 country = 0; country < countryCount_; ++country) {
            // The terrain type at the record's start is not needed for a picture.
            const qint64 table = countriesAt_ + country * kCountrySize + 4;
            for (int altitude = 0; altitude < 256; ++altitude) {
                Ground::Layer& layer = ground_.countries[std::size_t(country)][std::size_t(altitude)];
                layer.first = u32(table + altitude * 12);
                layer.second = u32(table + altitude * 12 + 4);
                // The share is clamped to 256 so that both blend weights, share and 256 - share,
                // stay non-negative.
                layer.firstShare = std::min(u32(table + altitude * 12 + 8), 256u);
                for (const quint32 material : {layer.first, layer.second}) {
                    // Both materials must index materialColours, which holds materialCount_
                    // entries.
                    if (material >= materialCount_)
                        return refuse(Texts::tr("Ihre Landart %1 nennt bei der Höhe %2 das Material %3, es gibt "
                                                "aber nur %4.")
                                          .arg(country)
                                          .arg(altitude)
                                          .arg(material)
                                          .arg(materialCount_));
                }
            }
        }
        return true;
    }

    // Each material is a 256 x 256 texture of 16-bit texels (5 bits each of blue, green and
    // red from the lowest bit up); its mean colour is all a map-sized picture needs.
    void readMaterials()
    {
        ground_.materialColours.reserve(std::size_t(materialCount_));
        constexpr qint64 kTexels = 256 * 256;
        // This turns a sum of 65536 five-bit values into a rounded 8-bit mean: sum * 255 / (65536
        // * 31), with half the divisor added first. All texels 31 give 255; all 0 give 0.
        const auto eightBits = [](quint64 sum) { return quint32((sum * 255 + kTexels * 31 / 2) / (kTexels * 31)); };
        for (qint64 material = 0; material < materialCount_; ++material) {
            // The texels start 2 bytes into each material record and take 131072 bytes.
            const TexelSums sums = sumTexels(bytes_.data() + materialsAt_ + material * kMaterialSize + 2);
            ground_.materialColours.push_back(eightBits(sums.red) << 16 | eightBits(sums.green) << 8
                                              | eightBits(sums.blue));
        }
    }

    struct TexelSums {
        quint64 blue = 0;
        quint64 green = 0;
        quint64 red = 0;
    };

    // Four texels a word, each channel summed in its own 16 bits: 2048 words of at most 31
    // each fit, then the lanes are added up.
    static TexelSums sumTexels(const char* texels)
    {
        // This mask keeps the low five bits of each 16-bit lane. Shifting by 5 or 10 first brings
        // green or red into those bits.
        constexpr quint64 kChannel = 0x001F001F001F001FULL;
        constexpr int kWords = 256 * 256 / 4;
        // 2048 words of at most 31 per lane add up to 63488, below 65536, so no lane carries into
        // the next. 16384 words take 8 rounds.
        constexpr int kWordsPerRound = 2048;
        const auto lanes = [](quint64 word) {
            return (word & 0xFFFF) + (word >> 16 & 0xFFFF) + (word >> 32 & 0xFFFF) + (word >> 48);
        };
        TexelSums sums;
        for (int round = 0; round < kWords; round += kWordsPerRound) {
            quint64 blue = 0;
            quint64 green = 0;
            quint64 red = 0;
            for (int word = round; word < round + kWordsPerRound; ++word) {
                // One little-endian 64-bit read takes four 16-bit texels.
                const quint64 four = qFromLittleEndian<quint64>(texels + 8 * word);
                blue += four & kChannel;
                green += four >> 5 & kChannel;
                red += four >> 10 & kChannel;
            }
            // The four lanes of each round are added into 64-bit totals before the next round
            // starts again from zero.
            sums.blue += lanes(blue);
            sums.green += lanes(green);
            sums.red += lanes(red);
        }
        return sums;
    }

    QByteArrayView bytes_;
    Ground ground_;
    QString problem_;
    // These stay 0 until blockCountFits and sectionsFit set them; the later steps read them.
    qsizetype blockCount_ = 0;
    qint64 countryCount_ = 0;
    qint64 materialCount_ = 0;
    qint64 blocksAt_ = 0;
    qint64 countriesAt_ = 0;
    qint64 materialsAt_ = 0;
};

} // namespace

GroundReading readGround(QByteArrayView bytes)
{
    return Reader(bytes).run();
}
