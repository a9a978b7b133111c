#pragma once

#include "document/CarriedValues.h"
#include "document/ImportNotes.h"
#include "document/MapContent.h"
#include "document/MapEntries.h"
#include "document/PastedObjects.h"
#include "document/StepNames.h"
#include "model/SharedState.h"
#include "store/StoreBatch.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

class SettingsStore;
class StatementLines;
struct GamePoint;

// An object to place and confirm at once: its type, the top-left corner of its picture on
// the landscape picture, and what its window's OK would store for it under its name at
// its place in the game.
struct ConfirmedObject {
    TypeKey type;
    QPoint picture;
    std::function<StoreBatch(const QString& name, GamePoint game)> entries;
};

// The map being edited: its object table, its stored entries and the values its editors
// carry along. Every change of the map is a step of its history that can be undone; the
// document tells through its signals what changed, so the windows, the title and the
// autosave follow.
class MapDocument : public QObject {
    Q_OBJECT

public:
    // A map begun without a file: its objects find what the store holds under their names.
    explicit MapDocument(SettingsStore& store, QObject* parent = nullptr);
    ~MapDocument() override;

    // Where the user is, which windows change, and the table, which they only read: it
    // changes only through the steps below.
    SharedState& state() { return state_; }
    const SharedState& state() const { return state_; }
    const ObjectTable& objects() const { return state_.objects(); }
    const MapEntries& entries() const { return *entries_; }
    const CarriedValues& carried() const { return carried_; }
    const KeptLines& keptLines() const { return keptLines_; }
    // What reading an imported script found, for the map check; none for other maps.
    const ImportNotes& importNotes() const { return importNotes_; }

    // The steps. A placement puts an object of `type` at the last mouse position and makes
    // it current; refused (0) when the table is full.
    int place(TypeKey type);
    void deleteObject(int index);
    void moveObject(int index, qint16 pictureX, qint16 pictureY);
    // The selected objects (indices in table order, none deleted) moved by (dx, dy) picture
    // pixels, or deleted, as one step; one object is moved or deleted as by the small
    // window. Moving by nothing is no step.
    void moveObjects(const std::vector<int>& indices, qint16 dx, qint16 dy);
    void deleteObjects(const std::vector<int>& indices, StepKind kind = StepKind::Delete);
    // Pasted objects appended with their entries as one step named by `kind` (Paste or
    // Duplicate); their indices follow the last record's. Refused by the store, nothing changes.
    [[nodiscard]] WriteResult paste(const PastedObjects& pasted, StepKind kind);
    // Objects placed and confirmed as one step, named as placements one by one would name
    // them; as many as the table still takes. Refused by the store, nothing changes.
    [[nodiscard]] WriteResult placeConfirmed(const std::vector<ConfirmedObject>& objects);
    // An editor's OK: the object's entries and the carried values, one transaction in the
    // store. Refused by the store, nothing changes.
    [[nodiscard]] WriteResult confirm(const QString& objectName, const StoreBatch& batch,
                                      const CarriedValues& carried);
    // The same for several objects edited together: one step, one transaction.
    [[nodiscard]] WriteResult confirmTogether(const QStringList& objectNames, const StoreBatch& batch,
                                              const CarriedValues& carried);
    [[nodiscard]] WriteResult confirmMapOptions(const StoreBatch& batch, const CarriedValues& carried);
    // "Map → Landschaft…": another landscape under the same objects; the script's line follows.
    [[nodiscard]] WriteResult changeLandscape(const QString& landscape);

    // Not steps: scrolling shifts the records; the landscape is chosen as a map begins.
    void scrollHorizontally(qint16 value);
    void scrollVertically(qint16 value);
    [[nodiscard]] WriteResult setLandscape(const QString& landscape);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    QString undoText() const { return history_.undoText(); }
    QString redoText() const { return history_.redoText(); }
    // An undo or redo that touches the store is one transaction; refused, the map and the
    // history stay as they were.
    [[nodiscard]] WriteResult undo();
    [[nodiscard]] WriteResult redo();
    int historySize() const { return history_.count(); }
    // How many steps of the history are done: undo lowers it, redo raises it.
    int historyIndex() const { return history_.index(); }

    // The file the map was opened from or saved to; empty for a map never saved.
    const QString& filePath() const { return filePath_; }
    // The file's name, or "Unbenannt".
    QString displayName() const;
    bool isModified() const { return forcedModified_ || !history_.isClean(); }
    void markSaved(const QString& path);
    // Whether the map still reads what the store holds (begun without a file).
    bool readsStore() const { return entries_->readsStore(); }

    // Where the objects' statements stand in the script as the last finished check that
    // follows the map's changes found them, so the forms name their lines without composing
    // the script; none without such a check, or before its first check of a map that took
    // another's place. Not a step: the check derives it from the map.
    const StatementLines* checkedLines() const { return checkedLines_.get(); }
    void setCheckedLines(std::shared_ptr<const StatementLines> lines);

    MapContent content() const;
    // Makes `content` the map, with its own entries and a new history. A restored or
    // imported map counts as modified.
    void replace(const MapContent& content, const QString& path, bool modified,
                 ImportNotes importNotes = {});

Q_SIGNALS:
    void objectAdded(int index);
    // The placement of the last record was undone.
    void objectRemoved(int index);
    void objectChanged(int index);
    void entriesChanged(const QString& section);
    void carriedChanged(const QStringList& names);
    // Another map took this one's place.
    void replaced();
    // After every change of the map, and after a new map took its place.
    void changed();
    // A check that follows the map's changes finished: checkedLines() are its.
    void checkedLinesChanged();
    void modifiedChanged(bool modified);
    void historyChanged();

private:
    class Step;
    class PlaceStep;
    class PositionStep;
    class ConfirmStep;
    class PasteStep;
    class GroupStep;

    void push(Step* step);
    [[nodiscard]] WriteResult confirmStep(const QString& name, const QString& section, const StoreBatch& batch,
                                          const CarriedValues& carried);

    SettingsStore& store_;
    SharedState state_;
    std::unique_ptr<MapEntries> entries_;
    CarriedValues carried_;
    KeptLines keptLines_;
    ImportNotes importNotes_;
    std::shared_ptr<const StatementLines> checkedLines_;
    QUndoStack history_;
    QString filePath_;
    bool forcedModified_ = false;
};
