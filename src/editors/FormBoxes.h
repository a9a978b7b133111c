#pragma once

#include "export/BoxChecks.h"

#include <QList>
#include <QString>

class QWidget;

// The boxes of a property form whose values an edit of several objects compares and
// applies: its text boxes (those of its drop-down lists too) and its sliders.
QList<QWidget*> formBoxes(const QWidget* form);
QString boxValue(const QWidget* box);
void setBoxValue(QWidget* box, const QString& value);

// A box whose objects hold different values shows empty, with a hint; typing into it ends
// that. A slider always shows a value: the first object's.
void showMixed(QWidget* box, bool mixed);
// Whether `box`, or the text box of a drop-down list, shows that hint.
bool isMixed(const QWidget* box);

// Frames `box` red, with the check's sentence as its tip, while the map check would
// report its text once confirmed; its own tip comes back with a text the check takes.
void markBox(QWidget* box, const std::optional<BoxProblem>& problem);
