#pragma once

#include <QDialog>

class Program;

// "Info": who made the program and how to reach them.
class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    explicit CreditsWindow(Program& program);

private:
    Program& program_;
};
