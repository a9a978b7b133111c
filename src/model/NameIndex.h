#pragma once

#include "model/ObjectTable.h"

#include <QHash>
#include <QString>
#include <QStringView>

// The last record of each name in the table, so that a reference by name is
// found without walking the table once per object.
class NameIndex {
public:
    explicit NameIndex(const ObjectTable& table);

    // The position of the last record named exactly `name`; 0 when there is none.
    int lastNamed(const QString& name) const { return last_.value(name); }

private:
    QHash<QString, int> last_;
};
