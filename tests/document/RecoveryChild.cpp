// The editor as a user runs it, making a change at once, for the recovery tests:
//   TOLMARIX_CHILD=kill  waits to be killed once its recovery file is written
//   TOLMARIX_CHILD=end   ends the run by the user's choice once it is written
#include "document/MapDocument.h"
#include "workspace/Program.h"
#include "workspace/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    return runEditor(argc, argv, [](Program& program) {
        MapDocument& document = program.document();
        (void)document.setLandscape(QStringLiteral("TwoGods"));
        document.state().mousex = 40;
        document.state().mousey = 50;
        document.place(TypeKey::Zitadelle);
        document.state().mousex = 200;
        document.place(TypeKey::Huette);
        StoreBatch batch(QStringLiteral("Hütte 1"));
        batch.set(QStringLiteral("homezeile"), QStringLiteral("CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)"));
        if (!document.confirm(QStringLiteral("Hütte 1"), batch, {{QStringLiteral("town.tribeCode"), QStringLiteral("NORSE")}}))
            std::abort();
        std::printf("changed\n");
        std::fflush(stdout);
        if (qgetenv("TOLMARIX_CHILD") != "end")
            return;
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, qApp, [] {
            const QDir folder(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tolmarix/wiederherstellung"));
            if (!folder.entryList({QStringLiteral("*.tolmarix-wiederherstellung")}, QDir::Files).isEmpty())
                QCoreApplication::exit(0); // as after "Ende" and "Verwerfen"
        });
        poll->start(50);
    });
}
