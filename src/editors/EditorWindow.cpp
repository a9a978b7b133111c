#include "editors/EditorWindow.h"

#include "model/SharedState.h"
#include "store/SettingsStore.h"
#include "workspace/Program.h"
#include "workspace/Reporter.h"
#include "workspace/WindowActivation.h"

EditorWindow::EditorWindow(Program& program, const QString& name, const QString& caption)
    : program_(program)
{
    setObjectName(name);
    setWindowTitle(caption);
    WindowActivation::watch(this, [this] { restore(); });
}

void EditorWindow::openFor(int index)
{
    objectIndex_ = index;
    show();
    raise();
    activateWindow();
    // Opening loads the object at once: a window that kept the platform's focus while it
    // was hidden, or is active already, gets no activation. One that does follow only
    // loads the same texts again.
    restore();
}

const ObjectRecord& EditorWindow::object() const
{
    return program_.state().objects[objectIndex_];
}

QString EditorWindow::section() const
{
    return object().name;
}

float EditorWindow::gameX() const
{
    return program_.state().gameX(objectIndex_);
}

float EditorWindow::gameZ() const
{
    return program_.state().gameZ(objectIndex_);
}

bool EditorWindow::confirm(const StoreBatch& batch, Afterwards afterwards)
{
    const WriteResult result = program_.store().commit(batch);
    if (!result) {
        program_.reporter().error(result.error);
        return false;
    }
    hide();
    if (afterwards == Afterwards::HideAndShowMainWindow)
        program_.showMainWindow();
    return true;
}

void EditorWindow::refuse(const QString& why)
{
    program_.reporter().error(why);
}
