#pragma once

#include "store/StoreBatch.h"

#include <QByteArray>
#include <QString>

// Puts `bytes` into the file at `path` all at once: they go to a temporary file beside
// it, which takes the file's place only when complete and flushed to disk. On failure an
// earlier file stays as it was, no temporary file remains, and the result says in a
// German sentence what failed.
WriteResult replaceFile(const QString& path, const QByteArray& bytes);
