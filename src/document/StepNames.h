#pragma once

#include <QString>

// The kinds of steps in a map's history, and how the menu names them.
enum class StepKind { Place, Delete, Move, Confirm, MapOptions, Landscape };

// "Hütte 3 verschieben", "Eigenschaften von DorfZ 2", "Mapoptionen", "Landschaft ThreeGods".
QString stepName(StepKind kind, const QString& objectName = {});

// "3 Objekte verschieben", "3 Objekte löschen": one step for several objects.
QString severalStepName(StepKind kind, int count);
