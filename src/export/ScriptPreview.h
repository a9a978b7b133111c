#pragma once

#include "export/ScriptWriter.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QStringDecoder>
#include <vector>

class MapDocument;

// The lines of the script "Erstellen" would write now, decoded, one row each, for the
// script preview. It follows the map: a change composes the script again, and only the
// lines that differ from the ones shown are replaced, so the view keeps its place and a
// change of one object costs little more than composing. Each line knows the object it
// belongs to; the lines of one object can be marked.
class ScriptPreview : public QAbstractListModel {
    Q_OBJECT

public:
    // The record a row belongs to (0 for the map's own lines), and whether it is marked.
    static constexpr int kObjectRole = Qt::UserRole;
    static constexpr int kMarkedRole = Qt::UserRole + 1;

    explicit ScriptPreview(const MapDocument& document, QObject* parent = nullptr);

    // Composes the script again and takes in what changed.
    void update();
    // Marks the lines of the record at `index` (0: none).
    void markObject(int index);
    // The first row of the record at `index`; -1 for none.
    int firstRowOf(int index) const;
    // The whole text as shown, lines ended by "\n".
    QString text() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString line(int row) const;
    void marksChanged(int index);

    const MapDocument& document_;
    QByteArray bytes_;
    std::vector<QByteArrayView> lines_; // into bytes_, without their line ends
    std::vector<int> objects_;
    int marked_ = 0;
    mutable QStringDecoder decoder_{"windows-1252"};
};
