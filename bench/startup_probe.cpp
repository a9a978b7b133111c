// Runs the editor as a user starts it and reports, on standard output:
//   map_choice_ms   from the process start to the first paint of the map-choice window
//   main_window_ms  from "OK" in that window to the first paint of the map view
//   peak_mb         (with an argument N) the peak resident memory after placing N objects;
//                   with "overview" after N, the overview pane is open while they are placed
// The process start is the moment in TOLMARIX_PROBE_START_NS (steady clock), taken by
// the parent just before it started this process.
#include "app/Program.h"
#include "app/Startup.h"
#include "model/SharedState.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

// steady_clock is CLOCK_MONOTONIC here, the clock the parent read the start from.
double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Calls `then` once, at the first paint of `widget`.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* widget, std::function<void()> then) : then_(std::move(then)) { widget->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            auto then = std::move(then_);
            then_ = nullptr;
            QTimer::singleShot(0, watched, then);
        }
        return false;
    }
    std::function<void()> then_;
};

double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Places `count` objects through the map view's mouse handling, as clicks would.
void placeObjects(Program& program, int count)
{
    MainWindow& window = program.mainWindow();
    auto* palette = window.findChild<Palette*>(QStringLiteral("TreeView1"));
    auto* view = window.findChild<MapView*>(QStringLiteral("Pic1"));
    auto select = [palette](const QString& key) { palette->setCurrentItem(palette->node(key)); };
    SharedState& state = program.state();
    state.placementArmed = true;
    std::mt19937 random(9);
    std::uniform_int_distribution<int> x(0, MapView::kWidth - 1);
    std::uniform_int_distribution<int> y(0, MapView::kHeight - 1);
    // Four village centres, as a four-player map has; the rest are buildings attached to them.
    const QString keys[] = {QStringLiteral("Hütte"), QStringLiteral("Feld"), QStringLiteral("Lager"),
                            QStringLiteral("GrHütte"), QStringLiteral("Werkstatt"), QStringLiteral("Friedhof")};
    for (int i = 0; i < count; ++i) {
        select(i < 4 ? QStringLiteral("Zitadelle") : i < 8 ? QStringLiteral("DorfZ") : keys[i % 6]);
        state.mouseX = qint16(x(random));
        state.mouseY = qint16(y(random));
        Q_EMIT view->buttonPressed(Qt::LeftButton);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const double start = qEnvironmentVariable("TOLMARIX_PROBE_START_NS").toDouble() / 1e6;
    const int objects = argc > 1 ? std::atoi(argv[1]) : 0;
    const bool overview = argc > 2 && argv[2] == std::string_view("overview");
    // The count is the probe's own: to the editor, an argument is a map file to open.
    int editorArguments = 1;
    std::vector<std::unique_ptr<FirstPaint>> watchers;
    return runEditor(editorArguments, argv, [&](Program& program) {
        watchers.push_back(std::make_unique<FirstPaint>(&program.mapChoice(), [&] {
            std::printf("map_choice_ms %.1f\n", nowMs() - start);
            const double ok = nowMs();
            watchers.push_back(std::make_unique<FirstPaint>(program.mainWindow().findChild<MapView*>(), [&, ok] {
                std::printf("main_window_ms %.1f\n", nowMs() - ok);
                if (overview)
                    program.mainWindow().findChild<QAction*>(QStringLiteral("AnsichtUebersicht"))->trigger();
                if (objects > 0) {
                    placeObjects(program, objects);
                    // The overview paints what the placements changed.
                    QCoreApplication::processEvents();
                    std::printf("peak_mb %.1f\n", peakResidentMb());
                }
                std::fflush(stdout);
                // Ended without the question about unsaved changes: the placed objects are
                // the probe's, not a map to keep.
                QCoreApplication::exit(0);
            }));
            program.mapChoice().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        }));
    });
}
