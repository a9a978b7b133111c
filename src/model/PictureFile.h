#pragma once

#include <QString>
#include <QStringView>

// The file of a palette picture, named by the key of its kind or group folded to ASCII
// (lower case, umlauts as two letters): "Hütte" is "huette.bmp". The resources carry the
// files as they are, under ":/icons/".
QString pictureFile(QStringView key);
