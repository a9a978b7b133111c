#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A villager's profession: "Bauer" ... "Fischer" in list order.
const QStringList& professionNames();

// The villager type suffix of a profession, compared exactly: "Bauer" gives "_FARMER".
std::optional<QString> lookupProfession(QStringView name);
