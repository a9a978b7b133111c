#pragma once

#include <QDialog>
#include <QList>

class Program;
class QLineEdit;

// AForm5, "Mapoptionen": map name, start message and the one-way spell chances.
// OK stores them all in "mapoption"; closing the window any other way stores nothing
// and brings the design defaults back for the next opening.
class MapOptionsWindow : public QDialog {
    Q_OBJECT

public:
    explicit MapOptionsWindow(Program& program);

    void reject() override;

private:
    void confirm();
    void showDefaults();

    Program& program_;
    QLineEdit* name_ = nullptr;
    QLineEdit* message_ = nullptr;
    QList<QLineEdit*> chances_; // in the order of storing
};
