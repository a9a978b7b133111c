#include "language/QtGerman.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The tests of the rules run without widgets: a Gui application for the pictures the
// core draws, headless, and Qt's own texts in German as the program has them.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    speakGermanInQt(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
