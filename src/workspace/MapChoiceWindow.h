#pragma once

#include <QDialog>

class Program;
class QComboBox;

// "Kartenwahl": the landscape of the new map, the first window of a run.
class MapChoiceWindow : public QDialog {
    Q_OBJECT

public:
    explicit MapChoiceWindow(Program& program);

    // "Abbrechen", Escape and closing the window end the program without storing anything.
    void reject() override;

private:
    void confirm();

    Program& program_;
    QComboBox* combo_;
};
