#pragma once

#include <QDialog>

class Program;

// "Info": who made the program and how to reach them.
class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    explicit CreditsWindow(Program& program);

    void reject() override;

private:
    Program& program_;
};
