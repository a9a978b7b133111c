#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>
#include <optional>
#include <vector>

// Where a stored text in the script came from, so a text that cannot be written can be
// traced back to the object and key that hold it.
struct TextOrigin {
    QStringView section;
    QStringView key;
};

// The lines of the script in Windows-1252 (no byte-order mark), each ended by CR LF.
// Stored texts are checked as they come: one that holds a line break (it would split a
// statement) or a character that Windows-1252 cannot hold is a problem. The first
// problem is kept and every later line is ignored; or, for the map check, every problem
// is collected and only the line that has it is left out.
class ScriptLines {
public:
    struct Problem {
        QString section;
        QString key;
        QString what; // "einen Zeilenumbruch; …"
    };

    explicit ScriptLines(bool collectProblems = false);

    // The record whose lines follow; 0 for the map's own lines.
    void setObject(int index) { object_ = index; }

    // A line of the program's own text, plain ASCII.
    void add(QStringView fixed);
    // A line made of a stored text between two fixed pieces.
    void add(QStringView before, QStringView stored, QStringView after, TextOrigin origin);
    // A line that is one stored text, written even when empty.
    void add(QStringView stored, TextOrigin origin) { add({}, stored, {}, origin); }
    // A line that is one stored text, left out when empty.
    void addUnlessEmpty(QStringView stored, TextOrigin origin);

    // Empty while every line could be taken; otherwise a German sentence about the first problem.
    const QString& problem() const { return problem_; }
    // Every problem, when they are collected.
    const std::vector<Problem>& problems() const { return problems_; }
    // For each line taken, the record it belongs to (0 for the map's own lines).
    const std::vector<int>& lineObjects() const { return lineObjects_; }
    // The bytes of the lines taken so far, shared rather than copied.
    QByteArray bytes()
    {
        bytes_.resize(size_);
        return bytes_;
    }

private:
    // Room for `size` more bytes at the end, not yet written.
    char* extend(qsizetype size)
    {
        if (size_ + size > bytes_.size())
            grow(size_ + size);
        char* out = bytes_.data() + size_;
        size_ += size;
        return out;
    }
    void grow(qsizetype atLeast);
    // Appends a stored text that is not plain ASCII or, when it cannot stand in the
    // script, sets the problem.
    bool appendEncoded(QStringView stored, TextOrigin origin);
    std::optional<char32_t> firstUnrepresentable(QStringView text);
    void report(TextOrigin origin, const QString& what);

    // Grows without zeroing what is written next, and is handed over without a copy; only
    // its first size_ bytes are written.
    QByteArray bytes_;
    qsizetype size_ = 0;
    std::vector<int> lineObjects_;
    int object_ = 0;

    bool collectProblems_;
    QString problem_;
    std::vector<Problem> problems_;
    std::optional<QStringEncoder> encoder_; // always holds one
};
