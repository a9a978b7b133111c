#pragma once

#include <QImage>
#include <QString>
#include <vector>

// One 48 x 48 picture of 256 colours per palette key; the resource list maps
// the ASCII file names to the keys.
struct PalettePicture {
    QString fileName;
    QImage image;
};

std::vector<PalettePicture> palettePictures();
