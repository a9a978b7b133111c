#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder per test, also used as the per-user configuration folder.
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
