#include "document/ImportNotes.h"

#include <QCoreApplication>
#include <QSharedData>
#include <algorithm>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportNotes)
};

QString keptAfter()
{
    return Texts::tr("Sie bleibt unverändert und steht im Skript nach den Anweisungen von Tolmarix.");
}

enum class Kind : quint8 { Sentence, Unreadable, Kept };

struct Note {
    // The sentence; for a kept line its statement's name, or why the game cannot read it.
    QString text;
    // The object's name; for a line kept for a reason, that reason.
    QString detail;
    int index = 0;
    int line = 0;
    MapProblem::Severity severity;
    Kind kind;
};

} // namespace

struct ImportNotes::Data : QSharedData {
    std::vector<Note> notes;
};

ImportNotes::ImportNotes() : data_(new Data) {}
ImportNotes::ImportNotes(const ImportNotes&) = default;
ImportNotes& ImportNotes::operator=(const ImportNotes&) = default;
ImportNotes::~ImportNotes() = default;

void ImportNotes::add(Severity severity, const QString& text, const QString& object, int index, int line)
{
    data_->notes.push_back({text, object, index, line, severity, Kind::Sentence});
}

void ImportNotes::addUnreadable(int line, const QString& problem)
{
    data_->notes.push_back({problem, {}, 0, line, Severity::Error, Kind::Unreadable});
}

void ImportNotes::addKept(int line, const QString& name, const QString& why)
{
    data_->notes.push_back({name, why, 0, line, Severity::Warning, Kind::Kept});
}

void ImportNotes::sortByLine()
{
    std::vector<Note>& notes = data_->notes;
    const auto byLine = [](const Note& a, const Note& b) { return a.line < b.line; };
    // Noted in the order of the lines but for a short run at the end: sorting would take a
    // copy of half of them, merging only one of the run.
    const auto tail = std::is_sorted_until(notes.begin(), notes.end(), byLine);
    if (std::is_sorted(tail, notes.end(), byLine))
        std::inplace_merge(notes.begin(), tail, notes.end(), byLine);
    else
        std::stable_sort(notes.begin(), notes.end(), byLine);
}

std::size_t ImportNotes::size() const
{
    return data_->notes.size();
}

MapProblem ImportNotes::operator[](std::size_t at) const
{
    const Note& note = data_->notes[at];
    switch (note.kind) {
    case Kind::Sentence:
        break;
    case Kind::Unreadable:
        return {note.severity,
                Texts::tr("Zeile %1 lässt sich nicht lesen: %2. %3").arg(note.line).arg(note.text, keptAfter()), {}, 0,
                note.line};
    case Kind::Kept:
        return {note.severity,
                Texts::tr("Zeile %1 („%2“): %3 %4").arg(note.line).arg(note.text, note.detail, keptAfter()), {}, 0,
                note.line};
    }
    return {note.severity, note.text, note.detail, note.index, note.line};
}

ImportNotes::operator std::vector<MapProblem>() const
{
    std::vector<MapProblem> all;
    all.reserve(size());
    for (const MapProblem& note : *this)
        all.push_back(note);
    return all;
}
