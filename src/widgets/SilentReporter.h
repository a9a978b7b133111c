#pragma once

#include "widgets/Reporter.h"

// Tells nothing and answers every question with its escape button: for programs that
// drive the editor without a user (benchmarks, the screenshot).
class SilentReporter final : public Reporter {
public:
    void notice(const QString&, const QString&) override {}
    void error(const QString&) override {}
    void information(const QString&) override {}
    QString ask(const QString&, const QStringList&, const QString&, const QString& escape) override { return escape; }
    QString chooseFile(FileChoice, const QString&) override { return {}; }
};
