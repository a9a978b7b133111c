#pragma once

#include "model/ObjectTable.h"

// The open 15 x 15 square right of and below a record's corner; its border is outside.
bool inHitBox(const ObjectRecord& record, qint16 mx, qint16 my);
