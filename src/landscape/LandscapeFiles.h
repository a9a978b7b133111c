#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The path of a landscape's file below the game folder as the script loads it, one folder
// or file name a part: {"DATA", "LANDSCAPE", "MULTI_PLAYER", "MPM_4P_1.lnd"} for
// "FourGods" (any letter case); empty for a landscape the game does not know.
QStringList landscapeFileParts(QStringView landscape);

// That file in `gameFolder`, its folders and name matched whatever their letter case, as
// installations spell them differently; empty when it is not there.
QString findLandscapeFile(const QString& gameFolder, QStringView landscape);
