#pragma once

#include <QDockWidget>

class MapDocument;
class QListView;
class ScriptPreview;

// "Skriptvorschau": what "Erstellen" would write now, line by line with line numbers and
// the statement names stressed. It follows every change of the map while it is shown.
// The lines of the current object are marked; clicking a line asks for its object.
class ScriptPreviewPane : public QDockWidget {
    Q_OBJECT

public:
    explicit ScriptPreviewPane(const MapDocument& document);

    ScriptPreview& preview() { return *preview_; }
    // Marks the lines of the record at `index` and brings the first into sight when it
    // was not the object last brought into sight.
    void markObject(int index);

Q_SIGNALS:
    void objectChosen(int index);

private:
    void followLater();
    void bringMarkedIntoSight();

    ScriptPreview* preview_;
    QListView* view_;
    bool pending_ = false;
    int marked_ = 0;
    int broughtIntoSight_ = 0;
};
