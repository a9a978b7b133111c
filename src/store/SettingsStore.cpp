#include "store/SettingsStore.h"

#include "store/CaseFold.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Version 1 adds `born`, which keeps the order in which keys were first written; files of
// version 0 gain the column with 0 for their entries, which keep the order of their names.
constexpr int kSchemaVersion = 1;
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS sections(
    fold TEXT PRIMARY KEY,
    name TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS entries(
    fold TEXT PRIMARY KEY,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    revision INTEGER NOT NULL,
    born INTEGER NOT NULL DEFAULT 0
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

bool hasColumn(sqlite3* db, const char* table, const char* column)
{
    SqliteStatement info(db, QByteArray("PRAGMA table_info(" + QByteArray(table) + ")").constData());
    while (info.step() == SQLITE_ROW) {
        if (info.utf8At(1) == column)
            return true;
    }
    return false;
}

// A key's shared spelling by its UTF-8 bytes, while loading.
struct Utf8Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using KeysByUtf8 = std::unordered_map<std::string, const EntryCache::KeyName*, Utf8Hash, std::equal_to<>>;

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
    if (rc == SQLITE_OK && !hasColumn(raw, "entries", "born"))
        rc = sqliteExec(raw, "ALTER TABLE entries ADD COLUMN born INTEGER NOT NULL DEFAULT 0");
    if (rc == SQLITE_OK)
        rc = sqliteExec(raw, QByteArray("PRAGMA user_version=" + QByteArray::number(kSchemaVersion)).constData());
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
    // A file of version 0 that could not gain the column is read as it is.
    const bool born = hasColumn(db, "entries", "born");
    const QByteArray columns = born ? "fold, key, value, revision, born" : "fold, key, value, revision, 0";
    dataVersion_ = SqliteStatement(db, "PRAGMA data_version");
    loadSections_ = SqliteStatement(db, "SELECT fold, name FROM sections");
    // The first load reads the table in the order of its names; later ones follow the index.
    loadAll_ = SqliteStatement(db, "SELECT " + columns + " FROM entries NOT INDEXED");
    changesSince_ = SqliteStatement(db, "SELECT " + columns + " FROM entries WHERE revision > ? ORDER BY 5");
    sectionName_ = SqliteStatement(db, "SELECT name FROM sections WHERE fold = ?");
    maxRevision_ = SqliteStatement(db, "SELECT COALESCE(MAX(revision), 0) FROM entries");
    putSection_ = SqliteStatement(db, "INSERT OR IGNORE INTO sections(fold, name) VALUES(?, ?)");
    putEntry_ = SqliteStatement(db, "INSERT INTO entries(fold, key, value, revision, born) VALUES(?, ?, ?, ?, ?) "
                                    "ON CONFLICT(fold) DO UPDATE SET value = excluded.value, "
                                    "revision = excluded.revision");
    for (const SqliteStatement* s : {&dataVersion_, &loadSections_, &loadAll_, &changesSince_, &sectionName_,
                                     &maxRevision_, &putSection_, &putEntry_}) {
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
    if (entries_.size() == 0)
        return loadAll(error);

    changesSince_.bind(1, revision_);
    int rc;
    while ((rc = changesSince_.step()) == SQLITE_ROW)
        takeRow(changesSince_);
    changesSince_.reset();
    if (rc == SQLITE_DONE)
        return true;
    if (error)
        *error = isBusy(rc) ? QStringLiteral("busy") : sqliteMessage(db_.get());
    return false;
}

// One entry that another copy wrote, into memory.
void SettingsStore::takeRow(SqliteStatement& row)
{
    const QString fold = row.textAt(0);
    const qsizetype split = fold.indexOf(kEntryKeySeparator);
    if (split < 0)
        return;
    const QStringView section = QStringView(fold).left(split);
    QString spelling;
    if (!entries_.section(section)) {
        sectionName_.bind(1, section.toString());
        spelling = sectionName_.step() == SQLITE_ROW ? sectionName_.textAt(0) : section.toString();
        sectionName_.reset();
    }
    entries_.set(spelling.isEmpty() ? section : QStringView(spelling), row.textAt(1), row.textAt(2));
    revision_ = std::max(revision_, row.int64At(3));
}

// Reads the whole file into an empty memory. Both tables come in the order of their
// folded names, and an entry's name begins with its section's: one pass over each.
bool SettingsStore::loadAll(QString* error)
{
    KeysByUtf8 keys;
    std::vector<std::pair<qint64, EntryCache::Entry>> batch; // the current section's
    EntryCache::Section* section = nullptr;
    std::string current;
    auto flush = [&] {
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [born, entry] : batch)
            entries_.append(*section, std::move(entry));
        batch.clear();
    };

    int sectionRc = loadSections_.step();
    int rc;
    while ((rc = loadAll_.step()) == SQLITE_ROW) {
        const std::string_view fold = loadAll_.utf8At(0);
        const std::size_t split = fold.find('\0');
        if (split == std::string_view::npos)
            continue;
        const std::string_view sectionFold = fold.substr(0, split);
        if (!section || sectionFold != current) {
            if (section)
                flush();
            current.assign(sectionFold);
            while (sectionRc == SQLITE_ROW && loadSections_.utf8At(0) < sectionFold)
                sectionRc = loadSections_.step();
            const bool named = sectionRc == SQLITE_ROW && loadSections_.utf8At(0) == sectionFold;
            section = &entries_.addSection(named ? loadSections_.textAt(1)
                                                 : QString::fromUtf8(sectionFold.data(), qsizetype(sectionFold.size())));
        }
        const std::string_view spelling = loadAll_.utf8At(1);
        auto key = keys.find(spelling);
        if (key == keys.end())
            key = keys.emplace(spelling, entries_.keyName(loadAll_.textAt(1))).first;
        batch.push_back({loadAll_.int64At(4), {key->second, loadAll_.textAt(2)}});
        revision_ = std::max(revision_, loadAll_.int64At(3));
    }
    if (section)
        flush();
    loadSections_.reset();
    loadAll_.reset();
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
    const QString* value = entries_.find(section, key);
    return value ? *value : QString();
}

SettingsStore::SectionReader SettingsStore::section(QStringView name) const
{
    if (mayBeBehind_)
        catchUp();
    return SectionReader(entries_.section(name));
}

QString SettingsStore::SectionReader::read(QStringView key) const
{
    const QString* value = entries_ ? EntryCache::find(*entries_, key) : nullptr;
    return value ? *value : QString();
}

QList<std::pair<QString, QString>> SettingsStore::entriesOf(QStringView section) const
{
    if (mayBeBehind_)
        catchUp();
    QList<std::pair<QString, QString>> entries;
    if (const EntryCache::Section* found = entries_.section(section)) {
        entries.reserve(qsizetype(found->entries.size()));
        for (const EntryCache::Entry& entry : found->entries)
            entries.emplace_back(entry.key->spelling, entry.value);
    }
    return entries;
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

    // Keys new to the file are born in the order of the batch.
    const qint64 firstBorn = revision << 32;
    qint64 born = firstBorn;
    for (const StoreBatch::Entry& e : batch.entries()) {
        putSection_.bind(1, folded(e.section));
        putSection_.bind(2, e.section);
        if (putSection_.step() != SQLITE_DONE)
            return fail(sqliteMessage(db));
        putSection_.reset();

        putEntry_.bind(1, entryKey(e.section, e.key));
        putEntry_.bind(2, e.key);
        putEntry_.bind(3, e.value);
        putEntry_.bind(4, revision);
        putEntry_.bind(5, born++);
        if (putEntry_.step() != SQLITE_DONE)
            return fail(sqliteMessage(db));
        putEntry_.reset();
    }
    if (sqliteExec(db, "COMMIT") != SQLITE_OK)
        return fail(sqliteMessage(db));

    for (const StoreBatch::Entry& e : batch.entries()) {
        // Memory holds what the file holds: UTF-8 has no form for a lone surrogate.
        entries_.set(e.section, e.key, e.value.isValidUtf16() ? e.value : QString::fromUtf8(e.value.toUtf8()));
    }
    revision_ = revision;
    return WriteResult::done();
}
