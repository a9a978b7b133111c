#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A villager's profession: "Bauer" ... "Fischer" in list order.
const QStringList& professionNames();

// The villager type suffix of a profession, compared exactly: "Bauer" gives "_FARMER".
std::optional<QString> lookupProfession(QStringView name);

// A villager type as its tribe code and the name of its profession: "NORSE_SHEPHERD"
// gives "NORSE" and "Missionar"; none when it ends in no profession's suffix.
struct VillagerType {
    QString tribeCode;
    QString profession;
};
std::optional<VillagerType> splitVillagerType(QStringView type);
