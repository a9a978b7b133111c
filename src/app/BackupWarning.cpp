#include "app/BackupWarning.h"

#include "store/SettingsStore.h"
#include "widgets/Reporter.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupWarning)
};
} // namespace

BackupWarning::BackupWarning(const SettingsStore& store, Reporter& reporter) : store_(store), reporter_(reporter) {}

void BackupWarning::recoveryWritten(const QString& problem)
{
    // Told once; every later failure only keeps the status bar's note up to date.
    if (recoveryProblem_.isEmpty() && !problem.isEmpty())
        reporter_.error(problem
                        + Texts::tr(" Bis wieder eine Sicherungskopie geschrieben werden kann, ginge bei einem "
                                    "Absturz verloren, was nicht gespeichert ist."));
    recoveryProblem_ = problem;
}

QString BackupWarning::reason() const
{
    if (!recoveryProblem_.isEmpty())
        return recoveryProblem_;
    if (store_.keepsOnlyInMemory())
        return Texts::tr("Die Einstellungsdatei „%1“ lässt sich nicht schreiben; Eingaben stehen nur im "
                         "Speicher.")
            .arg(QDir::toNativeSeparators(store_.path()));
    return {};
}
