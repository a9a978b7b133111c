/*
 * Builds the store file's path inside the per-user configuration folder.
 */
#include "store/StoreLocation.h"

#include <QStandardPaths>

QString defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kavrel/kavrel.sqlite3");
}
