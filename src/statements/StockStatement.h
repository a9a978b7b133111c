#pragma once

#include "model/KindEditor.h"
#include "statements/Confirmation.h"

#include <QString>

class MapEntries;

// The storage pit and workshop editors: a pair that differs only as this table says (StockKind).

struct StockTraits {
    QString windowName;
    QString caption; // also the heading
    QString secondAmountName; // the label beside "gerueste_lager", without its colon
    QString typeArgument;     // the whole argument, or what follows the centre's tribe code
    bool afterCentreTribe;
};

const StockTraits& stockTraits(StockKind kind);

// The texts of the window's boxes.
struct StockBoxes {
    QString centre; // Combo1
    QString wood;   // holz_lager
    QString second; // gerueste_lager
};

// Writes "Zeile", "c1", "holz_lager" and "gerueste_lager". Refused when the centre text
// has no number after its twelfth character or an amount box holds no number: the
// statement needs all three.
Confirmation confirmStock(StockKind kind, const QString& section, const StockBoxes& boxes, float gameX,
                          float gameZ, const MapEntries& entries);
// The same with the tribe code of the centre given (the workshop's; the storage pit takes
// none), so a stored statement can be made again as it was.
Confirmation stockConfirmation(StockKind kind, const QString& section, const StockBoxes& boxes,
                               const QString& tribe, float gameX, float gameZ);
