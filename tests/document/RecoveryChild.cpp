// The editor as a user runs it, for the recovery tests:
//   TOLMARIX_CHILD=kill     makes a change at once and waits to be killed
//   TOLMARIX_CHILD=end      makes a change at once and ends the run by the user's choice
//                           once its recovery file is written
//   TOLMARIX_CHILD=restore  presses "Wiederherstellen" when asked, and waits to be killed
//   TOLMARIX_CHILD=restore-and-place  does so and places one more object
#include "app/Program.h"
#include "app/Startup.h"
#include "document/MapDocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

void say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

bool restoring()
{
    return qgetenv("TOLMARIX_CHILD").startsWith("restore");
}

// Presses "Wiederherstellen" in the question that comes before any window.
void answerTheQuestion()
{
    if (!restoring())
        return;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Wiederherstellen")) {
                poll->stop();
                button->click();
            }
        }
    });
    poll->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(answerTheQuestion)

void makeChanges(MapDocument& document)
{
    (void)document.setLandscape(QStringLiteral("TwoGods"));
    document.state().mouseX = 40;
    document.state().mouseY = 50;
    document.place(TypeKey::Zitadelle);
    document.state().mouseX = 200;
    document.place(TypeKey::Huette);
    StoreBatch batch(QStringLiteral("Hütte 1"));
    batch.set(QStringLiteral("homezeile"), QStringLiteral("CREATE_ABODE(0, \"1854.28,3241.23\", \"NORSE_ABODE_A\", 0, 1000, 0, 0)"));
    if (!document.confirm(QStringLiteral("Hütte 1"), batch, {{QStringLiteral("town.tribeCode"), QStringLiteral("NORSE")}}))
        std::abort();
    say("changed");
}

} // namespace

int main(int argc, char** argv)
{
    return runEditor(argc, argv, [](Program& program) {
        MapDocument& document = program.document();
        const QByteArray mode = qgetenv("TOLMARIX_CHILD");
        if (restoring()) {
            say("restored");
            if (mode == "restore-and-place") {
                document.state().mouseX = 300;
                document.place(TypeKey::Huette);
                say("placed");
            }
            return;
        }
        makeChanges(document);
        if (mode != "end")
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
