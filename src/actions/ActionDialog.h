#pragma once

#include <QDialog>

class MapDocument;

// The small window beside a placed or right-clicked object: close with a redraw,
// properties, delete, move.
class ActionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ActionDialog(MapDocument& document);

    // Opens the editor of the current object (after a placement).
    void openCurrentEditor();
    // Opens the editor of the object under the mouse, or of the current one when none is.
    void openEditorUnderMouse();

    void reject() override;

Q_SIGNALS:
    // "OK": the objects are painted again before the dialog closes.
    void redrawWanted();
    // The editor of the type last derived (derivedTypeKey) for the current object.
    void editorWanted();
    // "Verschieben": the move window takes the map's place.
    void moveWanted();

private:
    void closeWithRedraw();
    void properties();
    void deleteObject();
    void moveObject();

    MapDocument& document_;
};
