#pragma once

#include <QDialog>

class Program;

// "Kartenwahl": the landscape of the new map, the first window of a run.
class MapChoiceWindow : public QDialog {
    Q_OBJECT

public:
    explicit MapChoiceWindow(Program& program);

private:
    Program& program_;
};
