#include "editors/EditorWindow.h"

#include "document/MapDocument.h"
#include "editors/FormBoxes.h"
#include "export/ScriptLineRule.h"
#include "export/ScriptWriter.h"
#include "export/StatementLines.h"
#include "widgets/Controls.h"
#include "widgets/Reporter.h"
#include "widgets/WindowActivation.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

namespace {

// The most objects whose script the form composes to count its lines: a few milliseconds
// (docs/performance.md).
constexpr int kCountedAtOnce = 4096;

} // namespace

EditorWindow::EditorWindow(MapDocument& document, Reporter& reporter, const QString& name, const QString& caption)
    : document_(document), reporter_(reporter), caption_(caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    WindowActivation::watch(this, [this] { load(); });

    connect(&document_, &MapDocument::objectRemoved, this, [this](int index) {
        if (index == objectIndex_)
            release();
    });
    connect(&document_, &MapDocument::entriesChanged, this, [this](const QString& changed) {
        if (!(isVisible() || inPane_) || objectIndex_ == 0)
            return;
        if (together_.size() <= 1) {
            if (changed == section())
                load();
        } else if (togetherNames_.contains(changed) && !loadPending_) {
            // A step on many of them loads them once.
            loadPending_ = true;
            QMetaObject::invokeMethod(this, [this] {
                loadPending_ = false;
                if (together_.size() > 1)
                    loadTogether();
            }, Qt::QueuedConnection);
        }
    });
    connect(&document_, &MapDocument::carriedChanged, this, [this](const QStringList& names) {
        const QStringList mine = carriedNames();
        if (std::any_of(names.begin(), names.end(), [&](const QString& name) { return mine.contains(name); }))
            showCarried();
    });
    connect(&document_, &MapDocument::replaced, this, [this] {
        release();
        showCarried();
    });
    connect(&document_, &MapDocument::changed, this, [this] {
        statementLines_.clear();
        names_.reset();
    });
    connect(&document_, &MapDocument::objectAdded, this, [this] { names_.reset(); });
    connect(&document_, &MapDocument::objectRemoved, this, [this] { names_.reset(); });
    connect(&document_, &MapDocument::replaced, this, [this] { names_.reset(); });
    // The lines a finished check found replace the ones shown since the last change.
    connect(&document_, &MapDocument::checkedLinesChanged, this, [this] {
        if ((isVisible() || inPane_) && objectIndex_ != 0)
            markProblems();
    });
}

void EditorWindow::openFor(int index)
{
    objectIndex_ = index;
    if (inPane_) {
        editTogether({index});
        return;
    }
    // Which object the window edits stands in its title.
    setWindowTitle(caption_ + QStringLiteral(" – ") + object().name);
    show();
    raise();
    activateWindow();
    // Opening loads the object at once: a window that kept the platform's focus while it
    // was hidden, or is active already, gets no activation. One that does follow only
    // loads the same texts again.
    load();
}

void EditorWindow::editTogether(const QList<int>& indices)
{
    together_ = indices;
    togetherNames_.clear();
    for (const int index : indices)
        togetherNames_.insert(document_.objects()[index].name);
    objectIndex_ = indices.first();
    show();
    load();
}

void EditorWindow::load()
{
    if (together_.size() > 1) {
        loadTogether();
        return;
    }
    for (QWidget* box : formBoxes(this))
        showMixed(box, false);
    showLists();
    restore();
    edited_.clear();
}

void EditorWindow::loadTogether()
{
    const QList<QWidget*> boxes = formBoxes(this);
    for (QWidget* box : boxes)
        showMixed(box, false);
    QStringList shown;
    QList<bool> differ(boxes.size(), false);
    showLists();
    std::vector<QSignalBlocker> quiet(boxes.begin(), boxes.end());
    // The first object last: its texts stay in the boxes.
    for (qsizetype i = together_.size() - 1; i >= 0; --i) {
        objectIndex_ = together_[i];
        restore();
        for (qsizetype b = 0; b < boxes.size(); ++b) {
            if (shown.size() < boxes.size())
                shown << boxValue(boxes[b]);
            else
                differ[b] = differ[b] || shown[b] != boxValue(boxes[b]);
        }
    }
    quiet.clear();
    for (qsizetype b = 0; b < boxes.size(); ++b)
        showMixed(boxes[b], differ[b]);
    markProblems();
    edited_.clear();
}

void EditorWindow::release()
{
    hide();
    objectIndex_ = 0;
    together_.clear();
    togetherNames_.clear();
    setWindowTitle(caption_);
}

const ObjectRecord& EditorWindow::object() const
{
    return document_.objects()[objectIndex_];
}

QString EditorWindow::section() const
{
    return object().name;
}

float EditorWindow::gameX() const
{
    return document_.state().gameX(objectIndex_);
}

float EditorWindow::gameZ() const
{
    return document_.state().gameZ(objectIndex_);
}

bool EditorWindow::confirm(const StoreBatch& batch, const CarriedValues& carried, Afterwards afterwards)
{
    // A deleted object is in no script: what was confirmed for it would be lost unseen.
    if (object().deleted) {
        refuse(tr("„%1“ ist gelöscht; seine Eigenschaften lassen sich nicht ändern. "
                  "„Rückgängig“ oder „Verschieben“ im kleinen Fenster bringt es zurück auf die Karte.")
                   .arg(section()));
        return false;
    }
    if (const QString refusal = boxTextsRefusal(this); !refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    if (!reporter_.tell(document_.confirm(section(), batch, carried)))
        return false;
    if (inPane_)
        return true;
    hide();
    if (afterwards == Afterwards::HideAndShowMainWindow)
        Q_EMIT mainWindowWanted();
    return true;
}

void EditorWindow::refuse(const QString& why)
{
    reporter_.error(why);
}

std::vector<std::vector<StatementProblem>> EditorWindow::statementProblems(const StoreBatch& batch,
                                                                         const std::vector<QStringView>& keys,
                                                                         const std::optional<BoxProblem>& goneCentre)
{
    std::vector<QString> texts;
    for (QStringView key : keys)
        texts.push_back(batch.value(key));
    const std::vector<QStringView> statements(texts.begin(), texts.end());
    const StatementPlace place{
        [&](std::size_t statement) { return scriptLineName(lineOf(keys[statement]), objectIndex_, false, {}); },
        [&](qint64 town) { return scriptMakesTown(document_.objects(), names(), document_.entries(), town); },
        goneCentre ? goneCentre->text : QString()};
    return ::statementProblems(statements, place);
}

int EditorWindow::lineOf(QStringView key)
{
    // Counting the lines of a large map would hold the user interface a frame or more:
    // there the check that follows the map knows every statement's line as of its last
    // finish, and after a change the frames show that line until the next check finishes.
    const std::optional<TypeKey> type = object().type;
    const StatementLines* checked = document_.checkedLines();
    if (checked && type && document_.objects().count() > kCountedAtOnce)
        return checked->line(objectIndex_, *type, key);
    if (statementLinesOf_ != objectIndex_) {
        statementLines_.clear();
        statementLinesOf_ = objectIndex_;
    }
    const QString shown = key.toString();
    auto line = statementLines_.constFind(shown);
    // Counting the lines before it reads the whole map: once while the map stays as it is.
    if (line == statementLines_.cend())
        line = statementLines_.insert(shown, statementLine(document_.entries(), document_.state(), objectIndex_, key));
    return *line;
}

const NameIndex& EditorWindow::names()
{
    if (!names_)
        names_.emplace(document_.objects());
    return *names_;
}

void EditorWindow::markBuilding(QComboBox* centre, QStringView key, const QList<QWidget*>& amounts,
                                const std::function<QWidget*(int)>& boxOf)
{
    if (objectIndex() == 0)
        return;
    const auto centreProblemOf = centreProblem(document_.objects(), names(), centre->currentText(), false);
    const Composed composed = compose();
    BoxMarks marks;
    // Without a statement, what its town would be is all there is to say.
    marks.add(centre, composed.refusal.isEmpty() ? std::nullopt : centreProblemOf);
    for (QWidget* amount : amounts)
        marks.add(amount, std::nullopt);
    marks.add(statementProblems(composed.batch, {key}, centreProblemOf).front(),
              [&](int argument) -> QWidget* { return argument == 0 || argument == 2 ? centre : boxOf(argument); });
    marks.show();
}

void EditorWindow::BoxMarks::add(QWidget* box, const std::optional<BoxProblem>& problem)
{
    if (!boxes_.contains(box))
        boxes_.append(box);
    if (problem)
        problems_[box].push_back(*problem);
}

void EditorWindow::BoxMarks::add(const std::vector<StatementProblem>& problems,
                                 const std::function<QWidget*(int)>& boxOf)
{
    for (const StatementProblem& problem : problems) {
        if (QWidget* box = boxOf(problem.argument))
            add(box, problem.problem);
    }
}

void EditorWindow::BoxMarks::show() const
{
    for (QWidget* box : boxes_)
        markBox(box, firstListed(problems_.value(box)));
}

QPushButton* EditorWindow::confirmButton(const QString& name, const QString& caption, Afterwards afterwards)
{
    confirmButton_ = makeButton(this, name, caption);
    afterwards_ = afterwards;
    connect(confirmButton_, &QPushButton::clicked, this, &EditorWindow::ok);
    return confirmButton_;
}

void EditorWindow::ok()
{
    if (together_.size() > 1) {
        confirmTogether();
        return;
    }
    const Composed composed = compose();
    if (!composed.refusal.isEmpty())
        refuse(composed.refusal);
    else
        confirm(composed.batch, composed.carried, afterwards_);
}

void EditorWindow::confirmTogether()
{
    if (const QString refusal = boxTextsRefusal(this); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    QList<std::pair<QWidget*, QString>> changed;
    for (QWidget* box : formBoxes(this)) {
        if (edited_.contains(box))
            changed.append({box, boxValue(box)});
    }
    // Each object gets its own texts with the changed boxes put over them, as if its
    // window had been confirmed so.
    StoreBatch batch;
    CarriedValues carried;
    QStringList names;
    QString refusal;
    const QList<QWidget*> boxes = formBoxes(this);
    std::vector<QSignalBlocker> quiet(boxes.begin(), boxes.end());
    for (const int index : std::as_const(together_)) {
        objectIndex_ = index;
        restore();
        for (const auto& [box, value] : changed)
            setBoxValue(box, value);
        const Composed composed = compose();
        if (!composed.refusal.isEmpty()) {
            refusal = QStringLiteral("%1: %2").arg(section(), composed.refusal);
            break;
        }
        for (const StoreBatch::Entry& entry : composed.batch.entries())
            batch.set(entry.section, entry.key, entry.value);
        carried.insert(composed.carried);
        names << section();
    }
    quiet.clear();
    // The boxes as the user left them.
    loadTogether();
    for (const auto& [box, value] : changed) {
        showMixed(box, false);
        setBoxValue(box, value);
        edited_.insert(box);
    }
    if (!refusal.isEmpty())
        refuse(refusal);
    else
        reporter_.tell(document_.confirmTogether(names, batch, carried));
}

void EditorWindow::placeInPane()
{
    inPane_ = true;
    // What the user changes is what an edit of several objects applies to all of them.
    for (QWidget* box : formBoxes(this)) {
        if (auto* text = qobject_cast<QLineEdit*>(box)) {
            connect(text, &QLineEdit::textEdited, this, [this, text] {
                showMixed(text, false);
                edited_.insert(text);
            });
            if (auto* list = qobject_cast<QComboBox*>(text->parentWidget()))
                connect(list, &QComboBox::activated, this, [this, text] {
                    showMixed(text, false);
                    edited_.insert(text);
                });
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(box)) {
            connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider] { edited_.insert(slider); });
        }
    }
    setWindowFlags(Qt::Widget);
    setWindowTitle(QString());
    confirmButton_->setText(tr("&Übernehmen"));
    confirmButton_->setObjectName(QStringLiteral("Uebernehmen"));
    // Enter in the pane confirms the form, as in the window.
    confirmButton_->setDefault(true);
}

bool EditorWindow::event(QEvent* event)
{
    // Enter in the pane belongs to its form, not to the main window's "Erstellen".
    if (inPane_ && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void EditorWindow::reject()
{
    if (inPane_)
        load();
    else
        QDialog::reject();
}
