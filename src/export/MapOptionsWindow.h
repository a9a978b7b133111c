#pragma once

#include <QDialog>

class Program;

// "Mapoptionen": map name, start message and the one-way spell chances.
class MapOptionsWindow : public QDialog {
    Q_OBJECT

public:
    explicit MapOptionsWindow(Program& program);

private:
    Program& program_;
};
