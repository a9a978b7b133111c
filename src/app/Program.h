#pragma once

#include "app/BackupWarning.h"
#include "model/SharedState.h"
#include "model/TypeKey.h"

#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class ActionDialog;
class CreditsWindow;
class EditorWindow;
class LandscapeBackdrop;
class LandscapeWindow;
class MainWindow;
class MapChoiceWindow;
class MapDocument;
class MapFiles;
class MapCheckPane;
class MapOptionsWindow;
class ScriptPreviewPane;
class MoveWindow;
class Reporter;
class SettingsStore;
class QWidget;

// The running editor: the map document, the store, the reporter, and every window, each
// created at its first use and afterwards only hidden and shown. The windows know the
// document and the reporter, not each other: what one asks of another is wired here.
class Program {
public:
    Program(SettingsStore& store, Reporter& reporter);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SettingsStore& store() { return store_; }
    Reporter& reporter() { return reporter_; }
    MapDocument& document() { return *document_; }
    SharedState& state();
    MapFiles& files() { return *files_; }
    LandscapeBackdrop& backdrop() { return *backdrop_; }

    // Shows the map-choice window, the first thing a run shows.
    void start();
    // Starts with the map in `path` instead, without the map choice; a map that cannot
    // be opened is named in a message and the map choice follows.
    void startWith(const QString& path);
    // Starts with a map made from the script in `path`, in the same way.
    void startWithScript(const QString& path);

    MapChoiceWindow& mapChoice();
    MainWindow& mainWindow();
    ActionDialog& dialog();
    MoveWindow& moveWindow();
    CreditsWindow& credits();
    MapOptionsWindow& mapOptions();
    LandscapeWindow& landscapeWindow();
    // The property editor of a type, or nullptr for a type that has none.
    EditorWindow* editor(TypeKey key);

    // Shows the main window without modality and brings it to the front.
    void showMainWindow();
    // "Neu", "Öffnen…", a recent map: each asks about unsaved changes first.
    void newMap();
    void openMap();
    void openRecent(const QString& path);
    // Ends the run once unsaved changes are saved or dropped; false when the user stays.
    bool end();
    // The recovery file was written (`problem` empty), or why it was not.
    void recoveryWritten(const QString& problem);

private:
    void landscapeChosen(const QString& landscape);
    // "Karte prüfen", and "Erstellen" after the check: errors are asked about first.
    void check();
    void create();
    // Scrolls to the object and opens its property window.
    void openEditorOf(int index);
    // The action dialog at `position`, brought to the front and, when `activate`, given the keyboard.
    void showDialogAt(QPoint position, bool placed, bool activate = true);
    void dispatchEditor();
    // Makes `window` one that stays above the main window.
    void own(QWidget& window);
    // "Verschieben": the windows above the map make way for the move window.
    void moveAway();
    // "Spielordner…" in the menu or the map choice: the folder is kept and the landscapes
    // are shown from there.
    void chooseGameFolder();
    void useGameFolder(const QString& folder);
    // The folder and the pictures of its landscapes in the map choice.
    void showGameFolderInChoice();
    // The status bar says why a crash would lose work.
    void showBackupProblem();

    SettingsStore& store_;
    Reporter& reporter_;
    std::unique_ptr<MapDocument> document_;
    std::unique_ptr<MapFiles> files_;
    std::unique_ptr<LandscapeBackdrop> backdrop_;
    BackupWarning backup_;
    // The map choice asks for the landscape of the run's first map, or of a new one.
    bool choosingNewMap_ = false;

    std::unique_ptr<MapChoiceWindow> mapChoice_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<ActionDialog> dialog_;
    std::unique_ptr<MoveWindow> moveWindow_;
    std::unique_ptr<CreditsWindow> credits_;
    std::unique_ptr<MapOptionsWindow> mapOptions_;
    std::unique_ptr<LandscapeWindow> landscapeWindow_;
    MapCheckPane* checkPane_ = nullptr;      // owned by the main window
    ScriptPreviewPane* previewPane_ = nullptr;
    std::array<std::unique_ptr<EditorWindow>, kTypeKeyCount> editors_;
    std::vector<QWidget*> owned_;
    // The owned windows that were open when the map made way for the move window.
    std::vector<QWidget*> awayWithMap_;
};
