/*
 * Owns every window of the run and creates each one on its first request, passing the Program in.
 * Later calls return that same instance, and the windows are destroyed together with the Program.
 */
#include "workspace/Program.h"

#include "actions/ActionDialog.h"
#include "actions/MoveWindow.h"
#include "editors/EditorCatalogue.h"
#include "editors/EditorWindow.h"
#include "export/MapOptionsWindow.h"
#include "workspace/CreditsWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/MapChoiceWindow.h"

#include <QCoreApplication>

namespace {
template <typename Window>
Window& createdOnce(std::unique_ptr<Window>& slot, Program& program)
{
    // The slot is filled only once, so repeated calls share one window.
    if (!slot)
        slot = std::make_unique<Window>(program);
    return *slot;
}
} // namespace

Program::Program(SettingsStore& store, Reporter& reporter) : store_(store), reporter_(reporter) {}

Program::~Program() = default;

void Program::start()
{
    mapChoice().show();
}

MapChoiceWindow& Program::mapChoice()
{
    return createdOnce(mapChoice_, *this);
}

MainWindow& Program::mainWindow()
{
    return createdOnce(mainWindow_, *this);
}

ActionDialog& Program::dialog()
{
    return createdOnce(dialog_, *this);
}

MoveWindow& Program::moveWindow()
{
    return createdOnce(moveWindow_, *this);
}

CreditsWindow& Program::credits()
{
    return createdOnce(credits_, *this);
}

MapOptionsWindow& Program::mapOptions()
{
    return createdOnce(mapOptions_, *this);
}

EditorWindow* Program::editor(TypeKey key)
{
    // One slot per type key; when createEditor yields null the slot stays empty, and every later
    // call tries again.
    auto& slot = editors_[std::size_t(key)];
    if (!slot)
        slot = createEditor(key, *this);
    return slot.get();
}

void Program::end()
{
    // exit(), not quit(): quit() first asks every window to close, and a window may refuse.
    QCoreApplication::exit(0);
}

void Program::showMainWindow()
{
    MainWindow& window = mainWindow();
    // raise and activateWindow after show bring a window that is already open to the front and
    // give it focus.
    window.show();
    window.raise();
    window.activateWindow();
}
