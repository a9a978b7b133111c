#pragma once

#include "script/MapProblem.h"

#include <QSharedDataPointer>
#include <QString>
#include <iterator>
#include <vector>

// What reading a script found, for the map check. A script may hold a million lines the
// import keeps, most of them with a note: a note holds only what varies from one to the
// next, and its sentence is made when it is read. Copies share their notes.
class ImportNotes {
public:
    using Severity = MapProblem::Severity;

    ImportNotes();
    ImportNotes(const ImportNotes&);
    ImportNotes& operator=(const ImportNotes&);
    ~ImportNotes();

    // A note whose sentence is made already; `object` is the name of the object at record
    // `index`, empty for none.
    void add(Severity severity, const QString& text, const QString& object, int index, int line);
    // Line `line` is kept as it is because the game cannot read it, for `problem`.
    void addUnreadable(int line, const QString& problem);
    // Line `line`, a statement named `name`, is kept as it is, for `why`.
    void addKept(int line, const QString& name, const QString& why);
    // In the order of their lines; notes of the same line keep theirs.
    void sortByLine();

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    MapProblem operator[](std::size_t at) const;
    operator std::vector<MapProblem>() const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = MapProblem;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = MapProblem;

        const_iterator(const ImportNotes* notes, std::size_t at) : notes_(notes), at_(at) {}
        MapProblem operator*() const { return (*notes_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const ImportNotes* notes_;
        std::size_t at_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Data;
    QSharedDataPointer<Data> data_;
};
