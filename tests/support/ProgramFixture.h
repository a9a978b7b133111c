#pragma once

#include "app/Program.h"
#include "document/MapDocument.h"
#include "support/DocumentFixture.h"
#include "support/QtPrinting.h"
#include "support/RecordingReporter.h"

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>


enum class TypeKey;
class EditorWindow;

// A fresh program per test: its own store file, a reporter in place of the message
// boxes, an empty object table.
class ProgramFixture : public StoreFixture {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    int place(TypeKey key, qint16 x, qint16 y) { return placeObject(program->document(), key, x, y); }
    void deleteCurrent() { deleteCurrentObject(program->document()); }
    // Opens the editor of the object at `index`, as the dispatch does, and waits until it is active.
    EditorWindow* openEditor(int index);

    RecordingReporter reporter;
    std::unique_ptr<Program> program;
};

// Waits until `window` is the active window; false after a few seconds.
bool waitActive(QWidget* window);
// Replaces the text of a text box or drop-down as a user does: select all, type.
void typeInto(QWidget* box, const QString& text);
// Clicks a button with the left mouse button.
void click(QWidget* button);
// One mouse event at `point` of `widget`, also at (0, 0), which QTest takes for the centre.
void mouseEvent(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint point);

// The named control of a window; fails the test when it is missing.
template <typename Control>
Control* control(QWidget* window, const QString& name)
{
    auto* found = window->findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}
