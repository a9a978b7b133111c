#pragma once

#include "store/StoreBatch.h"

#include <QStringList>

// The batch as "section|key=value" lines, in the order of the writes.
inline QStringList writes(const StoreBatch& batch)
{
    QStringList lines;
    for (const StoreBatch::Entry& entry : batch.entries())
        lines << entry.section + QLatin1Char('|') + entry.key + QLatin1Char('=') + entry.value;
    return lines;
}
