/*
 * Builds a landscape file in memory from a SampleLandscape, in the reader's order: the block
 * count, the block table, six counts and record sizes, the low-resolution textures, the blocks,
 * the countries, the materials and a zeroed noise and bump map, then any trailing bytes.
 * WrittenLandscape records where each section starts, so that tests can change bytes in place.
 * sampleLandscape fills blocks from a corner function and adds two fixed countries and three
 * materials.
 */
#include "landscape/LandscapeWriter.h"

#include "landscape/GroundReader.h"

#include <QtEndian>
#include <cstring>

using namespace LandscapeLayout;

namespace {

void putU32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Writes the float's bit pattern as a little-endian 32-bit word; memcpy copies the bits without
// converting the value.
void putFloat(QByteArray& bytes, float value)
{
    quint32 raw;
    std::memcpy(&raw, &value, 4);
    putU32(bytes, raw);
}

void putBlock(QByteArray& bytes, const SampleLandscape::Block& block, int number)
{
    const qsizetype start = bytes.size();
    for (const Ground::Corner& corner : block.corners) {
        // Of a corner's eight bytes, only the luminosity (byte 3), the altitude (byte 4) and the
        // properties (byte 6) are set; the rest stay zero.
        const char cell[kCornerSize] = {0, 0, 0, char(corner.luminosity), char(corner.altitude), 0,
                                        char(corner.properties), 0};
        bytes.append(cell, kCornerSize);
    }
    putU32(bytes, quint32(number));
    // The block's position in game units: its column times the quads per block times the quad
    // size.
    putFloat(bytes, float(block.bx * Ground::kQuadsPerBlock * Ground::kQuadSize));
    putFloat(bytes, float(block.bz * Ground::kQuadsPerBlock * Ground::kQuadSize));
    putU32(bytes, quint32(block.bx));
    putU32(bytes, quint32(block.bz));
    // Run-time state and the low-resolution texture's place: zero, as other writers leave them.
    bytes.append(kBlockSize - (bytes.size() - start), '\0');
}

} // namespace

WrittenLandscape writeLandscape(const SampleLandscape& landscape)
{
    WrittenLandscape written;
    QByteArray& bytes = written.bytes;
    // One more than the number of blocks: for three blocks it is 4.
    putU32(bytes, quint32(landscape.blocks.size() + 1));
    QByteArray table(Ground::kBlocksPerSide * Ground::kBlocksPerSide, '\0');
    // The table is indexed by bx * kBlocksPerSide + bz and holds each block's number n + 1, so 0
    // marks a place without a block. A second block at a place already taken overwrites the
    // earlier number.
    for (std::size_t n = 0; n < landscape.blocks.size(); ++n)
        table[landscape.blocks[n].bx * Ground::kBlocksPerSide + landscape.blocks[n].bz] = char(n + 1);
    bytes.append(table);
    putU32(bytes, quint32(landscape.materialTexels.size()));
    putU32(bytes, quint32(landscape.countries.size()));
    putU32(bytes, kBlockSize);
    putU32(bytes, kMaterialSize);
    putU32(bytes, kCountrySize);
    putU32(bytes, quint32(landscape.lowResTextures));

    written.lowResAt = bytes.size();
    // Each low-resolution texture is a 20-byte header of five words, the last being 4 + 64 = 68,
    // followed by 64 bytes of 0xFF.
    constexpr int kLowResData = 64;
    for (int texture = 0; texture < landscape.lowResTextures; ++texture) {
        for (const quint32 field : {0u, 0u, 16u, quint32(texture), quint32(4 + kLowResData)})
            putU32(bytes, field);
        bytes.append(kLowResData, char(0xFF));
    }
    written.blocksAt = bytes.size();
    for (std::size_t n = 0; n < landscape.blocks.size(); ++n)
        putBlock(bytes, landscape.blocks[n], int(n + 1));
    written.countriesAt = bytes.size();
    for (const Ground::Country& country : landscape.countries) {
        putU32(bytes, 0);
        for (const Ground::Layer& layer : country) {
            putU32(bytes, layer.first);
            putU32(bytes, layer.second);
            putU32(bytes, layer.firstShare);
        }
    }
    written.materialsAt = bytes.size();
    for (const quint16 texel : landscape.materialTexels) {
        // Each material record starts with two zero bytes, followed by 65536 copies of its texel:
        // 2 + 131072 = 131074 bytes, which is kMaterialSize.
        bytes.append(2, '\0');
        char raw[2];
        qToLittleEndian(texel, raw);
        for (int i = 0; i < 256 * 256; ++i)
            bytes.append(raw, 2);
    }
    written.noiseAt = bytes.size();
    bytes.append(kNoiseAndBumpSize, '\0');
    bytes.append(landscape.trailing);
    return written;
}

Ground::Country plainCountry(quint32 first, quint32 second, quint32 firstShare)
{
    Ground::Country country;
    country.fill({first, second, firstShare});
    return country;
}

SampleLandscape sampleLandscape(int bx0, int bz0, int columns, int rows,
                                const std::function<Ground::Corner(int i, int j)>& cornerAt)
{
    SampleLandscape landscape;
    for (int bx = bx0; bx < bx0 + columns; ++bx) {
        for (int bz = bz0; bz < bz0 + rows; ++bz) {
            SampleLandscape::Block block{bx, bz, {}};
            for (int cx = 0; cx < Ground::kCornersPerBlockSide; ++cx) {
                for (int cz = 0; cz < Ground::kCornersPerBlockSide; ++cz)
                    block.corners[std::size_t(cx * Ground::kCornersPerBlockSide + cz)]
                        = cornerAt(bx * Ground::kQuadsPerBlock + cx, bz * Ground::kQuadsPerBlock + cz);
            }
            landscape.blocks.push_back(block);
        }
    }
    // Green grass over brown earth, and grey rock.
    landscape.countries = {plainCountry(0, 1, 192), plainCountry(2, 2, 256)};
    // Each texel packs three 5-bit values as first << 10 | second << 5 | third.
    landscape.materialTexels = {quint16(6 << 10 | 20 << 5 | 5), quint16(16 << 10 | 10 << 5 | 4),
                                quint16(18 << 10 | 18 << 5 | 18)};
    return landscape;
}
