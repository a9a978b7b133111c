#pragma once

#include <QWidget>

class Program;

// "Verschiebefenster": the whole landscape, a click picks the moved object's new place.
class MoveWindow : public QWidget {
    Q_OBJECT

public:
    explicit MoveWindow(Program& program);

private:
    Program& program_;
};
