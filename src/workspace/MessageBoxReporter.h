#pragma once

#include "workspace/Reporter.h"

// Shows notices and errors as modal message boxes over the active window.
class MessageBoxReporter final : public Reporter {
public:
    void notice(const QString& title, const QString& text) override;
    void error(const QString& text) override;
};
