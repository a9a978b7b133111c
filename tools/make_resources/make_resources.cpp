// Draws the landscape picture, the palette pictures and the program's icon.
// The output is committed; after changing a drawing, run it again and commit
// the new pictures with it:
//   ninja -C build make_resources && build/tools/make_resources resources
// Fixed seeds make every run give the same pictures.

#include "LandscapePicture.h"
#include "PalettePictures.h"
#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <cstdio>

namespace {

constexpr int kLandscapeWidth = 1676;
constexpr int kLandscapeHeight = 1521;
constexpr quint32 kLandscapeSeed = 0x7a1e5u;

bool write(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "make_resources: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make_resources <resources directory>\n", stderr);
        return 2;
    }
    const QDir target(QString::fromLocal8Bit(argv[1]));
    if (!target.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "make_resources: cannot create %s/icons\n", argv[1]);
        return 1;
    }

    bool written = write(landscapePicture(kLandscapeWidth, kLandscapeHeight, kLandscapeSeed),
        target.filePath(QStringLiteral("landscape.jpg")), "jpg", 85);
    for (const PalettePicture& picture : palettePictures())
        written = write(picture.image, target.filePath(QStringLiteral("icons/") + picture.fileName), "bmp") && written;
    for (const int size : {48, 256})
        written = write(programIcon(size), target.filePath(QStringLiteral("tolmarix-%1.png").arg(size)), "png") && written;
    return written ? 0 : 1;
}
