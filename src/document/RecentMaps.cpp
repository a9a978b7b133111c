/*
 * Holds the recent-maps list in memory and mirrors it to the settings store under the keys "1" to
 * "8". The constructor reads those keys once, skipping blanks and repeats; add, remove and
 * dropMissing change the list and then rewrite every key through keep.
 */
#include "document/RecentMaps.h"

#include "store/SettingsStore.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("zuletzt geöffnet");

QString key(int i)
{
    return QString::number(i + 1);
}
} // namespace

RecentMaps::RecentMaps(SettingsStore& store) : store_(store)
{
    for (int i = 0; i < kCount; ++i) {
        const QString path = store_.read(kSection, key(i));
        if (!path.isEmpty() && !paths_.contains(path))
            paths_ << path;
    }
}

void RecentMaps::add(const QString& path)
{
    // Made absolute so that one file reached by different relative paths is one entry; removing it
    // first moves an entry already listed to the front instead of listing it twice.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    while (paths_.size() > kCount)
        paths_.removeLast();
    keep();
}

void RecentMaps::remove(const QString& path)
{
    if (paths_.removeAll(path) > 0)
        keep();
}

QStringList RecentMaps::dropMissing()
{
    QStringList missing;
    for (const QString& path : std::as_const(paths_)) {
        if (!QFileInfo::exists(path))
            missing << path;
    }
    for (const QString& path : missing)
        paths_.removeAll(path);
    if (!missing.isEmpty())
        keep();
    return missing;
}

void RecentMaps::keep()
{
    StoreBatch batch(kSection);
    // paths_.value(i) gives an empty string past the end of a shorter list, so the keys of dropped
    // slots are cleared rather than left with old paths.
    for (int i = 0; i < kCount; ++i)
        batch.set(key(i), paths_.value(i));
    // The list is a convenience: when the store refuses it, it lives on for this run.
    (void)store_.commit(batch);
}
