#pragma once

#include <QWidget>

class Program;
class QScrollArea;

// "Verschiebefenster": the landscape from its top-left corner, scrollable to every
// part; a click picks the moved object's new place in picture pixels.
class MoveWindow : public QWidget {
    Q_OBJECT

public:
    explicit MoveWindow(Program& program);

    // Shows the window for the current object, the main window being hidden.
    void pickPosition();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void picked();

    Program& program_;
    QScrollArea* area_;
    QWidget* picture_;
};
