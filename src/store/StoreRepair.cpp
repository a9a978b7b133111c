#include "store/StoreRepair.h"

#include "store/CaseFold.h"
#include "store/SqliteHandle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <map>
#include <sqlite3.h>
#include <tuple>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StoreRepair)
};

// With `withoutLog` the file is read as it is on disk, without its write-ahead log.
SqliteDb openReadOnly(const QString& path, bool withoutLog = false)
{
    sqlite3* raw = nullptr;
    const QByteArray name = withoutLog
        ? QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8() + "?immutable=1"
        : path.toUtf8();
    sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb db(raw);
    if (raw)
        sqlite3_busy_timeout(raw, 5000);
    return db;
}

// Calls `take` for every row of `table` that can still be read, in the order of the
// folded names: forwards to the first broken page, then backwards from the end to it,
// so a broken page loses only its own rows. The first of `columns` must be `fold`.
// Returns whether every row was read.
template <typename Take>
bool readAround(sqlite3* db, std::initializer_list<const char*> columnChoices, const char* table, Take take)
{
    for (const char* columns : columnChoices) {
        const QByteArray select = QByteArray("SELECT ") + columns + " FROM " + table;
        SqliteStatement forward(db, select + " ORDER BY fold");
        if (!forward.isValid())
            continue;
        QString last;
        bool any = false;
        int rc;
        while ((rc = forward.step()) == SQLITE_ROW) {
            last = forward.textAt(0);
            any = true;
            take(forward);
        }
        if (rc == SQLITE_DONE)
            return true;
        SqliteStatement backward(db, select + (any ? " WHERE fold > ?" : "") + " ORDER BY fold DESC");
        if (any)
            backward.bind(1, last);
        while (backward.step() == SQLITE_ROW)
            take(backward);
        return false;
    }
    return false;
}

struct Found {
    QHash<QString, QString> names;                                   // by folded section name
    std::map<QString, std::tuple<qint64, QString, QString>> entries; // by entry key: born, key, value
};

// Adds to `found` what it lacks of the file; returns whether the file was read whole.
bool readFile(sqlite3* db, Found& found)
{
    const bool sections = readAround(db, {"fold, name"}, "sections", [&](const SqliteStatement& row) {
        if (!found.names.contains(row.textAt(0)))
            found.names.insert(row.textAt(0), row.textAt(1));
    });
    const bool entries =
        readAround(db, {"fold, key, value, born", "fold, key, value, 0"}, "entries", [&](const SqliteStatement& row) {
            found.entries.try_emplace(row.textAt(0), row.int64At(3), row.textAt(1), row.textAt(2));
        });
    return sections && entries;
}

qint64 count(sqlite3* db, const char* sql)
{
    SqliteStatement statement(db, sql);
    return statement.step() == SQLITE_ROW ? statement.int64At(0) : -1;
}

} // namespace

QString quickCheck(const QString& path, bool indexesToo)
{
    const SqliteDb db = openReadOnly(path);
    SqliteStatement check(db.get(), indexesToo ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
    if (!check.isValid())
        return sqliteMessage(db.get());
    const int rc = check.step();
    if (rc != SQLITE_ROW)
        return sqliteMessage(db.get());
    QString finding = check.textAt(0);
    if (finding == QLatin1String("ok"))
        return {};
    finding.remove(QStringLiteral("*** in database main ***"));
    return Texts::tr("die Prüfung meldet „%1“").arg(finding.trimmed().replace(QLatin1Char('\n'), QStringLiteral("; ")));
}

Salvage salvage(const QString& path)
{
    Salvage result;
    Found found;
    bool whole = false;
    qint64 held = -1;
    {
        const SqliteDb db = openReadOnly(path);
        if (!db)
            return result;
        whole = readFile(db.get(), found);
        // The index has a row for every entry, also for those on a broken page of the table.
        held = std::max(count(db.get(), "SELECT COUNT(*) FROM entries INDEXED BY entries_by_revision"),
                        count(db.get(), "SELECT COUNT(*) FROM entries NOT INDEXED"));
    }
    // A log left beside a file restored from a backup does not belong to it: then the
    // file alone is read as well.
    if (!whole && QFileInfo::exists(path + QStringLiteral("-wal"))) {
        if (const SqliteDb alone = openReadOnly(path, true))
            readFile(alone.get(), found);
    }

    // By folded section name; within a section by birth, then name.
    std::map<QString, std::vector<std::tuple<qint64, QString, QString, QString>>> sections;
    for (auto& [fold, entry] : found.entries) {
        const qsizetype split = fold.indexOf(kEntryKeySeparator);
        if (split < 0)
            continue;
        auto& [born, key, value] = entry;
        sections[fold.left(split)].emplace_back(born, fold, std::move(key), std::move(value));
    }
    qint64 saved = 0;
    for (auto& [fold, entries] : sections) {
        std::sort(entries.begin(), entries.end());
        const QString name = found.names.value(fold, fold);
        for (auto& [born, entryFold, key, value] : entries)
            result.entries.push_back({name, std::move(key), std::move(value)});
        saved += qint64(entries.size());
    }
    result.held = held < 0 ? -1 : std::max(held, saved);
    return result;
}
