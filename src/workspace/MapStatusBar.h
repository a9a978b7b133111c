#pragma once

#include <QStatusBar>
#include <vector>

class MapDocument;
class QLabel;

// StatusBar1 of the main window: the game position under the mouse, the number of
// objects, the script written last and the map view's zoom.
class MapStatusBar : public QStatusBar {
    Q_OBJECT

public:
    MapStatusBar(QWidget* parent, const MapDocument& document);

    // The mouse at map-view (x, y) under scroll values (h, v).
    void showMouse(float x, float y, int h, int v);
    // The mouse left the map.
    void clearMouse();
    void showScript(const QString& path);
    void showZoom(int percent);
    // Shown for as long as a crash would lose work; empty when nothing would be lost.
    void showBackupProblem(const QString& reason);

private:
    void countDeleted();
    void showCount();

    const MapDocument& document_;
    QLabel* position_;
    QLabel* count_;
    QLabel* script_;
    QLabel* zoom_;
    QLabel* backup_;
    int deleted_ = 0;
    // Which objects are deleted, by index − 1.
    std::vector<bool> deletedFlags_;
};
