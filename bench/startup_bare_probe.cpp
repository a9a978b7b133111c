// A bare Qt program that shows one empty window, the floor of the editor's start: started
// as startup_bench starts the editor's probe, it reports on standard output
//   first_paint_ms  from the process start to the first paint of its window
// The process start is the moment in TOLMARIX_PROBE_START_NS (steady clock).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class EmptyWindow : public QWidget {
public:
    explicit EmptyWindow(double start) : start_(start) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painted_)
            return;
        painted_ = true;
        // As the editor's probe: the paint has ended when the loop comes round again.
        QTimer::singleShot(0, this, [this] {
            const double now =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
            std::printf("first_paint_ms %.1f\n", now - start_);
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    double start_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const double start = qEnvironmentVariable("TOLMARIX_PROBE_START_NS").toDouble() / 1e6;
    QApplication app(argc, argv);
    EmptyWindow window(start);
    window.show();
    return QApplication::exec();
}
