// Renews docs/screenshot.png: the main window with a small map placed, under Xvfb.
//   tools/screenshot.sh
#include "app/Program.h"
#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "widgets/SilentReporter.h"
#include "workspace/MainWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_screenshot <picture.png>\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    // The settings store lives in a temporary directory that is removed on exit, so each run
    // starts from empty settings.
    QTemporaryDir config;
    auto store = SettingsStore::open(config.filePath(QStringLiteral("kavrel.sqlite3"))).store;
    SilentReporter reporter;
    Program program(*store, reporter);
    program.showMainWindow();
    MainWindow& window = program.mainWindow();
    auto* palette = window.findChild<Palette*>(QStringLiteral("TreeView1"));
    auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));

    // Imitates a user's click: selects the palette entry for the key, opens its branch, sets the
    // shared mouse position and emits the map view's left-button signal, so placing takes the same
    // path as a real click.
    auto place = [&](const QString& key, int x, int y) {
        QTreeWidgetItem* node = palette->node(key);
        palette->setCurrentItem(node);
        palette->expandItem(node->parent());
        // The coordinates are narrowed to qint16; every pair listed below fits.
        program.state().mouseX = qint16(x);
        program.state().mouseY = qint16(y);
        Q_EMIT view->buttonPressed(Qt::LeftButton);
    };
    // A village of the second player in the middle of the island, the first citadel further west.
    const struct {
        const char* key;
        int x, y;
    } objects[] = {
        {"Zitadelle", 160, 250}, {"Zitadelle", 420, 210}, {"DorfZ", 380, 300},   {"Hütte", 345, 270},
        {"Hütte", 350, 330},     {"GrHütte", 415, 335},  {"Feld", 455, 280},    {"Feld", 470, 305},
        {"Lager", 330, 300},     {"Werkstatt", 400, 265}, {"Friedhof", 440, 355}, {"DorfB", 365, 285},
        {"DorfB", 395, 320},     {"WSpender", 300, 350},
    };
    for (const auto& object : objects)
        place(QString::fromUtf8(object.key), object.x, object.y);
    // Every other top-level widget is hidden so that only the main window is left on the screen.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window)
            other->hide();
    }
    palette->expandAll();
    // The status line is set by hand to name the last placed object.
    window.findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("Sie setzen nun einen WSpender"));
    program.showMainWindow();

    // The timer's pass paints the steady 15 x 15 pictures; take the picture after it.
    QTimer::singleShot(1200, &window, [&] {
        // The exit code is 1 if the PNG cannot be written, and 0 otherwise.
        const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
        QApplication::exit(saved ? 0 : 1);
    });
    // exec returns the code given to QApplication::exit in the timer.
    return QApplication::exec();
}
