#pragma once

#include <QString>

// Everything the program tells the user in a modal box goes through here, so a test
// can take the boxes' place.
class Reporter {
public:
    virtual ~Reporter() = default;
    // One of the program's notices: title, text, one OK button, no icon.
    virtual void notice(const QString& title, const QString& text) = 0;
    // Something failed or an input was refused: a German sentence saying what and why.
    virtual void error(const QString& text) = 0;
};
