#include "BenchReport.h"

#include <QApplication>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The headless platform says so for every raise() and size hint; that is no finding.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHeadlessNotes);
    QApplication app(argc, argv);
    bench::runAndReport(argc, argv);
    return 0;
}
