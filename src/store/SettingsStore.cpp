#include "store/SettingsStore.h"

#include "store/CaseFold.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS sections(
    fold TEXT PRIMARY KEY,
    name TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS entries(
    fold TEXT PRIMARY KEY,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    revision INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS entries_by_revision ON entries(revision);
)sql";

// Waiting this long for the other copy of the program to finish its write.
constexpr int kBusyTimeoutMs = 5000;

bool isBusy(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString writeFailure(const QString& path, const QString& why)
{
    return QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2. "
                          "Von dieser Bestätigung wurde nichts gespeichert.")
        .arg(QDir::toNativeSeparators(path), why);
}

// Moves the store file and its companions aside; returns the new name of the file.
QString moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".defekt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".defekt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside))
        return {};
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    return aside;
}

} // namespace

SettingsStore::~SettingsStore()
{
    QObject::disconnect(eventLoop_);
}

void SettingsStore::followEventLoop()
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        eventLoop_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                                      [this] { expectOutsideChanges(); });
}

SettingsStore::Opened SettingsStore::open(const QString& path)
{
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->path_ = path;
    const QString problem = store->openFile();
    if (problem.isEmpty())
        return {std::move(store), {}};

    const QString shown = QDir::toNativeSeparators(path);
    QString notice;
    if (problem == QLatin1String("busy")) {
        notice = QStringLiteral("Die Einstellungsdatei „%1“ ist von einem anderen Programm gesperrt.").arg(shown);
    } else if (QFileInfo::exists(path)) {
        const QString aside = moveAside(path);
        store.reset(new SettingsStore);
        store->path_ = path;
        if (!aside.isEmpty() && store->openFile().isEmpty()) {
            notice = QStringLiteral("Die Einstellungsdatei „%1“ war beschädigt oder ließ sich nicht öffnen (%2). "
                                    "Sie wurde unverändert nach „%3“ verschoben; der Editor beginnt mit einer "
                                    "neuen, leeren Einstellungsdatei.")
                         .arg(shown, problem, QDir::toNativeSeparators(aside));
            return {std::move(store), notice};
        }
        notice = QStringLiteral("Die Einstellungsdatei „%1“ ließ sich nicht öffnen (%2) und auch nicht beiseite "
                                "legen.").arg(shown, problem);
    } else {
        notice = QStringLiteral("Die Einstellungsdatei „%1“ ließ sich nicht anlegen (%2).").arg(shown, problem);
    }
    notice += QStringLiteral(" Alle Eingaben gelten nur bis zum Ende dieses Programmlaufs.");

    store.reset(new SettingsStore);
    store->path_ = QStringLiteral(":memory:");
    store->openFile();
    return {std::move(store), notice};
}

// Empty on success; "busy" when another program holds the file; otherwise what went wrong.
QString SettingsStore::openFile()
{
    if (path_ != QLatin1String(":memory:"))
        QDir().mkpath(QFileInfo(path_).absolutePath());

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK)
        return raw ? sqliteMessage(raw) : QStringLiteral("kein Speicher");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // WAL lets the other copy read while this one writes; a file that cannot switch keeps its journal.
    sqliteExec(raw, "PRAGMA journal_mode=WAL");
    rc = sqliteExec(raw, "PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK)
        rc = sqliteExec(raw, kSchema);
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_READONLY) {
        const QString problem = prepare();
        if (!problem.isEmpty())
            return problem;
        QString error;
        if (loadChanges(&error))
            return {};
        return error;
    }
    return isBusy(rc) ? QStringLiteral("busy") : sqliteMessage(raw);
}

QString SettingsStore::prepare()
{
    sqlite3* db = db_.get();
    dataVersion_ = SqliteStatement(db, "PRAGMA data_version");
    // The first load reads the table in its own order; later ones follow the index.
    countAll_ = SqliteStatement(db, "SELECT COUNT(*) FROM entries");
    loadAll_ = SqliteStatement(db, "SELECT fold, value, revision FROM entries NOT INDEXED");
    changesSince_ = SqliteStatement(db, "SELECT fold, value, revision FROM entries WHERE revision > ?");
    maxRevision_ = SqliteStatement(db, "SELECT COALESCE(MAX(revision), 0) FROM entries");
    putSection_ = SqliteStatement(db, "INSERT OR IGNORE INTO sections(fold, name) VALUES(?, ?)");
    putEntry_ = SqliteStatement(db, "INSERT INTO entries(fold, key, value, revision) VALUES(?, ?, ?, ?) "
                                    "ON CONFLICT(fold) DO UPDATE SET value = excluded.value, "
                                    "revision = excluded.revision");
    for (const SqliteStatement* s :
         {&dataVersion_, &countAll_, &loadAll_, &changesSince_, &maxRevision_, &putSection_, &putEntry_}) {
        if (!s->isValid())
            return isBusy(s->prepareError()) ? QStringLiteral("busy") : sqliteMessage(db);
    }
    return {};
}

// Reads every entry written since the last one this store has seen.
bool SettingsStore::loadChanges(QString* error)
{
    if (dataVersion_.step() == SQLITE_ROW)
        seenDataVersion_ = dataVersion_.int64At(0);
    dataVersion_.reset();

    SqliteStatement& query = revision_ == 0 ? loadAll_ : changesSince_;
    if (revision_ != 0) {
        query.bind(1, revision_);
    } else if (countAll_.step() == SQLITE_ROW) {
        entries_.reserveSections(std::size_t(countAll_.int64At(0)));
        countAll_.reset();
    }
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        const QString fold = query.textAt(0);
        const qsizetype split = fold.indexOf(kEntryKeySeparator);
        entries_.set(QStringView(fold).left(split), QStringView(fold).mid(split + 1), query.textAt(1));
        revision_ = std::max(revision_, query.int64At(2));
    }
    query.reset();
    if (rc == SQLITE_DONE)
        return true;
    if (error)
        *error = isBusy(rc) ? QStringLiteral("busy") : sqliteMessage(db_.get());
    return false;
}

void SettingsStore::catchUp() const
{
    auto* self = const_cast<SettingsStore*>(this);
    self->mayBeBehind_ = false;
    const qint64 before = seenDataVersion_;
    if (self->dataVersion_.step() == SQLITE_ROW && self->dataVersion_.int64At(0) != before) {
        self->dataVersion_.reset();
        self->loadChanges(nullptr);
    }
    self->dataVersion_.reset();
}

QString SettingsStore::read(QStringView section, QStringView key) const
{
    if (mayBeBehind_)
        catchUp();
    const QString* value = entries_.find(FoldedName(section).view(), FoldedName(key).view());
    return value ? *value : QString();
}

SettingsStore::SectionReader SettingsStore::section(QStringView name) const
{
    if (mayBeBehind_)
        catchUp();
    return SectionReader(entries_.section(FoldedName(name).view()));
}

QString SettingsStore::SectionReader::read(QStringView key) const
{
    const QString* value = entries_ ? EntryCache::find(*entries_, FoldedName(key).view()) : nullptr;
    return value ? *value : QString();
}

WriteResult SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    StoreBatch batch;
    batch.set(section, key, value);
    return commit(batch);
}

WriteResult SettingsStore::commit(const StoreBatch& batch)
{
    if (batch.isEmpty())
        return WriteResult::done();
    sqlite3* db = db_.get();
    auto fail = [&](QString why) {
        if (!sqlite3_get_autocommit(db))
            sqliteExec(db, "ROLLBACK");
        putSection_.reset();
        putEntry_.reset();
        maxRevision_.reset();
        return WriteResult::failed(writeFailure(path_, why));
    };

    if (sqliteExec(db, "BEGIN IMMEDIATE") != SQLITE_OK)
        return fail(sqliteMessage(db));
    // What the other copy committed comes first, so revisions stay in commit order.
    QString error;
    if (!loadChanges(&error))
        return fail(error);
    if (maxRevision_.step() != SQLITE_ROW)
        return fail(sqliteMessage(db));
    const qint64 revision = maxRevision_.int64At(0) + 1;
    maxRevision_.reset();

    std::vector<QString> keys;
    keys.reserve(batch.entries().size());
    for (const StoreBatch::Entry& e : batch.entries()) {
        putSection_.bind(1, folded(e.section));
        putSection_.bind(2, e.section);
        if (putSection_.step() != SQLITE_DONE)
            return fail(sqliteMessage(db));
        putSection_.reset();

        keys.push_back(entryKey(e.section, e.key));
        putEntry_.bind(1, keys.back());
        putEntry_.bind(2, e.key);
        putEntry_.bind(3, e.value);
        putEntry_.bind(4, revision);
        if (putEntry_.step() != SQLITE_DONE)
            return fail(sqliteMessage(db));
        putEntry_.reset();
    }
    if (sqliteExec(db, "COMMIT") != SQLITE_OK)
        return fail(sqliteMessage(db));

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QStringView fold = keys[i];
        const qsizetype split = fold.indexOf(kEntryKeySeparator);
        const QString& value = batch.entries()[i].value;
        // Memory holds what the file holds: UTF-8 has no form for a lone surrogate.
        entries_.set(fold.left(split), fold.mid(split + 1),
                     value.isValidUtf16() ? value : QString::fromUtf8(value.toUtf8()));
    }
    revision_ = revision;
    return WriteResult::done();
}

QList<std::pair<QString, QString>> SettingsStore::entriesOf(QStringView section) const
{
    QList<std::pair<QString, QString>> entries;
    const QString prefix = folded(section) + kEntryKeySeparator;
    SqliteStatement query(db_.get(), "SELECT key, value FROM entries WHERE fold >= ? AND fold < ? ORDER BY revision");
    query.bind(1, prefix);
    query.bind(2, folded(section) + QChar(1));
    while (query.step() == SQLITE_ROW)
        entries.append({query.textAt(0), query.textAt(1)});
    return entries;
}
