#pragma once

#include "model/SharedState.h"
#include "model/TypeKey.h"

#include <array>
#include <memory>

class SettingsStore;
class Reporter;
class MapChoiceWindow;
class MainWindow;
class ActionDialog;
class MoveWindow;
class CreditsWindow;
class MapOptionsWindow;
class EditorWindow;

// The running editor: the shared state of the map, the store, the reporter, and every
// window, each created at its first use and afterwards only hidden and shown.
class Program {
public:
    Program(SettingsStore& store, Reporter& reporter);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SettingsStore& store() { return store_; }
    Reporter& reporter() { return reporter_; }
    SharedState& state() { return state_; }

    // Shows the map-choice window, the first thing a run shows.
    void start();

    MapChoiceWindow& mapChoice();
    MainWindow& mainWindow();
    ActionDialog& dialog();
    MoveWindow& moveWindow();
    CreditsWindow& credits();
    MapOptionsWindow& mapOptions();
    // The property editor of a type, or nullptr for a type that has none.
    EditorWindow* editor(TypeKey key);

    // Shows the main window without modality and brings it to the front.
    void showMainWindow();
    // Ends the run at once, whatever windows are open; everything confirmed is stored already.
    void end();

private:
    SettingsStore& store_;
    Reporter& reporter_;
    SharedState state_;

    std::unique_ptr<MapChoiceWindow> mapChoice_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<ActionDialog> dialog_;
    std::unique_ptr<MoveWindow> moveWindow_;
    std::unique_ptr<CreditsWindow> credits_;
    std::unique_ptr<MapOptionsWindow> mapOptions_;
    std::array<std::unique_ptr<EditorWindow>, kTypeKeyCount> editors_;
};
