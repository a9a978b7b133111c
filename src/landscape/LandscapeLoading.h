#pragma once

#include "files/FileReading.h"
#include "landscape/Ground.h"

#include <QImage>
#include <QString>
#include <QStringView>
#include <memory>

class PictureCache;

// A landscape's ground as the game folder holds it.
struct LandscapeGround {
    std::shared_ptr<const Ground> ground; // none when the file is missing or cannot be read
    QString path;                         // the file found; empty when none was
    // In German, naming the file and what is wrong with it; empty when the file was read
    // or there was none to read.
    QString problem;
};

// The bytes of a landscape file, up to 64 MB: anything far larger is no landscape.
FileContent readLandscapeFile(const QString& path);

// Finds the landscape's file in `gameFolder` (whatever its letter case) and reads it.
// Nothing is written there.
LandscapeGround readLandscape(const QString& gameFolder, QStringView landscape);

// The picture of a ground read from `path`: the one kept in `cache`, or drawn and kept.
QImage landscapeGroundPicture(const LandscapeGround& read, bool heightLines, const PictureCache& cache);
