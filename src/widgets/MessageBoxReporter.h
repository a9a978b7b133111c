#pragma once

#include "widgets/Reporter.h"

// Shows notices, errors and questions as modal message boxes over the active window, and
// the system's file dialogs.
class MessageBoxReporter final : public Reporter {
public:
    void notice(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void information(const QString& text) override;
    QString ask(const QString& text, const QStringList& buttons, const QString& preferred,
                const QString& escape) override;
    QString chooseFile(FileChoice kind, const QString& start) override;
};
