#pragma once

#include <QMainWindow>

class ImageList;
class MapView;
class Palette;
class Program;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

// Form1: the palette, the map view with its scroll bars, "Erstellen" and the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Program& program);

    // Paints every record's palette picture, scaled to size x size, at its position.
    void iconPass(int size);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void activated();
    void scrolled(QScrollBar* bar);
    void mouseButton(Qt::MouseButton button);
    void placeobject();
    void openobject();
    void showDialogAtMouse();
    void paintLandscape();

    Program& program_;
    ImageList* pictures_;
    Palette* palette_;
    QLabel* label_;
    QPushButton* createButton_;
    MapView* view_;
    QScrollBar* hscroll_;
    QScrollBar* vscroll_;
    QTimer* timer_;
};
