#pragma once

#include <QByteArray>
#include <QSet>

// A reader of scripts made for the tests from the facts about the game's reader: what it
// refuses, and the statements it reads but carries out otherwise than written.
struct ReferenceReading {
    QSet<int> refused;     // lines, from 1; the game stops at the first
    QSet<int> misbehaving; // lines of statements read but not done as written
};

// The whole script at once, as the game reads it: stops at the first line it refuses.
ReferenceReading readAsTheGame(const QByteArray& script);
// Every line on its own, after the lines before it that could be read.
ReferenceReading readEachLine(const QByteArray& script);
