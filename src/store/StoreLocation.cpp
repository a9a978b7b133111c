#include "store/StoreLocation.h"

#include "store/SettingsStore.h"

#include <QAbstractEventDispatcher>
#include <QStandardPaths>

QString defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kavrel/kavrel.sqlite3");
}

void followEventLoop(SettingsStore& store)
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                         [&store] { store.expectOutsideChanges(); });
}
