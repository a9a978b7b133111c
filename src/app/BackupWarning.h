#pragma once

#include <QString>

class Reporter;
class SettingsStore;

// Whether a crash would lose work: the recovery file could not be written, or the store
// keeps what was confirmed only in memory. A recovery file that fails is said once in a
// message; the reason stays in the status bar for as long as it lasts.
class BackupWarning {
public:
    BackupWarning(const SettingsStore& store, Reporter& reporter);

    // The recovery file was written (`problem` empty), or why it was not.
    void recoveryWritten(const QString& problem);
    // Empty when a crash would lose nothing.
    QString reason() const;

private:
    const SettingsStore& store_;
    Reporter& reporter_;
    QString recoveryProblem_;
};
