#pragma once

#include <QMainWindow>

class Program;

// Form1: palette, map view, "Erstellen" and the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Program& program);

    // Paints every record's palette picture, scaled to size x size, at its position.
    void iconPass(int size);

private:
    Program& program_;
};
