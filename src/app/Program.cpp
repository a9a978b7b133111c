/*
 * Builds the editor's windows around one document and wires them together. Each window's getter
 * makes it on the first call and connects its signals to this class's methods; later calls return
 * the same window. Building the main window also builds its panes and ties them to the window and
 * to a live check. Windows passed to own() are listed in owned_, so moveAway can hide the visible
 * ones and showMainWindow can bring them back. Any action that would leave the map asks
 * MapFiles::mayLeave first.
 */
#include "app/Program.h"

#include "actions/ActionDialog.h"
#include "actions/EditorDispatch.h"
#include "actions/ExportAction.h"
#include "actions/MoveWindow.h"
#include "app/MapFiles.h"
#include "app/ViewSettings.h"
#include "document/MapDocument.h"
#include "editors/EditorCatalogue.h"
#include "editors/EditorWindow.h"
#include "editors/MapOptionsWindow.h"
#include "export/LiveCheck.h"
#include "export/MapCheck.h"
#include "export/ScriptFolder.h"
#include "model/DialogPlacement.h"
#include "widgets/LandscapeBackdrop.h"
#include "widgets/Reporter.h"
#include "widgets/WholeTitle.h"
#include "workspace/CreditsWindow.h"
#include "workspace/LandscapeWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/MapCheckPane.h"
#include "workspace/MapChoiceWindow.h"
#include "workspace/ObjectsPane.h"
#include "workspace/OverviewPane.h"
#include "workspace/PropertyPane.h"
#include "workspace/ScriptPreviewPane.h"
#include "workspace/StrewPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Program)
};

// Brings a window to the front: shown, raised and active.
void present(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void showWithoutActivating(QWidget& window)
{
    // The attribute is cleared again right away, so a later present() of the same window still
    // activates it.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Shown again, a window comes back where it was: a position the program set is one that
// neither the window manager nor a dialog's centring over its owner changes.
void keepPlace(QWidget& window)
{
    window.move(window.pos());
    // A window that has never been shown has no native window yet, and then only the widget's
    // position is set.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(window.frameGeometry().topLeft());
}
} // namespace

void Program::own(QWidget& window)
{
    // Owned, a window stays above the main window whatever the user clicks.
    window.setParent(&mainWindow(), window.windowFlags() | Qt::Window);
    // owned_ is the list that moveAway walks. Because own() calls mainWindow(), the first window
    // owned also builds the main window.
    owned_.push_back(&window);
    keepTitleWhole(&window);
}

Program::Program(SettingsStore& store, Reporter& reporter)
    : store_(store), reporter_(reporter), document_(std::make_unique<MapDocument>(store)),
      files_(std::make_unique<MapFiles>(*document_, store, reporter)),
      backdrop_(std::make_unique<LandscapeBackdrop>(store, *document_, reporter)), backup_(store, reporter)
{
    // Every window of the run shows the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tolmarix.png")));
    // Until the main window exists there is nothing to update; mainWindow() reads the list itself
    // when it builds the window.
    files_->recentChanged = [this] {
        if (mainWindow_)
            mainWindow_->setRecentMaps(files_->recent());
    };
    // Another map: what was open on the old one goes, the map comes to the front.
    QObject::connect(document_.get(), &MapDocument::replaced, document_.get(), [this] {
        // Only an open move window is affected: it is hidden, and the main window comes back with
        // the windows that made way, so no move goes on over another map.
        if (moveWindow_ && moveWindow_->isVisible()) {
            moveWindow_->hide();
            showMainWindow();
        }
    });
    // A change may be one that the store could keep only in memory.
    QObject::connect(document_.get(), &MapDocument::changed, document_.get(), [this] { showBackupProblem(); });
}

void Program::recoveryWritten(const QString& problem)
{
    // The warning's state is updated first, so the status bar shows the new reason.
    backup_.recoveryWritten(problem);
    showBackupProblem();
}

void Program::showBackupProblem()
{
    // Before the main window exists there is no status bar; mainWindow() shows the reason when it
    // builds the window.
    if (mainWindow_)
        mainWindow_->showBackupProblem(backup_.reason());
}

Program::~Program() = default;

SharedState& Program::state()
{
    return document_->state();
}

void Program::start()
{
    // With the flag cleared, the map choice asks for the first map's landscape, and cancelling it
    // ends the run.
    choosingNewMap_ = false;
    present(mapChoice());
}

void Program::startWith(const QString& path)
{
    // MapFiles has already reported a refused file, so the run only falls back to the map choice.
    if (files_->open(path))
        showMainWindow();
    else
        start();
}

void Program::startWithScript(const QString& path)
{
    if (files_->importScript(path))
        showMainWindow();
    else
        start();
}

MapChoiceWindow& Program::mapChoice()
{
    // Made once, so each connection below exists only once.
    if (!mapChoice_) {
        mapChoice_ = std::make_unique<MapChoiceWindow>();
        keepTitleWhole(mapChoice_.get());
        QObject::connect(mapChoice_.get(), &MapChoiceWindow::chosen, mapChoice_.get(),
                         [this](const QString& landscape) { landscapeChosen(landscape); });
        QObject::connect(mapChoice_.get(), &MapChoiceWindow::cancelled, mapChoice_.get(), [this] {
            // Cancelling the first map ends the run; cancelling "Neu" keeps the map.
            if (choosingNewMap_)
                mapChoice_->hide();
            else
                QCoreApplication::exit(0);
        });
        QObject::connect(mapChoice_.get(), &MapChoiceWindow::gameFolderTyped, mapChoice_.get(),
                         [this](const QString& folder) { useGameFolder(folder); });
        QObject::connect(mapChoice_.get(), &MapChoiceWindow::gameFolderBrowse, mapChoice_.get(),
                         [this] { chooseGameFolder(); });
        // Folder and pictures are filled in at creation; afterwards only a newly accepted game
        // folder refreshes them.
        showGameFolderInChoice();
    }
    return *mapChoice_;
}

void Program::chooseGameFolder()
{
    // The choice starts in the folder in use. An empty result means the choice was cancelled and
    // changes nothing.
    const QString folder = reporter_.chooseFile(Reporter::FileChoice::GameFolder, backdrop_->gameFolder());
    if (!folder.isEmpty())
        useGameFolder(folder);
}

void Program::useGameFolder(const QString& folder)
{
    // The map choice is refreshed only when the backdrop accepted the folder and the choice window
    // exists; showGameFolderInChoice uses mapChoice_ without checking it.
    if (backdrop_->setGameFolder(folder) && mapChoice_)
        showGameFolderInChoice();
}

void Program::showGameFolderInChoice()
{
    mapChoice_->showGameFolder(backdrop_->gameFolder());
    QList<QImage> thumbnails;
    for (const QString& landscape : mapChoice_->landscapes())
        thumbnails.append(backdrop_->thumbnail(landscape));
    mapChoice_->showThumbnails(thumbnails);
}

void Program::landscapeChosen(const QString& landscape)
{
    // For "Neu" the landscape starts a new map; for the first map it is set on the document as it
    // stands. If either is refused, the choice stays open.
    if (choosingNewMap_) {
        if (!files_->startNew(landscape))
            return;
    } else if (!reporter_.tell(document_->setLandscape(landscape))) {
        return;
    }
    // Hidden, not destroyed: "Neu" shows the same window again.
    mapChoice_->hide();
    showMainWindow();
}

MainWindow& Program::mainWindow()
{
    if (!mainWindow_) {
        // The main window, its panes and their connections are built once; later calls return the
        // same window.
        mainWindow_ = std::make_unique<MainWindow>(*document_, reporter_, *backdrop_);
        MainWindow* window = mainWindow_.get();
        window->setRecentMaps(files_->recent());
        QObject::connect(window, &MainWindow::newMapRequested, window, [this] { newMap(); });
        QObject::connect(window, &MainWindow::openRequested, window, [this] { openMap(); });
        QObject::connect(window, &MainWindow::openRecentRequested, window,
                         [this](const QString& path) { openRecent(path); });
        QObject::connect(window, &MainWindow::importRequested, window, [this] {
            // An import replaces the map, so unsaved changes are asked about first.
            if (files_->mayLeave())
                files_->importScript();
        });
        QObject::connect(window, &MainWindow::saveRequested, window, [this] { files_->save(); });
        QObject::connect(window, &MainWindow::saveAsRequested, window, [this] { files_->saveAs(); });
        QObject::connect(window, &MainWindow::endRequested, window, [this] { end(); });
        QObject::connect(window, &MainWindow::mapOptionsRequested, window, [this] { present(mapOptions()); });
        QObject::connect(window, &MainWindow::gameFolderRequested, window, [this] { chooseGameFolder(); });
        QObject::connect(window, &MainWindow::landscapeRequested, window, [this] {
            // The landscape window opens with the map's present landscape selected.
            landscapeWindow().choose(document_->entries().read(kMapSection, kLandscapeKey));
            present(landscapeWindow());
        });
        QObject::connect(window, &MainWindow::creditsRequested, window, [this] { present(credits()); });
        // A newly placed object goes on to its editor at once; an opened one only shows the
        // dialog.
        QObject::connect(window, &MainWindow::objectPlaced, window,
                         [this](QPoint position) { showDialogAt(position, true); });
        QObject::connect(window, &MainWindow::objectOpened, window,
                         [this](QPoint position) { showDialogAt(position, false); });

        QObject::connect(window, &MainWindow::createRequested, window, [this] { create(); });
        QObject::connect(window, &MainWindow::checkRequested, window, [this] { check(); });

        auto* objects = new ObjectsPane(*document_);
        window->addPane(objects, Qt::RightDockWidgetArea);
        // When revealObject gives no position, no dialog appears.
        QObject::connect(objects, &ObjectsPane::objectChosen, window, [this](int index) {
            // The list keeps the keyboard: the user goes on choosing.
            if (const std::optional<QPoint> position = mainWindow().revealObject(index))
                showDialogAt(*position, false, false);
        });
        QObject::connect(objects, &ObjectsPane::selectionChosen, window, &MainWindow::select);
        QObject::connect(window, &MainWindow::selectionChanged, objects, &ObjectsPane::showSelection);
        auto* properties = new PropertyPane(*document_, reporter_);
        window->addPane(properties, Qt::RightDockWidgetArea);
        properties->hide();
        // The objects the pane shows: those selected, or else the one the small window acts on.
        const auto showProperties = [this, properties] {
            const std::vector<int>& selected = mainWindow().selection().indices();
            const ObjectRecord* current = document_->state().current();
            // For example, three selected objects show those three. With none selected and a
            // current object of index 7, the pane shows 7. With neither, it shows nothing.
            properties->showObjects(!selected.empty() ? QList<int>(selected.begin(), selected.end())
                                    : current         ? QList<int>{current->index}
                                                      : QList<int>{});
        };
        QObject::connect(window, &MainWindow::currentObjectChanged, properties, showProperties);
        QObject::connect(window, &MainWindow::selectionChanged, properties, showProperties);

        // Kept as a member, so check(), create() and the live check's connection can all fill it.
        checkPane_ = new MapCheckPane;
        window->addPane(checkPane_, Qt::BottomDockWidgetArea);
        checkPane_->hide();
        QObject::connect(checkPane_, &MapCheckPane::objectChosen, window, [this](int index) { openEditorOf(index); });
        // The ground is passed as a function, so the check takes it from the backdrop whenever it
        // calls it.
        auto* live = new LiveCheck(*document_, [this] { return backdrop_->ground(); }, window);
        QObject::connect(live, &LiveCheck::problemsChanged, window, [this, live] {
            checkPane_->showProblems(live->problems());
            // The count stays empty until the live check has run once.
            mainWindow().showProblemCount(live->hasChecked() ? problemCountText(live->problems()) : QString());
        });
        QObject::connect(window, &MainWindow::problemCountClicked, window, [this] {
            checkPane_->show();
            checkPane_->raise();
        });
        // Hidden at first: "Ansicht → Übersicht" shows it.
        auto* overview = new OverviewPane(*document_, *backdrop_);
        window->addPane(overview, Qt::RightDockWidgetArea);
        overview->hide();
        // The overview starts with the part visible now, then follows each change.
        overview->showVisiblePart(window->visiblePart());
        QObject::connect(window, &MainWindow::visiblePartChanged, overview, &OverviewPane::showVisiblePart);
        QObject::connect(window, &MainWindow::layersChanged, overview, &OverviewPane::layersChanged);
        QObject::connect(overview, &OverviewPane::centreWanted, window, &MainWindow::centreOn);
        // The snap grid's state is read from the store at start, and each toggle is written back
        // through the reporter.
        window->showSnapGrid(snapGridOn(store_));
        QObject::connect(window, &MainWindow::snapGridToggled, window,
                         [this](bool on) { reporter_.tell(setSnapGridOn(store_, on)); });
        window->showLanguage(chosenLanguage(store_));
        QObject::connect(window, &MainWindow::languageChosen, window, [this](Language language) {
            // The store is written only for a different language, and the note about the next
            // start appears only when that write succeeded.
            if (language != chosenLanguage(store_) && reporter_.tell(setChosenLanguage(store_, language)))
                reporter_.information(nextStartSpeaks(language));
        });

        previewPane_ = new ScriptPreviewPane(*document_);
        window->addPane(previewPane_, Qt::RightDockWidgetArea);
        previewPane_->hide();
        QObject::connect(previewPane_, &ScriptPreviewPane::objectChosen, window,
                         [this](int index) { mainWindow().revealObject(index); });
        QObject::connect(window, &MainWindow::currentObjectChanged, previewPane_, &ScriptPreviewPane::markObject);

        auto* brush = new StrewPanel;
        window->addPane(brush, Qt::RightDockWidgetArea);
        brush->hide();
        // The main window asks the panel for its choice through this function each time it needs
        // one.
        window->setBrush([brush] { return brush->choice(); });
        QObject::connect(window, &MainWindow::brushChosen, brush, [brush](bool chosen) {
            if (chosen) {
                brush->show();
                brush->raise();
            }
        });
        // Shows a backup problem noted before the window existed.
        window->showBackupProblem(backup_.reason());
    }
    return *mainWindow_;
}

void Program::check()
{
    // An explicit check shows the pane even when it finds nothing.
    checkPane_->showProblems(checkMap(*document_, backdrop_->ground()));
    checkPane_->show();
    checkPane_->raise();
}

void Program::create()
{
    const std::vector<MapProblem> problems = checkMap(*document_, backdrop_->ground());
    checkPane_->showProblems(problems);
    // The list is refreshed in any case; the pane opens only when there is something to show.
    if (!problems.empty())
        checkPane_->show();
    const QString write = Texts::tr("Trotzdem erstellen");
    const QString cancel = Texts::tr("Abbrechen");
    // Only errors lead to the question; warnings and information pass. With 1 error the singular
    // text is asked, with 3 "Die Karte hat 3 Fehler. Trotzdem erstellen?". Any answer but
    // "Trotzdem erstellen" stops here.
    if (const int errors = errorCount(problems); errors > 0) {
        const QString question = errors == 1 ? Texts::tr("Die Karte hat 1 Fehler. Trotzdem erstellen?")
                                             : Texts::tr("Die Karte hat %1 Fehler. Trotzdem erstellen?").arg(errors);
        if (reporter_.ask(question, {write, cancel}, cancel, cancel) != write)
            return;
    }
    // The folder is derived as in the headless export. The main window shows the script's path
    // only when exportScript gives one.
    const QString folder = scriptFolder(document_->entries(), document_->filePath(), QDir::currentPath());
    if (const std::optional<QString> path = exportScript(*document_, reporter_, folder))
        mainWindow().showWrittenScript(*path);
}

void Program::openEditorOf(int index)
{
    mainWindow().revealObject(index);
    // `index` must be within document_->objects(). A name that typeOfName does not know gives no
    // type, and so no editor.
    const std::optional<TypeKey> type = typeOfName(document_->objects()[index].name);
    // The first citadel is the human player's: it has no properties.
    const bool first = document_->objects()[index].name == QLatin1String("Zitadelle 1");
    // editor() may also give nullptr, for a type without an editor.
    EditorWindow* window = type && !first ? editor(*type) : nullptr;
    // A deleted object is scrolled to but gets no editor.
    if (window && !document_->objects()[index].deleted)
        window->openFor(index);
}

void Program::showDialogAt(QPoint position, bool placed, bool activate)
{
    ActionDialog& window = dialog();
    // The dialog's frame is taken to be as wide as the main window's.
    const MainWindow& map = mainWindow();
    // The frame is the dialog's size plus the main window's border. For example, a 300×200 dialog
    // under a main window whose frame is 8 wider and 30 taller than its contents gives 308×230,
    // which is passed with the position and the screen's available area to keptInside.
    const QSize frame = window.size() + map.frameGeometry().size() - map.size();
    window.move(keptInside(map.screen()->availableGeometry(), position, frame));
    if (activate) {
        present(window);
    } else {
        showWithoutActivating(window);
        // Raised without taking the keyboard, so a list that has it keeps it.
        window.raise();
    }
    // For a newly placed object the dialog goes straight on to the object's editor.
    if (placed)
        window.openCurrentEditor();
}

ActionDialog& Program::dialog()
{
    if (!dialog_) {
        dialog_ = std::make_unique<ActionDialog>(*document_);
        ActionDialog* window = dialog_.get();
        own(*window);
        QObject::connect(window, &ActionDialog::redrawWanted, window, [this] { mainWindow().iconPass(5); });
        QObject::connect(window, &ActionDialog::editorWanted, window, [this] { dispatchEditor(); });
        QObject::connect(window, &ActionDialog::moveWanted, window, [this] { moveAway(); });
    }
    return *dialog_;
}

void Program::moveAway()
{
    MainWindow& map = mainWindow();
    // The windows above the map make way: shown again after the move, they are above it again.
    for (QWidget* window : owned_) {
        if (window->isVisible()) {
            // Only the windows visible now are remembered; showMainWindow shows exactly these
            // again and clears the list.
            awayWithMap_.push_back(window);
            // Their place is fixed before hiding, so they come back where they were.
            keepPlace(*window);
            window->hide();
        }
    }
    // The move window lies over the map, which stays in sight.
    moveWindow().move(map.frameGeometry().topLeft());
    moveWindow().pickPosition();
}

void Program::dispatchEditor()
{
    ::dispatchEditor(*document_, reporter_, [this](TypeKey key) { return editor(key); });
}

MoveWindow& Program::moveWindow()
{
    if (!moveWindow_) {
        moveWindow_ = std::make_unique<MoveWindow>(*document_, *backdrop_);
        own(*moveWindow_);
        // When the move ends, the main window and the windows that made way come back.
        QObject::connect(moveWindow_.get(), &MoveWindow::finished, moveWindow_.get(), [this] { showMainWindow(); });
    }
    return *moveWindow_;
}

CreditsWindow& Program::credits()
{
    if (!credits_) {
        credits_ = std::make_unique<CreditsWindow>();
        own(*credits_);
        // Closing the credits returns to the main window.
        QObject::connect(credits_.get(), &CreditsWindow::finished, credits_.get(), [this] { showMainWindow(); });
    }
    return *credits_;
}

MapOptionsWindow& Program::mapOptions()
{
    if (!mapOptions_) {
        mapOptions_ = std::make_unique<MapOptionsWindow>(*document_, reporter_);
        own(*mapOptions_);
        QObject::connect(mapOptions_.get(), &MapOptionsWindow::confirmed, mapOptions_.get(),
                         [this] { showMainWindow(); });
    }
    return *mapOptions_;
}

LandscapeWindow& Program::landscapeWindow()
{
    if (!landscapeWindow_) {
        landscapeWindow_ = std::make_unique<LandscapeWindow>();
        own(*landscapeWindow_);
        QObject::connect(landscapeWindow_.get(), &LandscapeWindow::chosen, landscapeWindow_.get(),
                         [this](const QString& landscape) {
                             // The change goes through the document with the reporter; in either
                             // case the main window comes back.
                             reporter_.tell(document_->changeLandscape(landscape));
                             showMainWindow();
                         });
    }
    return *landscapeWindow_;
}

EditorWindow* Program::editor(TypeKey key)
{
    // There is one slot for each type key, filled on the first request. For a type with no editor
    // the slot stays empty, and createEditor is asked again on each call.
    auto& slot = editors_[std::size_t(key)];
    if (!slot) {
        slot = createEditor(key, *document_, reporter_);
        if (slot) {
            own(*slot);
            QObject::connect(slot.get(), &EditorWindow::mainWindowWanted, slot.get(), [this] { showMainWindow(); });
        }
    }
    return slot.get();
}

void Program::showMainWindow()
{
    // Building the main window here, if needed, makes this a valid first call.
    MainWindow& map = mainWindow();
    map.show();
    // Back as they were; the map is the window the user returns to.
    for (QWidget* window : std::exchange(awayWithMap_, {}))
        showWithoutActivating(*window);
    // Presented last, the map takes the keyboard; the windows above were shown without it.
    present(map);
}

void Program::newMap()
{
    if (!files_->mayLeave())
        return;
    // Set before the choice is shown, so its answers act for a new map and cancelling only hides
    // the window.
    choosingNewMap_ = true;
    present(mapChoice());
}

void Program::openMap()
{
    if (files_->mayLeave())
        files_->open();
}

void Program::openRecent(const QString& path)
{
    if (files_->mayLeave())
        files_->open(path);
}

bool Program::end()
{
    // If the user cancels or the save fails, the run goes on.
    if (!files_->mayLeave())
        return false;
    // exit(), not quit(): quit() first asks every window to close, and a window may refuse.
    QCoreApplication::exit(0);
    return true;
}
