#pragma once

#include "document/CarriedValues.h"
#include "store/StoreBatch.h"
#include "export/BoxChecks.h"
#include "export/StatementProblems.h"
#include "model/NameIndex.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

class MapDocument;
class Reporter;
class QComboBox;
class QPushButton;
struct ObjectRecord;

// A property editor: one window per run, opened without modality for one placed
// object. It keeps working on that object even when another one becomes current
// meanwhile; opening it for another object switches it over. It closes when its object
// goes away (its placement undone, another map opened) and shows its object's texts
// again when a step on them is undone or done again.
// The same form also serves inside the property pane: there it is no window of its own,
// its button confirms without closing anything, and it keeps what the user typed until
// the object changes. There it may edit several objects of its type together.
class EditorWindow : public QDialog {
    Q_OBJECT

public:
    EditorWindow(MapDocument& document, Reporter& reporter, const QString& name, const QString& caption);

    // Shows the window for the object at `index` and brings it to the front; the title
    // names the object after the window's caption.
    void openFor(int index);
    int objectIndex() const { return objectIndex_; }

    // Makes this form a part of the property pane: its button reads "Übernehmen".
    void placeInPane();
    // In the pane: the objects, all of this form's type, that the form edits together.
    // The boxes show what they hold, the first object's where a box cannot be empty; a
    // box whose values differ shows empty with a hint. "Übernehmen" stores the boxes
    // changed for every one of them, in one step.
    void editTogether(const QList<int>& indices);
    const QList<int>& together() const { return together_; }

Q_SIGNALS:
    // A confirmation that brings the map back to the front.
    void mainWindowWanted();

protected:
    // Puts the stored texts of the object into the boxes: runs on every activation,
    // so texts that were not confirmed are dropped.
    virtual void restore() = 0;
    // Puts the entries that follow the map (its village centres, its huts) into the
    // drop-down lists, before restore(): once for any number of objects loaded.
    virtual void showLists() {}
    // Puts what the map carries for the window (texts it shows without storing them)
    // into the boxes: after another map was opened, and when a step changed one of
    // carriedNames().
    virtual void showCarried() {}
    virtual QStringList carriedNames() const { return {}; }

    const ObjectRecord& object() const;
    // The object's name, which is also its section in the store.
    QString section() const;
    float gameX() const;
    float gameZ() const;

    enum class Afterwards { Hide, HideAndShowMainWindow };
    // What OK stores for the object the form is on, from the texts in the boxes.
    struct Composed {
        StoreBatch batch;
        CarriedValues carried;
        QString refusal; // a German sentence; set when nothing may be stored
    };
    virtual Composed compose() = 0;
    // Stores the confirmation's batch and the values the window carries, one step of the
    // map's history. Done: the window closes as `afterwards` says. Failed, or the object
    // is deleted: the user is told and the window stays open with the texts as they are.
    bool confirm(const StoreBatch& batch, const CarriedValues& carried, Afterwards afterwards);
    // Stops a confirmation before anything is stored, telling the user why.
    void refuse(const QString& why);
    // Marks every box the check would report; also runs as each box changes.
    virtual void markProblems() {}
    // What the check would say of the statements stored under `keys` in `batch`, in the
    // order the script holds them, once they are stored for the object.
    // `goneCentre`: a building's missing village centre, said instead of its town.
    std::vector<std::vector<StatementProblem>> statementProblems(const StoreBatch& batch,
                                                                 const std::vector<QStringView>& keys,
                                                                 const std::optional<BoxProblem>& goneCentre = {});
    // The problems of the form's boxes, gathered, then shown each as the check lists it first.
    class BoxMarks {
    public:
        void add(QWidget* box, const std::optional<BoxProblem>& problem);
        // Each problem to the box its argument comes from; `boxOf` gives none for an
        // argument no box makes.
        void add(const std::vector<StatementProblem>& problems, const std::function<QWidget*(int)>& boxOf);
        void show() const;

    private:
        QList<QWidget*> boxes_;
        QHash<QWidget*, std::vector<BoxProblem>> problems_;
    };
    // The map's names, indexed once while the table stays as it is: each keystroke's marks
    // look up centres and huts.
    const NameIndex& names();
    // A building's marks: its village-centre box, the boxes `amounts` (framed only through
    // its statement) and the statement stored under `key`, each argument to the box `boxOf`
    // gives; the town and the type's tribe come from the centre.
    void markBuilding(QComboBox* centre, QStringView key, const QList<QWidget*>& amounts,
                      const std::function<QWidget*(int)>& boxOf);
    // The button that confirms the form, made once by each editor; after a confirmation
    // the window closes as `afterwards` says.
    QPushButton* confirmButton(const QString& name, const QString& caption, Afterwards afterwards);

    bool event(QEvent* event) override;
    // Escape in the pane drops what was typed; in the window it closes it.
    void reject() override;

    MapDocument& document_;
    Reporter& reporter_;

private:
    // OK or "Übernehmen".
    void ok();
    void confirmTogether();
    // The stored texts of the objects into the boxes, dropping what was typed.
    void load();
    void loadTogether();
    // Its object is gone: the window closes and edits none.
    void release();
    // The line of the script the statement under `key` of the object starts at once stored.
    int lineOf(QStringView key);

    QString caption_;
    int objectIndex_ = 0;
    bool inPane_ = false;
    QPushButton* confirmButton_ = nullptr;
    Afterwards afterwards_ = Afterwards::Hide;
    QList<int> together_;
    QSet<QString> togetherNames_;
    QSet<QWidget*> edited_; // the boxes the user changed since the objects were loaded
    bool loadPending_ = false;
    // Where the form counts them itself: the lines of the object's statements in the
    // script, by key, while the map is unchanged.
    std::optional<NameIndex> names_;
    QHash<QString, int> statementLines_;
    int statementLinesOf_ = 0; // the object they are of
};
