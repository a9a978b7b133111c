#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

// Lines of an imported script that the program does not make itself, in their order. A
// script may hold a million of them: they lie in one buffer, a line of characters up to
// U+00FF with one byte a character, any other line with two. Copies share their lines.
class KeptLines {
public:
    KeptLines() = default;
    KeptLines(std::initializer_list<QString> lines);

    void append(QStringView line);
    KeptLines& operator<<(QStringView line)
    {
        append(line);
        return *this;
    }
    // For lines about to come: `characters` of them all together, `count` lines.
    void reserve(qsizetype characters, qsizetype count);
    // Lets go of room reserved and not taken.
    void squeeze();

    qsizetype size() const { return spans_.size(); }
    bool isEmpty() const { return spans_.isEmpty(); }
    QString operator[](qsizetype at) const;
    QStringList toStringList() const;

    // The lines put in the order `order` gives, by their places now; their texts stay.
    void reorder(const std::vector<qsizetype>& order);

    bool operator==(const KeptLines& other) const;
    bool operator==(const QStringList& other) const;

private:
    // Where a line's bytes begin in the buffer, its characters, and whether they take two
    // bytes each.
    struct Span {
        quint32 start;
        quint32 size : 31;
        quint32 wide : 1;
    };
    QByteArray text_;
    QList<Span> spans_;
};
