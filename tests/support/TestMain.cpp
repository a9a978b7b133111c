#include "language/QtGerman.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler defaultHandler = nullptr;

// The headless platform says so for every raise() and size hint; that is no finding.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}
} // namespace

// Every test program runs with a real application object, headless.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHeadlessNotes);
    QApplication app(argc, argv);
    // As the program does: Qt's own texts in German.
    speakGermanInQt(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
