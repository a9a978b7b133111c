/*
 * Loads a landscape's ground from the game folder and draws its picture. readLandscape finds the
 * file, reads its bytes under a 64 MB limit and parses them, turning any failure into a German
 * message that names the file. landscapeGroundPicture then takes the picture from the cache, or
 * draws it and keeps it. A missing file gives an empty LandscapeGround without a message, while a
 * file that is found but cannot be read keeps its path beside the message.
 */
#include "landscape/LandscapeLoading.h"

#include "landscape/GroundPicture.h"
#include "landscape/GroundReader.h"
#include "landscape/LandscapeFiles.h"
#include "landscape/PictureCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LandscapeLoading)
};
} // namespace

FileContent readLandscapeFile(const QString& path)
{
    constexpr qint64 kMegabytes = 64;
    return readWholeFile(path, {kMegabytes * 1024 * 1024, [](qint64) {
                                    return Texts::tr("Sie ist größer als %1 MB; so groß ist keine Landschaft.")
                                        .arg(kMegabytes);
                                }});
}

LandscapeGround readLandscape(const QString& gameFolder, QStringView landscape)
{
    const QString path = findLandscapeFile(gameFolder, landscape);
    if (path.isEmpty())
        return {};
    // Every refusal names the native form of the path and ends with the reason, so `why` must be a
    // whole sentence.
    const auto refused = [&](const QString& why) {
        return LandscapeGround{nullptr, path,
                               Texts::tr("Die Landschaftsdatei „%1“ lässt sich nicht zeigen: %2 Die Karte zeigt "
                                         "stattdessen das Beispielbild.")
                                   .arg(QDir::toNativeSeparators(path), why)};
    };
    const FileContent bytes = readLandscapeFile(path);
    if (!bytes.bytes)
        return refused(bytes.problem);
    GroundReading reading = readGround(*bytes.bytes);
    if (!reading.ground)
        return refused(reading.problem);
    return {std::make_shared<const Ground>(std::move(*reading.ground)), path, {}};
}

QImage landscapeGroundPicture(const LandscapeGround& read, bool heightLines, const PictureCache& cache)
{
    if (!read.ground)
        return {};
    const QFileInfo file(read.path);
    QImage picture = cache.find(file, heightLines);
    // A null image from the cache means no usable kept picture, so the ground is drawn and written
    // back for the next run.
    if (picture.isNull()) {
        picture = groundPicture(*read.ground, heightLines);
        cache.keep(file, heightLines, picture);
    }
    return picture;
}
