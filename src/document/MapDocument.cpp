/*
 * Keeps a map's objects, entries and carried values behind a QUndoStack of steps. A change whose
 * step writes entries first stores them through MapEntries::store(), and only when that succeeds
 * pushes the step; QUndoStack::push() runs its redo(), which applies the change to the entries and
 * object state and emits the signals views listen for. undo() and redo() likewise ask the step's
 * storeUndo() or storeRedo() before moving the history, so a refused write leaves history and map
 * as they were. content() and replace() turn the whole map into a MapContent and back, clearing
 * the history.
 */
#include "document/MapDocument.h"

#include "document/StepNames.h"
#include "model/Coordinates.h"
#include "model/NumberText.h"
#include "store/CaseFold.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <optional>
#include <utility>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MapDocument)
};
} // namespace

// A step of the history. What it changes in the store is written before the step is
// done or undone, so a refusal leaves the map and the history as they were.
class MapDocument::Step : public QUndoCommand {
public:
    Step(MapDocument& document, const QString& text) : document_(document) { setText(text); }
    // Steps that touch no stored entries (placing, moving, deleting) write nothing, so the history
    // may always move over them.
    virtual WriteResult storeUndo() const { return WriteResult::done(); }
    virtual WriteResult storeRedo() const { return WriteResult::done(); }

protected:
    MapDocument& document_;
};

class MapDocument::PlaceStep : public Step {
public:
    // The name uses the type's counter as it stands before redo() appends the record, plus one: a
    // counter of 4 gives 5.
    PlaceStep(MapDocument& document, TypeKey type, float pictureX, float pictureY)
        : Step(document, stepName(StepKind::Place,
                                  typeKeyText(type) + numberText(double(document.state_.counter(type) + 1)))),
          type_(type), x_(pictureX), y_(pictureY)
    {
    }
    int index() const { return index_; }

    void redo() override
    {
        // Each redo appends anew and keeps where the record landed; undo relies on it still being
        // the last record.
        index_ = document_.state_.appendRecord(type_, x_, y_);
        Q_EMIT document_.objectAdded(index_);
        Q_EMIT document_.changed();
    }
    void undo() override
    {
        // The last record is this step's as long as the history undoes its steps in order.
        document_.state_.removeLastRecord();
        Q_EMIT document_.objectRemoved(index_);
        Q_EMIT document_.changed();
    }

private:
    TypeKey type_;
    float x_;
    float y_;
    int index_ = 0;
};

// Deleting and moving: records' places and states before and after, in picture pixels.
class MapDocument::PositionStep : public Step {
public:
    struct Place {
        float x;
        float y;
        bool deleted;
        bool moved;
    };
    struct Change {
        int index;
        Place before;
        Place after;
    };
    PositionStep(MapDocument& document, const QString& text, std::vector<Change> changes)
        : Step(document, text), changes_(std::move(changes))
    {
    }
    PositionStep(MapDocument& document, const QString& text, int index, Place after)
        : PositionStep(document, text, {{index, placeOf(document.state_, index), after}})
    {
    }
    // The record's place and flags as they stand now; callers take them as a change's `before`.
    static Place placeOf(const SharedState& state, int index)
    {
        const ObjectRecord& record = state.objects()[index];
        return {state.pictureX(index), state.pictureY(index), record.deleted, record.moved};
    }

    void redo() override { put(&Change::after); }
    void undo() override { put(&Change::before); }

private:
    // A pointer to member picks `before` or `after`, so redo and undo share one loop; each record
    // gets its own signal, then one changed() for all.
    void put(Place Change::*which)
    {
        for (const Change& change : changes_) {
            const Place& place = change.*which;
            document_.state_.putRecord(change.index, place.x, place.y, place.deleted, place.moved);
            Q_EMIT document_.objectChanged(change.index);
        }
        Q_EMIT document_.changed();
    }

    std::vector<Change> changes_;
};

// A confirmation: the entries it wrote and the carried values it set, with what they
// were before.
class MapDocument::ConfirmStep : public Step {
public:
    using Carried = QMap<QString, std::optional<QString>>;

    // Built before the store is written (confirmStep() stores `after` only then), so find() still
    // reads each key's old value.
    ConfirmStep(MapDocument& document, const QString& text, const QString& section, const StoreBatch& batch,
                const CarriedValues& carried)
        : Step(document, text), section_(section)
    {
        QSet<QString> seen;
        for (const StoreBatch::Entry& entry : batch.entries()) {
            after_.push_back({entry.section, entry.key, entry.value});
            // A section and key met again in the batch add no second old value; `after_` keeps
            // every write in the batch's order.
            if (!seen.contains(entryKey(entry.section, entry.key))) {
                seen.insert(entryKey(entry.section, entry.key));
                before_.push_back({entry.section, entry.key, document.entries_->find(entry.section, entry.key)});
            }
        }
        for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
            carriedAfter_.insert(it.key(), it.value());
            const auto old = document.carried_.constFind(it.key());
            // A carried name absent before is kept as nullopt, so undo removes it instead of
            // setting an empty text.
            carriedBefore_.insert(it.key(), old == document.carried_.cend() ? std::nullopt
                                                                            : std::optional<QString>(*old));
        }
    }
    const EntryChanges& before() const { return before_; }
    const EntryChanges& after() const { return after_; }

    WriteResult storeUndo() const override { return document_.entries_->store(before_); }
    WriteResult storeRedo() const override { return document_.entries_->store(after_); }
    void redo() override { put(after_, carriedAfter_); }
    void undo() override { put(before_, carriedBefore_); }

private:
    void put(const EntryChanges& entries, const Carried& carried)
    {
        document_.entries_->apply(entries);
        for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
            if (it.value())
                document_.carried_.insert(it.key(), *it.value());
            else
                document_.carried_.remove(it.key());
        }
        // The step's own section is told first, then every other section its entries touch, each
        // once.
        Q_EMIT document_.entriesChanged(section_);
        // The other objects of a step on several.
        QSet<QString> told{section_};
        for (const EntryChange& change : entries) {
            if (!told.contains(change.section)) {
                told.insert(change.section);
                Q_EMIT document_.entriesChanged(change.section);
            }
        }
        // carriedChanged() comes only when the step carries values; placeConfirmed() passes none.
        if (!carried.isEmpty())
            Q_EMIT document_.carriedChanged(carried.keys());
        Q_EMIT document_.changed();
    }

    QString section_;
    EntryChanges before_;
    EntryChanges after_;
    Carried carriedBefore_;
    Carried carriedAfter_;
};

// Pasting: records appended after the last one, and the entries of their sections with
// what those entries were before.
class MapDocument::PasteStep : public Step {
public:
    // `before_` reads the current value of each pasted entry, one for each entry of `after_` and
    // in the same order.
    PasteStep(MapDocument& document, const QString& text, const PastedObjects& pasted)
        : Step(document, text), records_(pasted.records), after_(pasted.entries)
    {
        before_.reserve(after_.size());
        for (const EntryChange& change : after_)
            before_.push_back({change.section, change.key, document.entries_->find(change.section, change.key)});
    }

    WriteResult storeUndo() const override { return document_.entries_->store(before_); }
    WriteResult storeRedo() const override { return document_.entries_->store(after_); }

    void redo() override
    {
        SharedState& state = document_.state_;
        // Records count from 1, so the first new one is count()+1: with 12 records the pasted ones
        // start at 13.
        const int first = state.count() + 1;
        for (const PlacedObject& record : records_) {
            const int index = state.appendRecord(*typeOfName(record.name), record.x, record.y);
            // A pasted record comes in not deleted, keeping only its moved flag.
            state.setFlags(index, false, record.moved);
        }
        document_.entries_->apply(after_);
        for (int index = first; index <= state.count(); ++index)
            Q_EMIT document_.objectAdded(index);
        entriesChanged();
        Q_EMIT document_.changed();
    }
    void undo() override
    {
        SharedState& state = document_.state_;
        // Entries go back before the records are removed, the reverse of redo.
        document_.entries_->apply(before_);
        entriesChanged();
        // Removes as many last records as were pasted, each signalled with the index it had: 15,
        // 14, then 13 for three pasted onto twelve.
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const int index = state.count();
            state.removeLastRecord();
            Q_EMIT document_.objectRemoved(index);
        }
        Q_EMIT document_.changed();
    }

private:
    void entriesChanged()
    {
        // One signal for each run of equal section names in `after_`; a section whose entries do
        // not stand together is told again.
        const QString* last = nullptr;
        for (const EntryChange& change : after_) {
            if (!last || *last != change.section)
                Q_EMIT document_.entriesChanged(change.section);
            last = &change.section;
        }
    }

    std::vector<PlacedObject> records_;
    EntryChanges before_;
    EntryChanges after_;
};

// Placements and confirmations done and undone together; their entries are written in
// one transaction.
class MapDocument::GroupStep : public Step {
public:
    GroupStep(MapDocument& document, const QString& text) : Step(document, text) {}

    // Done at once, as the next parts may depend on it (a confirmation on its placement).
    void doAndAdd(std::unique_ptr<Step> part)
    {
        part->redo();
        // Only confirmations bring entries: `after_` grows in the order of the parts, while each
        // confirmation's old values go in front of the earlier ones, the order undo takes.
        if (const auto* confirmation = dynamic_cast<const ConfirmStep*>(part.get())) {
            after_.insert(after_.end(), confirmation->after().begin(), confirmation->after().end());
            before_.insert(before_.begin(), confirmation->before().begin(), confirmation->before().end());
        }
        parts_.push_back(std::move(part));
    }
    // Undone at once, when the store refused the group's entries.
    void undoAll() { undo(); }

    // The entries of all the group's confirmations are written in one call.
    WriteResult storeUndo() const override { return document_.entries_->store(before_); }
    WriteResult storeRedo() const override { return document_.entries_->store(after_); }
    void redo() override
    {
        // The parts were done as they were added; the history's first redo finds them so.
        if (done_)
            return;
        for (const auto& part : parts_)
            part->redo();
        done_ = true;
    }
    void undo() override
    {
        // From the last part back, so each confirmation is undone before its placement's record is
        // removed.
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
            (*part)->undo();
        done_ = false;
    }

private:
    std::vector<std::unique_ptr<Step>> parts_;
    EntryChanges before_;
    EntryChanges after_;
    // True from the start, as the parts are done while being added; undo() clears it so a later
    // redo() does them again.
    bool done_ = true;
};

MapDocument::MapDocument(SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store), entries_(std::make_unique<MapEntries>(store))
{
    // modifiedChanged() follows every change of the history's clean state.
    connect(&history_, &QUndoStack::cleanChanged, this, [this] { Q_EMIT modifiedChanged(isModified()); });
    connect(&history_, &QUndoStack::indexChanged, this, &MapDocument::historyChanged);
}

MapDocument::~MapDocument()
{
    // The steps refer to the document: they go first.
    history_.clear();
}

void MapDocument::push(Step* step)
{
    // Compared around the push, so a change of isModified() is signalled even where cleanChanged()
    // does not come.
    const bool wasModified = isModified();
    history_.push(step);
    if (isModified() != wasModified)
        Q_EMIT modifiedChanged(isModified());
}

int MapDocument::place(TypeKey type)
{
    // A full object table places nothing and returns 0, no record's index, as records count from
    // 1.
    if (state_.objects().isFull())
        return 0;
    // The mouse position in the view plus the scroll gives picture pixels: mouse 100 with scroll
    // 640 places at 740.
    auto* step = new PlaceStep(*this, type, float(state_.mouseX) + float(state_.scrollX()),
                               float(state_.mouseY) + float(state_.scrollY()));
    push(step);
    // push() has run the step's redo(), so index() is the new record's.
    state_.currentIndex = qint16(step->index());
    state_.justPlaced = true;
    return step->index();
}

void MapDocument::deleteObject(int index)
{
    if (state_.objects().contains(index))
        deleteObjects({index});
}

void MapDocument::moveObjects(const std::vector<int>& indices, qint16 dx, qint16 dy)
{
    if ((dx == 0 && dy == 0) || indices.empty())
        return;
    // A single object goes through moveObject(), which names the step after the object and brings
    // a deleted one back; several keep their deleted flags.
    if (indices.size() == 1) {
        const int index = indices.front();
        moveObject(index, qint16(state_.pictureX(index) + dx), qint16(state_.pictureY(index) + dy));
        return;
    }
    std::vector<PositionStep::Change> changes;
    changes.reserve(indices.size());
    for (const int index : indices) {
        const PositionStep::Place before = PositionStep::placeOf(state_, index);
        changes.push_back({index, before, {before.x + float(dx), before.y + float(dy), before.deleted, true}});
    }
    push(new PositionStep(*this, severalStepName(StepKind::Move, int(indices.size())), std::move(changes)));
}

void MapDocument::deleteObjects(const std::vector<int>& indices, StepKind kind)
{
    if (indices.empty())
        return;
    std::vector<PositionStep::Change> changes;
    changes.reserve(indices.size());
    for (const int index : indices) {
        const PositionStep::Place before = PositionStep::placeOf(state_, index);
        // A deleted object is put at kDeletedPosition offset by the current scroll and keeps its
        // moved flag; undo puts back the exact place before.
        changes.push_back({index, before,
                           {SharedState::kDeletedPosition + float(state_.scrollX()),
                            SharedState::kDeletedPosition + float(state_.scrollY()), true, before.moved}});
    }
    const QString name = indices.size() == 1 ? stepName(kind, state_.objects()[indices.front()].name)
                                             : severalStepName(kind, int(indices.size()));
    push(new PositionStep(*this, name, std::move(changes)));
}

WriteResult MapDocument::paste(const PastedObjects& pasted, StepKind kind)
{
    if (pasted.records.empty())
        return WriteResult::done();
    const QString name = pasted.records.size() == 1 ? stepName(kind, pasted.records.front().name)
                                                    : severalStepName(kind, int(pasted.records.size()));
    // Built before the store write, so the step reads the entries' old values while they still
    // stand.
    auto step = std::make_unique<PasteStep>(*this, name, pasted);
    const WriteResult result = entries_->store(pasted.entries);
    // On a refused write the step is dropped unpushed and nothing has changed.
    if (!result)
        return result;
    // release() hands the step to the history, which owns it from here on.
    push(step.release());
    return result;
}

void MapDocument::moveObject(int index, qint16 pictureX, qint16 pictureY)
{
    if (!state_.objects().contains(index))
        return;
    // A deleted object moved back onto the landscape is on the map again in every respect:
    // drawn, checked and written at its new place.
    const PositionStep::Place after{float(pictureX), float(pictureY), false, true};
    push(new PositionStep(*this, stepName(StepKind::Move, state_.objects()[index].name), index, after));
}

WriteResult MapDocument::placeConfirmed(const std::vector<ConfirmedObject>& objects)
{
    // Only as many as the table has room for are placed, the rest not: 5 asked with 3 free places
    // 3.
    const std::size_t room = std::size_t(ObjectTable::kCapacity - state_.count());
    const std::size_t count = std::min(objects.size(), room);
    if (count == 0)
        return WriteResult::done();
    auto group = std::make_unique<GroupStep>(*this, severalStepName(StepKind::Place, int(count)));
    for (std::size_t i = 0; i < count; ++i) {
        const ConfirmedObject& object = objects[i];
        auto placement = std::make_unique<PlaceStep>(*this, object.type, float(object.picture.x()),
                                                     float(object.picture.y()));
        // A raw pointer kept because doAndAdd() takes ownership, while the index is read only
        // after its redo().
        PlaceStep* placed = placement.get();
        group->doAndAdd(std::move(placement));
        const int index = placed->index();
        const QString& name = state_.objects()[index].name;
        // The entries are made from the name and game position the record got on placing, which
        // exist only after redo().
        const StoreBatch batch = object.entries(name, GamePoint{state_.gameX(index), state_.gameZ(index)});
        group->doAndAdd(std::make_unique<ConfirmStep>(*this, stepName(StepKind::Confirm, name), name, batch,
                                                      CarriedValues{}));
    }
    // The placements are done already, so a refused write undoes them all before returning and
    // nothing is pushed.
    const WriteResult result = group->storeRedo();
    if (!result) {
        group->undoAll();
        return result;
    }
    // push() runs redo(), which finds the group done and does nothing.
    push(group.release());
    return result;
}

WriteResult MapDocument::confirm(const QString& objectName, const StoreBatch& batch, const CarriedValues& carried)
{
    return confirmStep(stepName(StepKind::Confirm, objectName), objectName, batch, carried);
}

WriteResult MapDocument::confirmTogether(const QStringList& objectNames, const StoreBatch& batch,
                                         const CarriedValues& carried)
{
    // One object makes an ordinary confirmation; several name the step after their count and tell
    // the first object's section first.
    if (objectNames.size() == 1)
        return confirm(objectNames.first(), batch, carried);
    return confirmStep(stepName(StepKind::Confirm, Texts::tr("%1 Objekten").arg(objectNames.size())),
                       objectNames.first(), batch, carried);
}

WriteResult MapDocument::confirmMapOptions(const StoreBatch& batch, const CarriedValues& carried)
{
    return confirmStep(stepName(StepKind::MapOptions), kMapSection, batch, carried);
}

WriteResult MapDocument::changeLandscape(const QString& landscape)
{
    // An unchanged landscape makes no step and writes nothing.
    if (entries_->read(kMapSection, kLandscapeKey) == landscape)
        return WriteResult::done();
    StoreBatch batch;
    batch.set(kMapSection, kLandscapeKey, landscape);
    return confirmStep(stepName(StepKind::Landscape, landscape), kMapSection, batch, {});
}

WriteResult MapDocument::confirmStep(const QString& name, const QString& section, const StoreBatch& batch,
                                     const CarriedValues& carried)
{
    // Made before storing, so its old values are read from the entries as they are now.
    auto step = std::make_unique<ConfirmStep>(*this, name, section, batch, carried);
    const WriteResult result = entries_->store(step->after());
    if (!result)
        return result;
    push(step.release());
    return result;
}

void MapDocument::scrollHorizontally(qint16 value)
{
    state_.scrollHorizontally(value);
}

void MapDocument::scrollVertically(qint16 value)
{
    state_.scrollVertically(value);
}

WriteResult MapDocument::setLandscape(const QString& landscape)
{
    // Written and applied without a step: nothing to undo, and the history's clean state stays as
    // it is.
    const EntryChanges changes = {{kMapSection, kLandscapeKey, landscape}};
    const WriteResult result = entries_->store(changes);
    if (result) {
        entries_->apply(changes);
        Q_EMIT entriesChanged(kMapSection);
        Q_EMIT changed();
    }
    return result;
}

WriteResult MapDocument::undo()
{
    if (!history_.canUndo())
        return WriteResult::done();
    // The step to undo stands just before the index; the cast holds as push() takes only steps.
    const auto* step = static_cast<const Step*>(history_.command(history_.index() - 1));
    // The store is asked first; only when it agrees does the history move, running the step's
    // undo().
    const WriteResult result = step->storeUndo();
    if (result)
        history_.undo();
    return result;
}

WriteResult MapDocument::redo()
{
    if (!history_.canRedo())
        return WriteResult::done();
    // The step to redo stands at the index itself.
    const auto* step = static_cast<const Step*>(history_.command(history_.index()));
    const WriteResult result = step->storeRedo();
    if (result)
        history_.redo();
    return result;
}

QString MapDocument::displayName() const
{
    return filePath_.isEmpty() ? Texts::tr("Unbenannt") : QFileInfo(filePath_).fileName();
}

void MapDocument::markSaved(const QString& path)
{
    filePath_ = path;
    forcedModified_ = false;
    // Saving clears the forced flag and marks the history clean, then signals the state whatever
    // it was before.
    history_.setClean();
    Q_EMIT modifiedChanged(isModified());
}

void MapDocument::setCheckedLines(std::shared_ptr<const StatementLines> lines)
{
    checkedLines_ = std::move(lines);
    Q_EMIT checkedLinesChanged();
}

MapContent MapDocument::content() const
{
    MapContent content;
    content.objects.reserve(std::size_t(state_.count()));
    // Records 1 to count(), deleted ones too, with their flags.
    for (int i = 1; i <= state_.count(); ++i) {
        const ObjectRecord& record = state_.objects()[i];
        content.objects.push_back({record.name, state_.pictureX(i), state_.pictureY(i), record.deleted, record.moved});
    }
    for (TypeKey type : allTypeKeys())
        content.counters[std::size_t(type)] = state_.counter(type);
    // Without reading the store the map's own sections are taken whole; otherwise the map section
    // and each object's section are read one by one.
    if (!entries_->readsStore()) {
        content.sections = entries_->own();
    } else {
        auto take = [&](const QString& section) {
            for (const auto& [key, value] : entries_->entriesOf(section))
                putEntry(content.sections, section, key, value);
        };
        take(kMapSection);
        for (const ObjectRecord& record : state_.objects())
            take(record.name);
    }
    content.carried = carried_;
    content.keptLines = keptLines_;
    return content;
}

void MapDocument::replace(const MapContent& content, const QString& path, bool modified,
                          ImportNotes importNotes)
{
    // The history goes first, as its steps refer to the records and entries about to be replaced.
    history_.clear();
    state_.clearMap();
    state_.reserve(int(content.objects.size()));
    for (const PlacedObject& object : content.objects) {
        // The records keep the names the content gives; typeOfName() is dereferenced, so each name
        // must name a type.
        const int index = state_.appendRecord(*typeOfName(object.name), object.x, object.y, object.name);
        state_.setFlags(index, object.deleted, object.moved);
    }
    // A new MapEntries holds the content's sections in place of the old one.
    entries_ = std::make_unique<MapEntries>(store_, content.sections);
    carried_ = content.carried;
    keptLines_ = content.keptLines;
    importNotes_ = std::move(importNotes);
    // The lines of the map before name nothing of this one; the forms are let go anyway.
    checkedLines_.reset();
    filePath_ = path;
    // A restored or imported map can start modified with no step in its history.
    forcedModified_ = modified;
    // Signalled only once all the state is in place, so any listener reads the new map whole.
    Q_EMIT replaced();
    Q_EMIT changed();
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}
