#pragma once

#include <QDialog>

class Program;

// The small window beside a placed or right-clicked object: properties, delete, move.
class ActionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ActionDialog(Program& program);

    // Opens the editor of the current object (after a placement).
    void eigenwahl2();
    // Opens the editor of the object under the mouse, or of the current one.
    void eigenwahl();

private:
    Program& program_;
};
