#include "statements/SceneryKinds.h"

#include "model/NameTable.h"

#include <QStringList>

const NameTable& treeKinds()
{
    // The game's names: Beech, Birch, Cedar, Conifer, Conifer A, Oak, Oak A, Olive, Palm,
    // Palm A to C, Pine, Bush, Bush A, Bush B, Cypress, Cypress A, Copse, Copse A, Hedge,
    // Hedge A, Burnt.
    static const NameTable table = {
        {u"Buche", u"0"},         {u"Birke", u"1"},      {u"Zeder", u"2"},        {u"Nadelbaum", u"3"},
        {u"Nadelbaum A", u"4"},   {u"Eiche", u"5"},      {u"Eiche A", u"6"},      {u"Olivenbaum", u"7"},
        {u"Palme", u"8"},         {u"Palme A", u"9"},    {u"Palme B", u"10"},     {u"Palme C", u"11"},
        {u"Kiefer", u"12"},       {u"Busch", u"13"},     {u"Busch A", u"14"},     {u"Busch B", u"15"},
        {u"Zypresse", u"16"},     {u"Zypresse A", u"17"}, {u"Gehölz", u"18"},     {u"Gehölz A", u"19"},
        {u"Hecke", u"20"},        {u"Hecke A", u"21"},   {u"Verbrannter Baum", u"22"},
    };
    return table;
}

const NameTable& rockKinds()
{
    static const NameTable table = [] {
        // The game's Boulder 1 to 3, Flat rock, Long rock, Rock, Sharp rock and Square rock,
        // each in Chalk, Limestone, Sandstone and Volcanic, numbered on from 16.
        const QStringList shapes = {QStringLiteral("Findling 1"),   QStringLiteral("Findling 2"),
                                    QStringLiteral("Findling 3"),   QStringLiteral("Flacher Fels"),
                                    QStringLiteral("Langer Fels"),  QStringLiteral("Fels"),
                                    QStringLiteral("Spitzer Fels"), QStringLiteral("Eckiger Fels")};
        const QStringList stones = {QStringLiteral("Kreide"), QStringLiteral("Kalkstein"),
                                    QStringLiteral("Sandstein"), QStringLiteral("Vulkangestein")};
        QStringList names = {QStringLiteral("Fels")};
        QStringList numbers = {QStringLiteral("2")};
        int number = 16;
        for (const QString& shape : shapes) {
            for (const QString& stone : stones) {
                names << shape + QLatin1Char(' ') + stone;
                numbers << QString::number(number++);
            }
        }
        return NameTable(names, numbers);
    }();
    return table;
}
