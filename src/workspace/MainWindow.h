#pragma once

#include <QMainWindow>
#include "clipboard/ObjectClipboard.h"
#include "document/StepNames.h"
#include "language/ProgramLanguage.h"
#include "model/Selection.h"
#include "statements/StrewnScenery.h"

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class ImageList;
class LandscapeBackdrop;
class MapDocument;
class MapStatusBar;
class MapView;
class Palette;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class Reporter;

// Form1: the palette, the map view with its scroll bars, "Erstellen" and the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(MapDocument& document, Reporter& reporter, LandscapeBackdrop& backdrop);

    // Paints every record's palette picture, scaled to size x size, at its position.
    void iconPass(int size);
    // The landscape and every object anew.
    void repaintMap();
    // The maps offered under "Zuletzt geöffnet", newest first.
    void setRecentMaps(const QStringList& paths);
    // Docks a pane beside the map; "Ansicht" shows and hides it.
    void addPane(QDockWidget* pane, Qt::DockWidgetArea area);
    // Scrolls the map to the object at `index`, puts the mouse on it and makes it current,
    // as a right click on it does. Returns where its action dialog opens; none for a
    // deleted object and for the first citadel, which open nothing.
    std::optional<QPoint> revealObject(int index);
    // The status bar names the script just written.
    void showWrittenScript(const QString& path);
    // Selects the objects at `indices` (in table order) on the map, as the Objekte pane asks.
    void select(std::vector<int> indices);
    const Selection& selection() const { return selection_; }
    // Where the brush learns what to strew while "Streuen" is chosen in the palette.
    void setBrush(std::function<BrushChoice()> brush) { brush_ = std::move(brush); }
    // The status bar shows the counts of the map check ("2 Fehler, 5 Warnungen").
    void showProblemCount(const QString& text);
    // The status bar says why a crash would lose work, for as long as it would.
    void showBackupProblem(const QString& reason);
    // The part of the landscape picture the map view shows, in picture pixels.
    QRect visiblePart() const;
    // Scrolls so that picture pixel `point` is in the middle of the view, as far as the bars go.
    void centreOn(QPoint point);
    // "Raster" on or off, as the store keeps it; the entry's own toggles are told by snapGridToggled.
    void showSnapGrid(bool on);
    // The language the store keeps, checked under "Ansicht → Sprache".
    void showLanguage(Language language);

Q_SIGNALS:
    void newMapRequested();
    void openRequested();
    void openRecentRequested(const QString& path);
    // "Skript importieren…": a script made a new map.
    void importRequested();
    // "Spielordner…": the user wants to choose the game's folder.
    void gameFolderRequested();
    void saveRequested();
    void saveAsRequested();
    // "Ende" or the window's close button.
    void endRequested();
    void mapOptionsRequested();
    // "Map → Landschaft…".
    void landscapeRequested();
    void creditsRequested();
    // An object was placed or right-clicked: the action dialog opens at `position` (a
    // point of the screen beside the object); after a placement the editor of the current
    // object as well.
    void objectPlaced(QPoint position);
    void objectOpened(QPoint position);
    // "Erstellen", with the mouse or Enter.
    void createRequested();
    // "Map" → "Karte prüfen".
    void checkRequested();
    // The counts of the map check in the status bar were clicked.
    void problemCountClicked();
    // Another object became current (0: none).
    void currentObjectChanged(int index);
    // Other objects are selected on the map.
    void selectionChanged(const std::vector<int>& indices);
    // The view shows another part of the landscape: scrolled, zoomed or resized.
    void visiblePartChanged(QRect part);
    void snapGridToggled(bool on);
    // "Ansicht → Sprache": the user chose a language for the next start.
    void languageChosen(Language language);
    // "Ebenen" hid, showed, locked or freed a kind.
    void layersChanged();
    // "Streuen" was chosen in the palette, or something else after it.
    void brushChosen(bool chosen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void updateTitle();
    void updateHistoryEntries();
    void undoOrRedo(bool undo);
    void activated();
    void scrolled(QScrollBar* bar);
    void viewResized();
    void updateScrollRanges();
    // Shows the map at `percent`, keeping what lies under `anchor` (view pixels) in place.
    void zoomTo(int percent, QPointF anchor);
    void mouseButton(Qt::MouseButton button);
    void placeSelectedKind();
    void openObjectUnderMouse();
    // The first-hit scan of an opening: where the current object's dialog opens, if it does.
    std::optional<QPoint> opening();
    QPoint dialogPosition() const;
    void paintLandscape();
    // Frames the current object's picture on the map, and the selected ones.
    void markCurrent();
    // With "Nichts" or a group chosen in the palette the left button selects.
    bool selecting() const;
    void startSelecting(Qt::KeyboardModifiers modifiers);
    void finishSelecting();
    // The selection dragged with the mouse, shown live, and moved by the keys.
    void dragTo(QPoint mouse);
    // Strg+A, Esc, the arrows and Entf in the map view; whether `keys` were one of them.
    bool selectionKey(QKeyCombination keys);
    void nudge(int dx, int dy);
    void deleteSelection();
    // Strg+C, Strg+X, Strg+V, Strg+D: the selection through the clipboard, or beside itself.
    void copySelection();
    void cutSelection();
    void pasteClipboard();
    void duplicateSelection();
    void pasteCopies(const CopiedObjects& copies, QPoint shift, StepKind kind);
    void selectionDone();
    // A stroke of the brush: begun where the left button goes down, strewing as the mouse
    // goes, placed and confirmed as one step when the button comes up.
    bool brushing() const;
    void strewTo(QPoint mouse);
    void finishStroke();
    // Which objects stand in the sea: one object anew, or all of them.
    void checkWater(int index);
    void checkAllWater();
    void markWater();
    void landscapeChanged();
    // Kinds hidden or locked leave the selection; the map shows what the layers let it.
    void applyLayers();
    bool snapping() const;

    MapDocument& document_;
    Reporter& reporter_;
    LandscapeBackdrop& backdrop_;
    ImageList* pictures_;
    Palette* palette_;
    QLabel* label_;
    QPushButton* createButton_;
    MapView* view_;
    QScrollBar* hscroll_;
    QScrollBar* vscroll_;
    QTimer* timer_;
    MapStatusBar* statusBar_;
    QMenu* recentMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* gridAction_ = nullptr;
    // Pane toggles go before it; the languages follow it.
    QAction* languageSeparator_ = nullptr;
    QActionGroup* languages_ = nullptr;
    Selection selection_;
    // Where the rubber band began, in map-view pixels, while it is drawn; whether it adds.
    std::optional<QPoint> bandStart_;
    bool bandAdds_ = false;
    // Where the drag of the selection began, in picture pixels, and how far it got.
    std::optional<QPoint> dragStart_;
    QPoint dragShift_;
    // The object the drag took hold of: with the grid on, its corner snaps.
    int dragAnchor_ = 0;
    std::function<BrushChoice()> brush_;
    std::optional<StrewStroke> stroke_;
    // Each stroke's seed: a run strews the same for the same strokes, so it can be replayed.
    std::mt19937 strokeSeeds_{1};
    SceneryKind strewing_ = SceneryKind::Tree;
    QSet<int> inWater_;
    // Whether the mouse is over the map, where pasted objects land.
    bool mouseOverMap_ = false;
};
