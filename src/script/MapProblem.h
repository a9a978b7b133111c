#pragma once

#include <QString>

// Something the map check found: what the game cannot read or what does not do what the
// user set (an error), what may not be meant (a warning), or what is worth knowing.
struct MapProblem {
    enum class Severity { Error, Warning, Information };
    Severity severity;
    QString text;   // a German sentence
    QString object; // the object's name; empty for the map as a whole
    int index = 0;  // the object's record, 0 for none
    int line = 0;   // the line of an imported script it came from, 0 for none

    bool operator==(const MapProblem&) const = default;
};
