#pragma once

#include "store/StoreBatch.h"

#include <QString>
#include <QStringList>

// Everything the program tells or asks the user in a modal box goes through here, so a
// test can take the boxes' place.
class Reporter {
public:
    virtual ~Reporter() = default;
    // One of the program's notices: title, text, one OK button, no icon.
    virtual void notice(const QString& title, const QString& text) = 0;
    // Something failed or an input was refused: a German sentence saying what and why.
    virtual void error(const QString& text) = 0;
    // Something the user should know that went well after all (a file rebuilt, entries saved).
    virtual void information(const QString& text) = 0;
    // Tells what a write came to: a failure as an error, a notice that came with it as an
    // information. True when the write was done.
    bool tell(const WriteResult& result)
    {
        if (!result.ok())
            error(result.error);
        else if (!result.notice.isEmpty())
            information(result.notice);
        return result.ok();
    }
    // A question with its buttons; returns the text of the button pressed. Closing the box
    // counts as `escape`; `preferred` is the default button.
    virtual QString ask(const QString& text, const QStringList& buttons, const QString& preferred,
                        const QString& escape) = 0;

    enum class FileChoice { OpenMap, SaveMap, ImportScript, ScriptFolder, GameFolder };
    // A file (a folder for ScriptFolder and GameFolder) chosen in the system's file dialog,
    // starting in `start` (a folder or a suggested path); empty when the user cancelled.
    virtual QString chooseFile(FileChoice kind, const QString& start) = 0;
};
