#pragma once

#include "store/StoreBatch.h"

#include <QString>

// What one press of an editor's OK button stores, or why it stores nothing.
struct Confirmation {
    StoreBatch batch;
    QString refusal; // a German sentence for the user; set when nothing may be stored

    bool refused() const { return !refusal.isEmpty(); }
    static Confirmation refusedBecause(QString why) { return {{}, std::move(why)}; }
};

// The chosen village centre text carries no number after "Dorfzentrum".
QString missingCentreNumberMessage();
// The chosen village centre text names no placed village centre.
QString unplacedCentreMessage(const QString& centreText);
// The chosen village centre has no tribe whose buildings the game knows.
QString centreWithoutTribeMessage(const QString& centreText);
