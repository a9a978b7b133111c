#include "export/FileReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

WriteResult replaceFile(const QString& path, const QByteArray& bytes)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists())
        return WriteResult::failed(QStringLiteral("Den Ordner „%1“ gibt es nicht.")
                                       .arg(QDir::toNativeSeparators(folder.path())));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht anlegen (%1).").arg(file.errorString()));
    // A failed write is remembered by the file: commit() then drops the temporary file.
    file.write(bytes);
    if (!file.commit())
        return WriteResult::failed(QStringLiteral("Sie ließ sich nicht schreiben (%1).").arg(file.errorString()));
    return WriteResult::done();
}
