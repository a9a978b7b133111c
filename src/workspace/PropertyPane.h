#pragma once

#include "model/TypeKey.h"

#include <QDockWidget>
#include <QList>
#include <array>

class EditorWindow;
class MapDocument;
class QLabel;
class QStackedWidget;
class Reporter;

// "Eigenschaften": the properties of the objects it is given, in the same form as their
// property window: the same boxes, rules and messages, and "Übernehmen" stores what OK
// stores, as one step. A confirmation in the window, or an undo, shows here at once.
// Several objects of one type are edited together.
class PropertyPane : public QDockWidget {
    Q_OBJECT

public:
    PropertyPane(MapDocument& document, Reporter& reporter);

    // The objects to show, by record index. Several of one type are edited together;
    // deleted ones and those without properties are left out. What was typed stays while
    // they stay the same.
    void showObjects(const QList<int>& indices);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the form of the shown objects, or why there is nothing to edit. A hidden pane
    // loads nothing: many objects chosen at once cost only when they are shown.
    void refresh();
    void showNothing(const QString& why);
    EditorWindow* form(TypeKey type);

    MapDocument& document_;
    Reporter& reporter_;
    QList<int> shown_;
    QStackedWidget* stack_;
    QLabel* title_;
    QLabel* nothing_;
    std::array<EditorWindow*, kTypeKeyCount> forms_{}; // made at first use, owned by the pane
};
