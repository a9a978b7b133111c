#pragma once

#include <QStatusBar>
#include <vector>

class MapDocument;
class QPushButton;
class QLabel;

// StatusBar1 of the main window: the game position and the ground under the mouse, the
// number of objects, the script written last, the map view's zoom and whether the
// landscape is the built-in one.
class MapStatusBar : public QStatusBar {
    Q_OBJECT

public:
    MapStatusBar(QWidget* parent, const MapDocument& document);

    // The mouse at map-view (x, y) under scroll values (h, v); `ground` says what lies
    // there, empty when the landscape is the built-in picture.
    void showMouse(float x, float y, int h, int v, const QString& ground);
    // The mouse left the map.
    void clearMouse();
    void showScript(const QString& path);
    void showZoom(int percent);
    // "2 Fehler, 5 Warnungen": the counts of the map check, a button that opens its pane.
    void showProblemCount(const QString& text);
    // The map shows the built-in picture, not the game's landscape.
    void showSample(bool sample);
    // Shown for as long as a crash would lose work; empty when nothing would be lost.
    void showBackupProblem(const QString& reason);

Q_SIGNALS:
    void problemCountClicked();

private:
    void countDeleted();
    void showCount();

    const MapDocument& document_;
    QLabel* position_;
    QLabel* ground_;
    QLabel* count_;
    QLabel* script_;
    QLabel* zoom_;
    QPushButton* problems_;
    QLabel* sample_;
    QLabel* backup_;
    int deleted_ = 0;
    // Which objects are deleted, by index − 1.
    std::vector<bool> deletedFlags_;
};
