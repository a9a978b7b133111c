#pragma once

#include <QDialog>

class Program;

// The small window beside a placed or right-clicked object: close with a redraw,
// properties, delete, move.
class ActionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ActionDialog(Program& program);

    // Opens the editor of the current object (after a placement).
    void eigenwahl2();
    // Opens the editor of the object under the mouse, or of the current one when none is.
    void eigenwahl();

    void reject() override;

private:
    void closeWithRedraw();
    void properties();
    void deleteObject();
    void moveObject();

    Program& program_;
};
