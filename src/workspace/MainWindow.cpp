/*
 * Main editor window. It builds the kind palette, the map view, two scroll bars, a status bar and
 * the menus, then turns the view's mouse, wheel and key signals into placing objects, strewing
 * with a brush, band selection, dragging, nudging, clipboard work and zoom. Document signals drive
 * the title, the undo entries, the water marks, the pruning of the selection and repaints. Scroll
 * bar values are the picture offset of the view and are passed to the document on every change.
 * Drag, band and stroke state lives only between leftPressed and leftReleased, and a 500 ms timer
 * redraws the icons.
 */
#include "workspace/MainWindow.h"

#include "clipboard/ObjectPaste.h"
#include "document/MapDocument.h"
#include "landscape/GroundText.h"
#include "landscape/WaterCheck.h"
#include "model/Coordinates.h"
#include "model/DialogPlacement.h"
#include "model/DragShift.h"
#include "model/ObjectKinds.h"
#include "model/ObjectReveal.h"
#include "model/SnapGrid.h"
#include "model/ViewZoom.h"
#include "widgets/LandscapeBackdrop.h"
#include "widgets/Pictures.h"
#include "widgets/Reporter.h"
#include "widgets/WindowActivation.h"
#include "workspace/LayersWindow.h"
#include "workspace/MapStatusBar.h"
#include "workspace/MapView.h"
#include "workspace/Palette.h"

#include <QClipboard>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <tuple>
#include <cstdlib>

namespace {

// Appended after the document name and a dash in every title that updateTitle sets.
const QString kCaption = QStringLiteral("Tolmarix        V 0.9b");

// Each bar runs from 0 to `maximum` with a small step of 20 and a page step of `largeStep`,
// starting at 0; updateScrollRanges later replaces the maximum whenever the view is resized or
// zoomed.
QScrollBar* makeScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int maximum,
                          int largeStep)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setSingleStep(20);
    bar->setPageStep(largeStep);
    bar->setValue(0);
    return bar;
}

// The pixels from corner `a` to corner `b` both included, whichever way the band was drawn.
QRect spanning(QPoint a, QPoint b)
{
    // Worked example: a = (10,5) and b = (3,8) give the rectangle from (3,5) to (10,8). QRect
    // built from two points counts both corners, so it is 8 wide and 4 high.
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

} // namespace

// The widgets are created first, then the signals are wired, and only at the end are water checked
// and the landscape painted, because those last steps need the view, the bars and the status bar
// to exist.
MainWindow::MainWindow(MapDocument& document, Reporter& reporter, LandscapeBackdrop& backdrop)
    : document_(document), reporter_(reporter), backdrop_(backdrop)
{
    setObjectName(QStringLiteral("Form1"));

    auto* central = new QWidget(this);
    // One image list serves both the palette and the icon painting in iconPass, strewTo and
    // placeSelectedKind.
    pictures_ = new ImageList(this);
    palette_ = new Palette(central, *pictures_);
    label_ = new QLabel(QStringLiteral("Label1"), central);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);
    createButton_ = new QPushButton(tr("Erstellen"), central);
    createButton_->setObjectName(QStringLiteral("Command1"));
    view_ = new MapView(central);
    // The starting maxima are the picture size minus the view's fixed size. updateScrollRanges
    // recomputes them from the size the view really shows.
    hscroll_ = makeScrollBar(central, QStringLiteral("HScroll1"), Qt::Horizontal,
                             kPictureWidth - MapView::kWidth, 490);
    vscroll_ = makeScrollBar(central, QStringLiteral("VScroll1"), Qt::Vertical,
                             kPictureHeight - MapView::kHeight, 477);

    // Column 0 holds the palette, the label and the button. The view sits at row 0, column 1, with
    // the vertical bar beside it in column 2 and the horizontal bar under it at row 1, column 1.
    auto* layout = new QGridLayout(central);
    palette_->setFixedWidth(200);
    layout->addWidget(palette_, 0, 0);
    layout->addWidget(label_, 1, 0);
    layout->addWidget(createButton_, 2, 0);
    layout->addWidget(view_, 0, 1);
    layout->addWidget(vscroll_, 0, 2);
    layout->addWidget(hscroll_, 1, 1);
    setCentralWidget(central);
    statusBar_ = new MapStatusBar(this, document_);
    setStatusBar(statusBar_);
    // The status bar's click on the problem count is passed on as this window's own signal.
    connect(statusBar_, &MapStatusBar::problemCountClicked, this, &MainWindow::problemCountClicked);
    // buildMenus creates undoAction_, redoAction_, gridAction_, viewMenu_, recentMenu_ and
    // languages_. Slots connected below, such as updateHistoryEntries and snapping(), dereference
    // these, so it runs before those connections.
    buildMenus();
    updateTitle();

    // When nothing is selected and the brush is not chosen, the label keeps its earlier text.
    const auto showChoice = [this] {
        if (brushing())
            label_->setText(tr("Sie streuen nun Bäume oder Steine"));
        else if (!palette_->selectedKey().isEmpty())
            label_->setText(tr("Sie setzen nun einen %1").arg(palette_->selectedKey()));
    };
    connect(palette_, &QTreeWidget::itemClicked, this, showChoice);
    // A choice made with the keyboard shows as well.
    connect(palette_, &QTreeWidget::itemSelectionChanged, this, showChoice);
    // Sent on every selection change; it carries true only while the strew tool is the palette's
    // choice.
    connect(palette_, &QTreeWidget::itemSelectionChanged, this, [this] { Q_EMIT brushChosen(brushing()); });
    // Expanding any palette branch arms placement; mouseButton places an object only while
    // placementArmed is set.
    connect(palette_, &QTreeWidget::itemExpanded, this, [this] { document_.state().placementArmed = true; });
    connect(hscroll_, &QScrollBar::valueChanged, this, [this] { scrolled(hscroll_); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this] { scrolled(vscroll_); });
    // Each move records the mouse through recordedMouseAt at the current zoom, updates the status
    // bar, and then feeds whichever of drag, stroke or band is running.
    connect(view_, &MapView::mouseMoved, this, [this](QPointF position) {
        SharedState& state = document_.state();
        mouseOverMap_ = true;
        state.mouseX = recordedMouseAt(position.x(), view_->zoom());
        state.mouseY = recordedMouseAt(position.y(), view_->zoom());
        // Where an object placed here would stand in the game, and on what.
        const int h = hscroll_->value();
        const int v = vscroll_->value();
        const Ground* ground = backdrop_.ground();
        statusBar_->showMouse(state.mouseX, state.mouseY, h, v,
                              ground ? groundText(*ground, worldx(state.mouseX, h), worldy(state.mouseY, v)) : QString());
        if (dragStart_)
            dragTo(QPoint(state.mouseX, state.mouseY));
        if (stroke_)
            strewTo(QPoint(state.mouseX, state.mouseY));
        // bandStart_ and the mouse are kept in recorded coordinates, which finishSelecting uses.
        // The band is drawn in view pixels, so both corners go back through shownAt at the current
        // zoom.
        if (bandStart_) {
            const auto shown = [this](QPoint point) {
                return QPoint(int(shownAt(float(point.x()), view_->zoom())), int(shownAt(float(point.y()), view_->zoom())));
            };
            view_->showBand(spanning(shown(*bandStart_), shown(QPoint(state.mouseX, state.mouseY))));
        }
    });
    connect(view_, &MapView::leftPressed, this, [this](Qt::KeyboardModifiers modifiers) {
        // The brush strews only if a brush_ callback is set. Otherwise, or when the strew tool is
        // not chosen, a press starts selecting, and only when no kind or tool is chosen.
        if (brushing() && brush_) {
            // As for placing by clicks: a citadel comes first.
            if (document_.state().counter(TypeKey::Zitadelle) == 0) {
                statusBar_->showMessage(tr("Zuerst eine Zitadelle setzen: Vorher streut der Pinsel nichts."),
                                        5000);
                return;
            }
            // brush_ is asked on each press, so settings changed between strokes apply to the next
            // stroke. The first strewTo paints at the press point itself.
            const BrushChoice choice = brush_();
            strewing_ = choice.kind;
            stroke_.emplace(choice.settings, unsigned(strokeSeeds_()));
            strewTo(QPoint(document_.state().mouseX, document_.state().mouseY));
        } else if (selecting()) {
            startSelecting(modifiers);
        }
    });
    // Both calls do nothing when idle: finishStroke returns without a stroke, and finishSelecting
    // needs a drag or a band, so one handler serves brush and selection.
    connect(view_, &MapView::leftReleased, this, [this] {
        finishStroke();
        finishSelecting();
    });
    // The view hands each key to selectionKey, which returns whether it used the key.
    view_->setKeyHandler([this](QKeyCombination keys) { return selectionKey(keys); });
    connect(view_, &MapView::mouseLeft, this, [this] {
        mouseOverMap_ = false;
        statusBar_->clearMouse();
    });
    connect(view_, &MapView::buttonPressed, this, &MainWindow::mouseButton);
    connect(view_, &MapView::resized, this, &MainWindow::viewResized);
    // Each notch applies one zoomedIn or zoomedOut step, then one zoomTo anchored at the mouse.
    // For example, notches = -2 zooms out twice but repaints once.
    connect(view_, &MapView::zoomTurned, this, [this](int notches, QPointF position) {
        int percent = view_->zoom();
        for (int i = 0; i < std::abs(notches); ++i)
            percent = notches > 0 ? zoomedIn(percent) : zoomedOut(percent);
        zoomTo(percent, position);
    });
    // The wheel moves a bar by its small step a notch, through the bar's own handler.
    connect(view_, &MapView::wheelTurned, this, [this](int notches, Qt::Orientation orientation) {
        // A positive notch triggers SingleStepSub, so turning the wheel up moves the view toward
        // the top or left edge.
        QScrollBar* bar = orientation == Qt::Horizontal ? hscroll_ : vscroll_;
        for (int i = 0; i < std::abs(notches); ++i)
            bar->triggerAction(notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    });
    connect(createButton_, &QPushButton::clicked, this, &MainWindow::createRequested);
    // "Erstellen" is the window's default button.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, createButton_, &QPushButton::click);

    connect(&document_, &MapDocument::modifiedChanged, this, &MainWindow::updateTitle);
    // A replaced document gets a new title, a water check of every object and a full repaint.
    connect(&document_, &MapDocument::replaced, this, [this] {
        updateTitle();
        checkAllWater();
        repaintMap();
    });
    // Added or changed objects are checked on their own, so one edit does not recheck the whole
    // table.
    connect(&document_, &MapDocument::objectAdded, this, &MainWindow::checkWater);
    connect(&document_, &MapDocument::objectChanged, this, &MainWindow::checkWater);
    // A removed index leaves the water set before the marks are drawn again.
    connect(&document_, &MapDocument::objectRemoved, this, [this](int index) {
        inWater_.remove(index);
        markWater();
    });
    connect(&backdrop_, &LandscapeBackdrop::changed, this, &MainWindow::landscapeChanged);
    connect(&document_, &MapDocument::historyChanged, this, &MainWindow::updateHistoryEntries);
    // Any document change redraws the current mark and the selection marks.
    connect(&document_, &MapDocument::changed, this, &MainWindow::markCurrent);
    // Objects taken away or deleted leave the selection.
    connect(&document_, &MapDocument::objectRemoved, this, [this](int index) {
        selection_.forget(index);
        selectionDone();
    });
    // A deletion can arrive as objectChanged with the record's deleted flag set; such an object
    // leaves the selection here as well.
    connect(&document_, &MapDocument::objectChanged, this, [this](int index) {
        if (document_.objects()[index].deleted && selection_.contains(index)) {
            selection_.forget(index);
            selectionDone();
        }
    });
    // A new or loaded map starts with an empty selection; select returns early when it is already
    // empty.
    connect(&document_, &MapDocument::replaced, this, [this] { select({}); });

    // Every 500 ms the icons are painted at size 15, together with the water and current marks.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, [this] { iconPass(15); });
    timer_->start();

    // On activation the landscape is repainted, the view takes the focus, and icons are painted at
    // size 5.
    WindowActivation::watch(this, [this] { activated(); });
    statusBar_->showSample(backdrop_.showsSample());
    checkAllWater();
    paintLandscape();
}

void MainWindow::buildMenus()
{
    auto addMenu = [](QMenu* parent, const QString& name, const QString& caption) {
        QMenu* menu = parent->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    // The handler may take triggered's checked flag, as the Höhenlinien and Raster entries do, or
    // take nothing. Connecting with `menu` as context ties the connection to the menu's lifetime.
    auto addEntry = [](QMenu* menu, const QString& name, const QString& caption, auto handler,
                       const QList<QKeySequence>& keys = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcuts(keys);
        QObject::connect(action, &QAction::triggered, menu, handler);
        return action;
    };
    auto topMenu = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };

    QMenu* file = topMenu(QStringLiteral("MenuDatei"), tr("&Datei"));
    addEntry(file, QStringLiteral("DateiNeu"), tr("Neu"), [this] { Q_EMIT newMapRequested(); },
             {QKeySequence(Qt::CTRL | Qt::Key_N)});
    addEntry(file, QStringLiteral("DateiOeffnen"), tr("Öffnen…"), [this] { Q_EMIT openRequested(); },
             {QKeySequence(Qt::CTRL | Qt::Key_O)});
    addEntry(file, QStringLiteral("DateiImportieren"), tr("Skript importieren…"),
             [this] { Q_EMIT importRequested(); });
    addEntry(file, QStringLiteral("DateiSpielordner"), tr("Spielordner…"),
             [this] { Q_EMIT gameFolderRequested(); });
    addEntry(file, QStringLiteral("DateiSpeichern"), tr("Speichern"), [this] { Q_EMIT saveRequested(); },
             {QKeySequence(Qt::CTRL | Qt::Key_S)});
    addEntry(file, QStringLiteral("DateiSpeichernUnter"), tr("Speichern unter…"),
             [this] { Q_EMIT saveAsRequested(); }, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // The list starts empty and disabled until the caller passes paths to setRecentMaps.
    recentMenu_ = addMenu(file, QStringLiteral("DateiZuletzt"), tr("Zuletzt geöffnet"));
    setRecentMaps({});
    file->addSeparator();
    addEntry(file, QStringLiteral("DateiEnde"), tr("Ende"), [this] { Q_EMIT endRequested(); });

    QMenu* edit = topMenu(QStringLiteral("MenuBearbeiten"), tr("&Bearbeiten"));
    // The text and enabled state of both history entries come from updateHistoryEntries, called
    // first here and then on every historyChanged.
    undoAction_ = addEntry(edit, QStringLiteral("BearbeitenRueckgaengig"), tr("Rückgängig"),
                           [this] { undoOrRedo(true); }, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redoAction_ = addEntry(edit, QStringLiteral("BearbeitenWiederholen"), tr("Wiederholen"),
                           [this] { undoOrRedo(false); },
                           {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    updateHistoryEntries();
    edit->addSeparator();
    addEntry(edit, QStringLiteral("BearbeitenAusschneiden"), tr("Ausschneiden"), [this] { cutSelection(); },
             {QKeySequence(Qt::CTRL | Qt::Key_X)});
    addEntry(edit, QStringLiteral("BearbeitenKopieren"), tr("Kopieren"), [this] { copySelection(); },
             {QKeySequence(Qt::CTRL | Qt::Key_C)});
    addEntry(edit, QStringLiteral("BearbeitenEinfuegen"), tr("Einfügen"), [this] { pasteClipboard(); },
             {QKeySequence(Qt::CTRL | Qt::Key_V)});
    addEntry(edit, QStringLiteral("BearbeitenDuplizieren"), tr("Duplizieren"),
             [this] { duplicateSelection(); }, {QKeySequence(Qt::CTRL | Qt::Key_D)});

    viewMenu_ = topMenu(QStringLiteral("MenuAnsicht"), tr("&Ansicht"));
    // The view's centre in view pixels serves as the anchor for menu zooms, so the picture pixel
    // in the middle stays in the middle.
    const auto middle = [this] { return QPointF(view_->width() / 2.0, view_->height() / 2.0); };
    addEntry(viewMenu_, QStringLiteral("AnsichtVergroessern"), tr("Vergrößern"),
             [this, middle] { zoomTo(zoomedIn(view_->zoom()), middle()); }, {QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    addEntry(viewMenu_, QStringLiteral("AnsichtVerkleinern"), tr("Verkleinern"),
             [this, middle] { zoomTo(zoomedOut(view_->zoom()), middle()); }, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    addEntry(viewMenu_, QStringLiteral("AnsichtOriginalgroesse"), tr("Originalgröße"),
             [this, middle] { zoomTo(100, middle()); }, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Zooms to a size that shows the whole picture, then scrolls to the top left. The bars are set
    // even when zoomTo returns early because the zoom is unchanged.
    addEntry(viewMenu_, QStringLiteral("AnsichtGanzeKarte"), tr("Ganze Karte"), [this] {
        zoomTo(zoomShowingAll(view_->size(), QSize(kPictureWidth, kPictureHeight)), QPointF(0, 0));
        hscroll_->setValue(0);
        vscroll_->setValue(0);
    });
    // Panes put their toggles here as they are docked.
    viewMenu_->addSeparator();
    // The initial check is copied from the backdrop, so the entry matches the lines already shown.
    QAction* lines = addEntry(viewMenu_, QStringLiteral("AnsichtHoehenlinien"), tr("Höhenlinien"),
                              [this](bool on) { backdrop_.setHeightLines(on); });
    lines->setCheckable(true);
    lines->setChecked(backdrop_.heightLines());
    // snapping() reads this check, so placing and dragging snap to the grid for as long as the
    // entry is checked.
    gridAction_ = addEntry(viewMenu_, QStringLiteral("AnsichtRaster"), tr("Raster"), [this](bool on) {
        view_->showGrid(on);
        Q_EMIT snapGridToggled(on);
    });
    gridAction_->setCheckable(true);
    // A single LayersWindow is kept as a child of this window: findChild finds it again, and only
    // a newly created one is connected to applyLayers.
    addEntry(viewMenu_, QStringLiteral("AnsichtEbenen"), tr("Ebenen…"), [this] {
        auto* window = findChild<LayersWindow*>();
        if (!window) {
            window = new LayersWindow(this, document_.state().layers);
            connect(window, &LayersWindow::changed, this, &MainWindow::applyLayers);
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
    // addPane inserts pane toggles before this separator, keeping them above the language menu.
    languageSeparator_ = viewMenu_->addSeparator();
    QMenu* language = addMenu(viewMenu_, QStringLiteral("AnsichtSprache"), tr("Sprache"));
    languages_ = new QActionGroup(language);
    // Each language is named in its own words, whatever the program speaks.
    const std::tuple<QString, QString, Language> choices[] = {
        {QStringLiteral("SpracheDeutsch"), QStringLiteral("Deutsch"), Language::German},
        {QStringLiteral("SpracheEnglish"), QStringLiteral("English"), Language::English},
    };
    // Each entry's data holds its Language as an int, which showLanguage compares to check the
    // matching entry. The group is exclusive by default, so one entry is checked at a time.
    for (const auto& [name, caption, choice] : choices) {
        QAction* entry = addEntry(language, name, caption, [this, choice] { Q_EMIT languageChosen(choice); });
        entry->setCheckable(true);
        entry->setData(int(choice));
        languages_->addAction(entry);
    }

    QMenu* map = topMenu(QStringLiteral("MenuMap"), tr("&Map"));
    addEntry(map, QStringLiteral("MapOption"), tr("Mapoptionen"), [this] { Q_EMIT mapOptionsRequested(); });
    addEntry(map, QStringLiteral("MapPruefen"), tr("Karte prüfen"), [this] { Q_EMIT checkRequested(); });
    addEntry(map, QStringLiteral("MapLandschaft"), tr("Landschaft…"), [this] { Q_EMIT landscapeRequested(); });

    QMenu* help = topMenu(QStringLiteral("MenuHelp"), QStringLiteral("&?"));
    addEntry(
        help, QStringLiteral("HelpHilfe"), tr("Hilfe"),
        [this] {
            reporter_.notice(tr("HILFE"), tr("Bitte schau in die Readme Datei. Die Hilfedatei "
                                             "ist in dieser Version noch nicht enthalten"));
        },
        {QKeySequence(Qt::Key_F1)});
    addEntry(help, QStringLiteral("HelpInfo"), tr("Info"), [this] { Q_EMIT creditsRequested(); });

    // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

// Entries are numbered from 1 with a mnemonic: the second path reads "&2 path" and is named
// DateiZuletzt2. Each entry captures its own copy of the path. An empty list leaves the menu
// disabled.
void MainWindow::setRecentMaps(const QStringList& paths)
{
    recentMenu_->clear();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(paths[i])));
        entry->setObjectName(QStringLiteral("DateiZuletzt%1").arg(i + 1));
        const QString path = paths[i];
        connect(entry, &QAction::triggered, this, [this, path] { Q_EMIT openRecentRequested(path); });
    }
    recentMenu_->setEnabled(!paths.isEmpty());
}

void MainWindow::addPane(QDockWidget* pane, Qt::DockWidgetArea area)
{
    addDockWidget(area, pane);
    // The window widens for the pane as far as the screen leaves room, with its frame.
    const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    const QSize wanted = pane->sizeHint();
    // The dock is given its size hint along the axis it is docked on: the width beside the map,
    // the height above or below it.
    resizeDocks({pane}, {beside ? wanted.width() : wanted.height()}, beside ? Qt::Horizontal : Qt::Vertical);
    const QSize grown = beside ? QSize(wanted.width(), 0) : QSize(0, wanted.height());
    // For example, a size hint of 900×700 and a pane 300 wide ask for 1200×700; on a screen with
    // 1100 pixels of free width, the width is bounded to 1084.
    resize((sizeHint() + grown).boundedTo(screen()->availableGeometry().size() - QSize(16, 48)));
    QAction* toggle = pane->toggleViewAction();
    // Each toggle is named "Ansicht" plus the pane's object name and appears in the view menu.
    toggle->setObjectName(QStringLiteral("Ansicht") + pane->objectName());
    viewMenu_->insertAction(languageSeparator_, toggle);
}

// Scrolls an object into view and makes it current. It returns where its dialog should open, or
// nullopt when the object is missing, deleted, unreachable by a click, or on a hidden layer.
std::optional<QPoint> MainWindow::revealObject(int index)
{
    SharedState& state = document_.state();
    if (!state.objects().contains(index) || state.objects()[index].deleted)
        return std::nullopt;
    // scrollShowing gets the object's picture position, the visible size and the current scroll,
    // and returns the bar values to set.
    const QPoint scroll = scrollShowing(state.pictureX(index), state.pictureY(index),
                                       view_->landscapeSize(), QPoint(hscroll_->value(), vscroll_->value()));
    hscroll_->setValue(scroll.x());
    vscroll_->setValue(scroll.y());
    // The objects at once, not with the timer's next pass.
    iconPass(15);
    // pointOpening gives a mouse point for the object, or nullopt. The mouse is set to that point
    // before opening(), which scans the first hit again and places the dialog at that mouse.
    const std::optional<QPoint> point = pointOpening(state.objects(), index);
    if (!point || !state.layers.shows(state.objects()[index])) {
        // Hidden under older objects everywhere, or of a kind the layers hide: it is
        // current, but cannot be opened, as no right click reaches it.
        state.currentIndex = qint16(index);
        markCurrent();
        return std::nullopt;
    }
    state.mouseX = qint16(point->x());
    state.mouseY = qint16(point->y());
    state.currentIndex = qint16(index);
    const std::optional<QPoint> position = opening();
    markCurrent();
    return position;
}

// For example, a modified map shows its name followed by "*", then " – " and the caption.
void MainWindow::updateTitle()
{
    setWindowTitle(document_.displayName() + (document_.isModified() ? QStringLiteral("*") : QString())
                   + QStringLiteral(" – ") + kCaption);
}

void MainWindow::updateHistoryEntries()
{
    undoAction_->setEnabled(document_.canUndo());
    // While a step is available, the entry names it, taken from the document's undo or redo text.
    undoAction_->setText(document_.canUndo() ? tr("Rückgängig: %1").arg(document_.undoText())
                                             : tr("Rückgängig"));
    redoAction_->setEnabled(document_.canRedo());
    redoAction_->setText(document_.canRedo() ? tr("Wiederholen: %1").arg(document_.redoText())
                                             : tr("Wiederholen"));
}

void MainWindow::undoOrRedo(bool undo)
{
    // The message the document returns for the step goes to the reporter.
    reporter_.tell(undo ? document_.undo() : document_.redo());
    // The user sees at once what the step brought back or took away.
    repaintMap();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whether the run ends is decided above: unsaved changes are asked about first.
    event->ignore();
    Q_EMIT endRequested();
}

void MainWindow::paintLandscape()
{
    view_->paintLandscape(backdrop_.picture(), hscroll_->value(), vscroll_->value());
}

// A new landscape may move the water line, so every object is checked again before the repaint.
void MainWindow::landscapeChanged()
{
    statusBar_->showSample(backdrop_.showsSample());
    checkAllWater();
    repaintMap();
}

// Without a ground, no object counts as standing in water, so the index is removed.
void MainWindow::checkWater(int index)
{
    const Ground* ground = backdrop_.ground();
    if (ground && standsInWater(*ground, document_.state(), index))
        inWater_.insert(index);
    else
        inWater_.remove(index);
    markWater();
}

void MainWindow::checkAllWater()
{
    inWater_.clear();
    if (const Ground* ground = backdrop_.ground()) {
        // Objects are numbered from 1 to count, the same numbering the selection and removal
        // handlers use.
        for (int index = 1; index <= document_.state().count(); ++index) {
            if (standsInWater(*ground, document_.state(), index))
                inWater_.insert(index);
        }
    }
    markWater();
}

// Objects on hidden layers stay in inWater_ but get no mark, so they are marked again once their
// layer is shown.
void MainWindow::markWater()
{
    QList<QPointF> corners;
    corners.reserve(inWater_.size());
    for (const int index : std::as_const(inWater_)) {
        const ObjectRecord& record = document_.objects()[index];
        if (document_.state().layers.shows(record))
            corners.append(QPointF(record.x, record.y));
    }
    view_->markWater(std::move(corners));
}

// Selection and dragShift_ are passed in, so dragged objects are drawn at their moved place before
// the button comes up.
void MainWindow::iconPass(int size)
{
    view_->paintIcons(document_.objects(), *pictures_, size, selection_, dragShift_, document_.state().layers);
    markWater();
    markCurrent();
}

void MainWindow::markCurrent()
{
    const ObjectRecord* current = document_.state().current();
    const bool shown = current && !current->deleted && document_.state().layers.shows(*current);
    // The current object is marked only when it exists, is not deleted and its kind is shown.
    view_->markObject(shown ? std::optional(QPointF(current->x, current->y)) : std::nullopt);
    QList<QPointF> selected;
    selected.reserve(qsizetype(selection_.indices().size()));
    for (const int index : selection_.indices())
        selected.append(QPointF(document_.objects()[index].x, document_.objects()[index].y) + QPointF(dragShift_));
    view_->markSelected(std::move(selected));
    // 0 is sent when no object is current.
    Q_EMIT currentObjectChanged(current ? current->index : 0);
}

bool MainWindow::brushing() const
{
    return palette_->selectedKey() == kStrewToolKey;
}

void MainWindow::strewTo(QPoint mouse)
{
    const SharedState& state = document_.state();
    // The mouse is in view coordinates; adding the scroll offsets gives picture coordinates for
    // the stroke, and subtracting them again places each strewn picture in the view.
    const QImage& picture = pictures_->scaled(typeOfEditor(strewing_), view_->shownSize(15));
    // Shown at once; placed when the button comes up.
    for (const StrewnObject& object : stroke_->brushTo(mouse + QPoint(state.scrollX(), state.scrollY())))
        view_->paintPicture(picture, float(object.picture.x() - state.scrollX()), float(object.picture.y() - state.scrollY()));
}

void MainWindow::finishStroke()
{
    if (!stroke_)
        return;
    // The strewn objects are copied before the stroke is cleared, so later mouse moves no longer
    // strew. The whole stroke then goes to the document in a single placeConfirmed call.
    const std::vector<StrewnObject> strewn = stroke_->strewn();
    stroke_.reset();
    reporter_.tell(document_.placeConfirmed(strewnScenery(strewing_, strewn)));
    repaintMap();
}

bool MainWindow::selecting() const
{
    return !palette_->kindOrToolSelected();
}

void MainWindow::startSelecting(Qt::KeyboardModifiers modifiers)
{
    const SharedState& state = document_.state();
    // Shift or Ctrl makes the press toggle or add. firstSelectableHit returns 0 when no selectable
    // object is under the mouse.
    const bool toggles = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    const int hit = state.firstSelectableHit();
    // Three cases. On empty ground, a band starts; it replaces the selection unless a modifier is
    // held. On an object with a modifier, that object is toggled. On an object without one, a drag
    // starts, and an object already selected keeps the whole group.
    if (hit == 0) {
        bandStart_ = QPoint(state.mouseX, state.mouseY);
        bandAdds_ = toggles;
        if (!toggles)
            selection_.clear();
    } else if (toggles) {
        selection_.toggle(hit);
    } else {
        if (!selection_.contains(hit))
            selection_.set({hit});
        // The drag start is stored in picture coordinates (mouse plus scroll), so scrolling during
        // a drag counts toward the shift.
        dragStart_ = QPoint(state.mouseX + state.scrollX(), state.mouseY + state.scrollY());
        dragShift_ = {};
        dragAnchor_ = hit;
    }
    selectionDone();
}

bool MainWindow::selectionKey(QKeyCombination keys)
{
    const struct {
        Qt::Key key;
        int dx, dy;
    } arrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const auto& arrow : arrows) {
        // Keys must match exactly: an arrow moves 1 pixel, Shift plus an arrow moves 10, and other
        // modifiers leave the key to the view.
        if (keys == QKeyCombination(arrow.key)) {
            nudge(arrow.dx, arrow.dy);
            return true;
        }
        if (keys == QKeyCombination(Qt::ShiftModifier, arrow.key)) {
            nudge(10 * arrow.dx, 10 * arrow.dy);
            return true;
        }
    }
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
        std::vector<int> all;
        for (const ObjectRecord& record : document_.objects()) {
            if (!record.deleted)
                all.push_back(record.index);
        }
        // Every object that is not deleted is offered, and select then drops those on locked or
        // hidden layers.
        select(std::move(all));
    } else if (keys == QKeyCombination(Qt::Key_Escape)) {
        select({});
    } else if (keys == QKeyCombination(Qt::Key_Delete)) {
        deleteSelection();
    } else {
        return false;
    }
    return true;
}

void MainWindow::dragTo(QPoint mouse)
{
    const SharedState& state = document_.state();
    // For example, with a start of (100,50), the mouse at (130,50) and scroll (0,0), the wanted
    // shift is (30,0).
    QPoint wanted = mouse + QPoint(state.scrollX(), state.scrollY()) - *dragStart_;
    if (snapping()) {
        const QPoint corner(qRound(state.pictureX(dragAnchor_)), qRound(state.pictureY(dragAnchor_)));
        // With snapping on, the shift is snapped relative to the anchor object's picture corner,
        // so that object lands on the grid.
        wanted = snappedShift(corner, wanted);
    }
    const QPoint shift = shiftKeptOnPicture(state, selection_.indices(), wanted);
    // The map is repainted only when the shift kept on the picture actually changes.
    if (shift == dragShift_)
        return;
    dragShift_ = shift;
    repaintMap();
}

void MainWindow::nudge(int dx, int dy)
{
    // Like a drag, the shift is limited so that the selection stays on the picture.
    const QPoint shift = shiftKeptOnPicture(document_.state(), selection_.indices(), QPoint(dx, dy));
    document_.moveObjects(selection_.indices(), qint16(shift.x()), qint16(shift.y()));
    repaintMap();
}

void MainWindow::deleteSelection()
{
    // Emptied first: the deleted objects would leave it one by one.
    const std::vector<int> indices = selection_.indices();
    select({});
    document_.deleteObjects(indices);
    repaintMap();
}

void MainWindow::copySelection()
{
    if (selection_.isEmpty()) {
        statusBar_->showNote(tr("Es ist nichts ausgewählt; es wurde nichts kopiert."));
        return;
    }
    const CopiedObjects copies = copyObjects(document_, selection_.indices());
    // The clipboard carries two forms: the objects under the program's own mime type, and script
    // text as plain text. QClipboard takes ownership of the data.
    auto* data = new QMimeData;
    data->setData(kObjectsMimeType, copiedObjectsData(copies));
    data->setText(copiedScriptText(copies, document_.entries()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::cutSelection()
{
    if (selection_.isEmpty()) {
        statusBar_->showNote(tr("Es ist nichts ausgewählt; es wurde nichts ausgeschnitten."));
        return;
    }
    copySelection();
    // The selection is copied first, then emptied, and only then are the objects deleted as a Cut
    // step, as in deleteSelection.
    const std::vector<int> indices = selection_.indices();
    select({});
    document_.deleteObjects(indices, StepKind::Cut);
    repaintMap();
}

void MainWindow::pasteClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard without the objects format passes an empty byte array, and the error
    // readCopiedObjects returns is shown.
    const CopiedRead read =
        readCopiedObjects(data && data->hasFormat(kObjectsMimeType) ? data->data(kObjectsMimeType) : QByteArray());
    if (!read.objects) {
        statusBar_->showNote(read.error);
        return;
    }
    // At the landscape pixel under the mouse, or in the middle of what the view shows.
    const SharedState& state = document_.state();
    const QSize seen = view_->landscapeSize();
    // For example, with scroll (200,100), a visible area of 600×400 and the mouse off the map, the
    // objects land at (500,300).
    const QPoint landing = mouseOverMap_ ? QPoint(state.mouseX + state.scrollX(), state.mouseY + state.scrollY())
                                         : QPoint(hscroll_->value() + seen.width() / 2, vscroll_->value() + seen.height() / 2);
    pasteCopies(*read.objects, shiftTo(*read.objects, landing), StepKind::Paste);
}

void MainWindow::duplicateSelection()
{
    // Copies are shifted by (20,20) from the originals. An empty selection does nothing and shows
    // no note.
    if (!selection_.isEmpty())
        pasteCopies(copyObjects(document_, selection_.indices()), QPoint(20, 20), StepKind::Duplicate);
}

void MainWindow::pasteCopies(const CopiedObjects& copies, QPoint shift, StepKind kind)
{
    const std::optional<PastedObjects> pasted = pastedObjects(document_, copies, shift);
    // pastedObjects returns nullopt when the table cannot hold the copies, and then nothing is
    // added.
    if (!pasted) {
        reporter_.error(tr("Die Karte ist voll: Sie kann höchstens %1 Objekte aufnehmen. "
                           "Es wurde nichts eingefügt.")
                            .arg(ObjectTable::kCapacity));
        return;
    }
    // New objects are appended after the current count. For example, with a count of 40 before
    // pasting 3, first is 41, the count becomes 43, and 41, 42 and 43 are selected.
    const int first = document_.state().count() + 1;
    // If the reporter reports the paste as failed, the selection is left alone.
    if (!reporter_.tell(document_.paste(*pasted, kind)))
        return;
    std::vector<int> indices(std::size_t(document_.state().count() - first + 1));
    std::iota(indices.begin(), indices.end(), first);
    select(std::move(indices));
    repaintMap();
}

void MainWindow::finishSelecting()
{
    if (dragStart_) {
        // The shift is taken and the drag state cleared before moveObjects, so the repaint draws
        // the objects at their stored place without an extra offset.
        const QPoint shift = dragShift_;
        dragStart_.reset();
        dragShift_ = {};
        document_.moveObjects(selection_.indices(), qint16(shift.x()), qint16(shift.y()));
        repaintMap();
    }
    if (!bandStart_)
        return;
    const SharedState& state = document_.state();
    const QRect band = spanning(*bandStart_, QPoint(state.mouseX, state.mouseY));
    // Only objects that the layers let be selected and that touch the band, corners included, are
    // selected.
    const std::vector<int> touched = state.layers.selectable(
        state.objects(), state.objects().touching(float(band.left()), float(band.top()), float(band.right()),
                                              float(band.bottom())));
    if (bandAdds_)
        selection_.add(touched);
    else
        selection_.set(touched);
    bandStart_.reset();
    view_->showBand(std::nullopt);
    selectionDone();
}

void MainWindow::select(std::vector<int> indices)
{
    // Locked and hidden kinds are left out, wherever the selection comes from.
    indices = document_.state().layers.selectable(document_.objects(), std::move(indices));
    // An unchanged selection sends no signal.
    if (indices == selection_.indices())
        return;
    selection_.set(std::move(indices));
    selectionDone();
}

void MainWindow::selectionDone()
{
    markCurrent();
    // Every change to the selection ends here, so the marks and listeners stay in step.
    Q_EMIT selectionChanged(selection_.indices());
}

void MainWindow::showProblemCount(const QString& text)
{
    statusBar_->showProblemCount(text);
}

void MainWindow::showWrittenScript(const QString& path)
{
    statusBar_->showScript(path);
}

void MainWindow::showBackupProblem(const QString& reason)
{
    statusBar_->showBackupProblem(reason);
}

void MainWindow::repaintMap()
{
    paintLandscape();
    iconPass(15);
}

void MainWindow::activated()
{
    paintLandscape();
    view_->setFocus();
    iconPass(5);
}

void MainWindow::viewResized()
{
    updateScrollRanges();
    repaintMap();
}

QRect MainWindow::visiblePart() const
{
    // The part of the picture the view shows, starting at the bar values.
    return {QPoint(hscroll_->value(), vscroll_->value()), view_->landscapeSize()};
}

void MainWindow::centreOn(QPoint point)
{
    const QSize seen = view_->landscapeSize();
    // QScrollBar clamps values to its range, so near the picture's edges the point ends up off
    // centre.
    hscroll_->setValue(point.x() - seen.width() / 2);
    vscroll_->setValue(point.y() - seen.height() / 2);
}

void MainWindow::showSnapGrid(bool on)
{
    gridAction_->setChecked(on);
    view_->showGrid(on);
}

void MainWindow::showLanguage(Language language)
{
    for (QAction* entry : languages_->actions())
        entry->setChecked(entry->data().toInt() == int(language));
}

bool MainWindow::snapping() const
{
    return gridAction_->isChecked();
}

void MainWindow::applyLayers()
{
    // The current selection is filtered again, so objects on layers just locked or hidden leave
    // it; the repaint then hides those kinds.
    select(selection_.indices());
    repaintMap();
    Q_EMIT layersChanged();
}

void MainWindow::updateScrollRanges()
{
    // The bars reach just the picture's far edge; a value beyond it is pulled back
    // through the scroll handlers, which shift the records with it.
    const QSize seen = view_->landscapeSize();
    // When the view shows more than the picture, the maximum is 0 rather than negative.
    hscroll_->setMaximum(std::max(0, kPictureWidth - seen.width()));
    vscroll_->setMaximum(std::max(0, kPictureHeight - seen.height()));
    Q_EMIT visiblePartChanged(visiblePart());
}

// For example, going from 100 % to 200 % with the anchor at (200,100) and scroll (300,0): pictureX
// = 300 + 200 = 500, and the new scroll is 500 − 200 × 100/200 = 400, which again puts pixel 500
// under the anchor.
void MainWindow::zoomTo(int percent, QPointF anchor)
{
    const int old = view_->zoom();
    if (percent == old)
        return;
    // The picture pixel under the anchor stays under it.
    const double pictureX = hscroll_->value() + anchor.x() * 100.0 / old;
    const double pictureY = vscroll_->value() + anchor.y() * 100.0 / old;
    view_->setZoom(percent);
    statusBar_->showZoom(percent);
    // The ranges are updated before the bars are set, so the new values are clamped to the new
    // zoom's ranges.
    updateScrollRanges();
    hscroll_->setValue(qRound(pictureX - anchor.x() * 100.0 / percent));
    vscroll_->setValue(qRound(pictureY - anchor.y() * 100.0 / percent));
    repaintMap();
}

void MainWindow::scrolled(QScrollBar* bar)
{
    paintLandscape();
    view_->setFocus();
    // The document is told the new offset, which scrollX and scrollY return to the coordinate
    // conversions elsewhere.
    if (bar == hscroll_)
        document_.scrollHorizontally(qint16(bar->value()));
    else
        document_.scrollVertically(qint16(bar->value()));
    markCurrent();
    Q_EMIT visiblePartChanged(visiblePart());
}

void MainWindow::mouseButton(Qt::MouseButton button)
{
    const QString key = palette_->selectedKey();
    if (key.isEmpty())
        return;
    const SharedState& state = document_.state();
    // Until a citadel exists, only the citadel may be placed or opened.
    const bool allowed = key == QLatin1String("Zitadelle") || state.counter(TypeKey::Zitadelle) > 0;
    // The left button places only when placement is armed, a kind or tool is chosen, and the brush
    // is not. The right button opens the first shown object under the mouse.
    if (state.placementArmed && allowed && button == Qt::LeftButton && palette_->kindOrToolSelected() && !brushing())
        placeSelectedKind();
    if (button == Qt::RightButton && allowed && state.firstShownHit() != 0)
        openObjectUnderMouse();
    markCurrent();
}

void MainWindow::placeSelectedKind()
{
    SharedState& state = document_.state();
    // Palette keys that name no type, such as tools, place nothing.
    const std::optional<TypeKey> type = typeKeyFromText(palette_->selectedKey());
    if (!type)
        return;
    if (state.objects().isFull()) {
        reporter_.error(tr("Die Karte ist voll: Sie kann höchstens %1 Objekte aufnehmen. "
                           "Das Objekt wurde nicht gesetzt.")
                            .arg(ObjectTable::kCapacity));
        return;
    }
    if (snapping()) {
        // The mouse goes to picture coordinates, snaps to the grid, and is stored back in view
        // coordinates, so the placement and the icon both use the snapped point.
        const QPoint corner = snappedToGrid(QPoint(state.mouseX + state.scrollX(), state.mouseY + state.scrollY()));
        state.mouseX = qint16(corner.x() - state.scrollX());
        state.mouseY = qint16(corner.y() - state.scrollY());
    }
    // The icon is drawn at once at size 5, before the next timer pass.
    view_->paintPicture(pictures_->scaled(*type, view_->shownSize(5)), state.mouseX, state.mouseY);
    document_.place(*type);
    state.scanFirstHit();
    // For an object named "Zitadelle 1" no dialog position is sent.
    if (state.current()->name == QLatin1String("Zitadelle 1"))
        return;
    Q_EMIT objectPlaced(dialogPosition());
}

void MainWindow::openObjectUnderMouse()
{
    if (const std::optional<QPoint> position = opening())
        Q_EMIT objectOpened(*position);
}

std::optional<QPoint> MainWindow::opening()
{
    SharedState& state = document_.state();
    state.scanFirstHit();
    const ObjectRecord* current = state.current();
    // No dialog opens when no object is current or when the current object is "Zitadelle 1".
    if (!current || current->name == QLatin1String("Zitadelle 1"))
        return std::nullopt;
    return dialogPosition();
}

QPoint MainWindow::dialogPosition() const
{
    const SharedState& state = document_.state();
    // Beside the mouse as the view shows it: at 100 % the view's corner is the origin.
    const QPoint mouse(state.mouseX, state.mouseY);
    const QPoint shown(int(shownAt(state.mouseX, view_->zoom())), int(shownAt(state.mouseY, view_->zoom())));
    // dialogBesideMouse gets the view's corner in screen coordinates together with the recorded
    // mouse.
    return dialogBesideMouse(view_->mapToGlobal(shown - mouse), state.mouseX, state.mouseY);
}
