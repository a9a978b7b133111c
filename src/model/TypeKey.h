#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The object types of the palette, in palette order. What the program knows of
// each, from its palette node to its script statements, is in the kinds table
// (model/ObjectKinds.h).
enum class TypeKey {
    Baum,
    Stein,
    Zitadelle,
    Feld,
    Lager,
    DorfZ,
    Friedhof,
    Werkstatt,
    Huette,
    GrHuette,
    WSpender,
    WWunder,
    Tier,
    KGarten,
    DorfB,
};

inline constexpr int kTypeKeyCount = 15;

// "Baum", ..., "Hütte", "GrHütte", ...: the key as it stands in object names.
QString typeKeyText(TypeKey key);
// Exact, case-sensitive match of a key text.
std::optional<TypeKey> typeKeyFromText(QStringView text);
const std::array<TypeKey, kTypeKeyCount>& allTypeKeys();

// The type key part of an object name: the text before its last blank
// ("Hütte 12" gives "Hütte"). A name without blank is returned whole.
QString typeKeyOfName(QStringView name);
// The type of an object name, when the text before its last blank is a type key.
std::optional<TypeKey> typeOfName(QStringView name);
