#pragma once

#include <QImage>
#include <QString>
#include <vector>

// One 48 x 48 picture of 256 colours per palette key, in the file its key names
// (model/PictureFile.h).
struct PalettePicture {
    QString fileName;
    QImage image;
};

std::vector<PalettePicture> palettePictures();
