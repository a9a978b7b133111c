#include "LargestMap.h"

namespace {

const QString kPosition = QStringLiteral("\"1754.28,3191.23\"");

// Every statement an editor could have stored for the object `name` of type `type`.
void storeStatements(StoreBatch& batch, TypeKey type, const QString& name, int serial)
{
    const QString town = QString::number(serial - 1);
    const auto abode = [&](const char* kind) {
        return QStringLiteral("CREATE_ABODE( %1, %2, \"NORSE_%3\", 0, 1000, 0, 0)").arg(town, kPosition, kind);
    };
    switch (type) {
    case TypeKey::DorfZ:
        batch.set(name, "Centercode",
                  QStringLiteral("CREATE_TOWN( %1, %2, \"PLAYER_TWO\", 7, \"NORSE\")").arg(town, kPosition));
        for (int slot = 1; slot <= 6; ++slot) {
            const QString spell = QStringLiteral("CREATE_NEW_TOWN_SPELL( %1, \"%2\")").arg(town);
            batch.set(name, QStringLiteral("Spell%1code").arg(slot), spell.arg("LIGHTNING_BOLT_PU2"));
            batch.set(name, QStringLiteral("Spell%1bucode").arg(slot), spell.arg("LIGHTNING_BOLT"));
            batch.set(name, QStringLiteral("Spell%1bu2code").arg(slot), spell.arg("LIGHTNING_BOLT_PU1"));
        }
        for (int player = 1; player <= 4; ++player) {
            const char* code[] = {"PLAYER_ONE", "PLAYER_TWO", "PLAYER_THREE", "PLAYER_FOUR"};
            batch.set(name, QStringLiteral("Bel%1code").arg(player),
                      QStringLiteral("SET_TOWN_BELIEF_CAP( %1, \"%2\", 100)").arg(town, code[player - 1]));
        }
        break;
    case TypeKey::Zitadelle:
        batch.set(name, "Zeile", QStringLiteral("CREATE_CREATURE_FROM_FILE(\"PLAYER_TWO\", \"CREATURE_TYPE_TIGER\", %1)").arg(kPosition));
        batch.set(name, "Zeile2", QStringLiteral("CREATE_PLAYER_TEMPLE(\"PLAYER_TWO\", %1)").arg(kPosition));
        break;
    case TypeKey::Lager:
        batch.set(name, "Zeile", abode("STORAGE_PIT"));
        break;
    case TypeKey::Werkstatt:
        batch.set(name, "Zeile", abode("WORKSHOP"));
        break;
    case TypeKey::DorfB:
        batch.set(name, "menschzeile",
                  QStringLiteral("CREATE_VILLAGER_POS(%1, %1, \"NORSE\", \"FORESTER\", 25)").arg(kPosition));
        break;
    case TypeKey::Huette:
    case TypeKey::GrHuette:
    case TypeKey::Feld:
    case TypeKey::Friedhof:
    case TypeKey::WSpender:
        batch.set(name, "homezeile", abode("ABODE_A"));
        break;
    default:
        break;
    }
}

} // namespace

StoreBatch fillLargestMap(SharedState& state)
{
    const TypeKey cycle[] = {TypeKey::Zitadelle, TypeKey::DorfZ,     TypeKey::Lager,    TypeKey::Huette,
                             TypeKey::Huette,    TypeKey::GrHuette,  TypeKey::DorfB,    TypeKey::DorfB,
                             TypeKey::Feld,      TypeKey::Werkstatt, TypeKey::Friedhof, TypeKey::WSpender,
                             TypeKey::Baum,      TypeKey::Stein};
    StoreBatch batch;
    batch.set("mapoption", "scape", "FourGods");
    batch.set("mapoption", "name", "Gross");
    batch.set("mapoption", "message", "Die groesste Karte");
    for (int i = 0; !state.objects.isFull(); ++i) {
        const TypeKey type = cycle[i % std::size(cycle)];
        state.appendRecord(type, float(i % 1600), float(i % 1500));
        storeStatements(batch, type, state.objects[state.co()].name, state.counter(type));
    }
    return batch;
}
