/*
 * Holds the composed script as one byte buffer, with line views into it and each line's object
 * index, and serves them as list rows decoded from Windows-1252. update() composes the whole
 * script again and keeps the rows that match at the start and at the end. It tells the view only
 * about the rows in between. markObject() signals the rows of both the old and the new marked
 * record.
 */
#include "export/ScriptPreview.h"

#include "document/MapDocument.h"

#include <algorithm>

namespace {

// Cuts the buffer at each "\r\n", which ends every composed line. The views point into `bytes`, so
// it must outlive them. The reserve assumes about 40 bytes a line and only saves regrowth.
std::vector<QByteArrayView> splitLines(const QByteArray& bytes)
{
    std::vector<QByteArrayView> lines;
    lines.reserve(std::size_t(bytes.size() / 40));
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", from);
        lines.push_back(QByteArrayView(bytes).sliced(from, end - from));
        from = end + 2;
    }
    return lines;
}

} // namespace

ScriptPreview::ScriptPreview(const MapDocument& document, QObject* parent)
    : QAbstractListModel(parent), document_(document)
{
}

void ScriptPreview::update()
{
    ComposedScript script = composeScript(document_.entries(), document_.state(), document_.keptLines());
    std::vector<QByteArrayView> lines = splitLines(script.bytes);
    // The lines that are the same at the start and at the end stay as they are shown.
    const std::size_t common = std::min(lines.size(), lines_.size());
    std::size_t first = 0;
    // A row matches only when both its text and its object agree, because the object drives the
    // marking.
    while (first < common && lines[first] == lines_[first] && script.lineObjects[first] == objects_[first])
        ++first;
    std::size_t last = 0;
    // last stops short of the prefix so that no row counts twice. With 10 old and 11 new lines, 3
    // equal at the start and 6 at the end give oldCount 1 and newCount 2.
    while (last < common - first && lines[lines.size() - 1 - last] == lines_[lines_.size() - 1 - last]
           && script.lineObjects[lines.size() - 1 - last] == objects_[lines_.size() - 1 - last])
        ++last;
    const int oldCount = int(lines_.size() - first - last);
    const int newCount = int(lines.size() - first - last);
    const int changed = std::min(oldCount, newCount);

    // Rows that stay the same point into the new bytes from here on.
    bytes_ = std::move(script.bytes);
    lines_ = std::move(lines);
    objects_ = std::move(script.lineObjects);
    if (oldCount > newCount) {
        beginRemoveRows({}, int(first) + newCount, int(first) + oldCount - 1);
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, int(first) + oldCount, int(first) + newCount - 1);
        endInsertRows();
    }
    // Rows present in both versions are reported as changed; in the example, row 4 is inserted and
    // row 3 gets dataChanged.
    if (changed > 0)
        Q_EMIT dataChanged(index(int(first)), index(int(first) + changed - 1));
}

void ScriptPreview::markObject(int index)
{
    if (index == marked_)
        return;
    // The rows of the record losing the mark and of the one gaining it both have to be repainted.
    const int before = std::exchange(marked_, index);
    marksChanged(before);
    marksChanged(index);
}

void ScriptPreview::marksChanged(int index)
{
    // Record 0 stands for the map's own lines and for no mark, so its rows are never signalled.
    if (index == 0)
        return;
    for (std::size_t row = 0; row < objects_.size(); ++row) {
        if (objects_[row] == index)
            Q_EMIT dataChanged(this->index(int(row)), this->index(int(row)), {kMarkedRole});
    }
}

int ScriptPreview::firstRowOf(int index) const
{
    const auto found = std::find(objects_.begin(), objects_.end(), index);
    // 0 means no record here, so it gives -1 even though the map's own lines carry 0.
    return index == 0 || found == objects_.end() ? -1 : int(found - objects_.begin());
}

QString ScriptPreview::text() const
{
    QString all;
    for (int row = 0; row < rowCount(); ++row)
        all += line(row) + QLatin1Char('\n');
    return all;
}

int ScriptPreview::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QString ScriptPreview::line(int row) const
{
    // Each row is decoded on request; decoder_ is mutable because decode() runs inside const
    // methods.
    return decoder_.decode(lines_[std::size_t(row)]);
}

QVariant ScriptPreview::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return line(index.row());
    case kObjectRole:
        return objects_[std::size_t(index.row())];
    case kMarkedRole:
        return marked_ != 0 && objects_[std::size_t(index.row())] == marked_;
    default:
        return {};
    }
}
