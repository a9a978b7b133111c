#pragma once

#include "model/TypeKey.h"

#include <QString>
#include <QStringView>

// The palette's text of a type, as its node shows it: "Große Hütte" for "GrHütte".
QString typeName(TypeKey type);

// The tooltip of a palette node, by its key: what the chosen entry places and what the
// object is in the game. Empty for a key that is no node's.
QString paletteTip(QStringView key);
