/*
 * Reads a chosen file whole; the first check that fails (a folder, opening, the caller's size
 * rule, reading) gives a German reason and no bytes.
 */
#include "document/FileReading.h"

#include <QFile>
#include <QFileInfo>

FileContent readWholeFile(const QString& path, const std::function<QString(qint64 size)>& sizeProblem)
{
    if (QFileInfo(path).isDir())
        return {std::nullopt, QStringLiteral("Das ist ein Ordner, keine Datei.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return {std::nullopt, QStringLiteral("Die Datei gibt es nicht (mehr).")};
        return {std::nullopt, QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
    }
    // Asked before readAll(), so a size the caller refuses is never read into memory.
    if (const QString problem = sizeProblem(file.size()); !problem.isEmpty())
        return {std::nullopt, problem};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString())};
    return {std::move(bytes), {}};
}
