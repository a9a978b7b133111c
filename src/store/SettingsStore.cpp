#include "store/SettingsStore.h"

#include "store/CaseFold.h"
#include "store/StoreRepair.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace {
// The texts of this file in the language of the run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};

// Version 1 adds `born`, which keeps the order in which keys were first written; files of
// version 0 gain the column with 0 for their entries, which keep the order of their names.
// A newer version that changes the file so that this one would misread or fail to write it
// raises `user_version` above kSchemaVersion: such a file is read as far as its columns are
// understood and never written. A file of this version or an older one whose tables lack a
// column used here, or have one that these writes cannot fill, is taken for damaged.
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

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString writeFailure(const QString& path, const QString& why)
{
    return Texts::tr("Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2. "
                     "Von dieser Bestätigung wurde nichts gespeichert.")
        .arg(shown(path), why);
}

QString entriesText(qint64 count)
{
    return count == 1 ? Texts::tr("1 Eintrag") : Texts::tr("%1 Einträge").arg(count);
}

QString untilWritten()
{
    return Texts::tr(" Der Editor hält neue Eingaben im Speicher, bis er sie dort "
                     "speichern kann; bis dahin gelten sie nur bis zum Ende dieses "
                     "Programmlaufs.");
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

// What this version reads and writes of the file's tables, if they are there; a column of
// its own must be one these writes may leave out.
QString schemaProblem(sqlite3* db)
{
    struct Table {
        const char* name;
        std::vector<const char*> columns;
    };
    for (const Table& table : {Table{"sections", {"fold", "name"}}, Table{"entries", {"fold", "key", "value", "revision"}}}) {
        SqliteStatement info(db, QByteArray("PRAGMA table_info(") + table.name + ")");
        QStringList found;
        // Rows: cid, name, type, notnull, dflt_value, pk.
        while (info.step() == SQLITE_ROW) {
            const QString column = info.textAt(1);
            found << column;
            const bool ours = column == QLatin1String("born")
                || std::any_of(table.columns.begin(), table.columns.end(),
                               [&](const char* c) { return column == QLatin1String(c); });
            if (!ours && info.int64At(3) != 0 && info.isNullAt(4) && info.int64At(5) == 0)
                return Texts::tr("die Tabelle „%1“ hat eine Spalte „%2“, die dieser Editor nicht füllen kann")
                    .arg(QLatin1String(table.name), column);
        }
        for (const char* column : table.columns) {
            if (!found.isEmpty() && !found.contains(QLatin1String(column)))
                return Texts::tr("der Tabelle „%1“ fehlt die Spalte „%2“")
                    .arg(QLatin1String(table.name), QLatin1String(column));
        }
    }
    return {};
}

std::pair<quint64, quint64> identity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

// Whether the file could now be opened for writing.
bool writable(const QString& path)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const SqliteDb db(raw);
    return rc == SQLITE_OK && sqlite3_db_readonly(raw, "main") == 0;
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
    // The last chance for what only memory holds; nobody is left to tell.
    (void)sync();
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
    const Outcome outcome = store->openFile();
    QString notice;
    switch (outcome.trouble) {
    case Trouble::None:
        break;
    case Trouble::Damaged:
        store->entries_ = EntryCache();
        store->revision_ = 0;
        notice = store->recoverFromDamage(outcome.reason);
        break;
    default:
        store->link_ = outcome.trouble == Trouble::ReadOnly ? Link::ReadOnly
            : outcome.trouble == Trouble::Newer             ? Link::Newer
                                                            : Link::Loose;
        notice = store->troubleNotice(outcome);
        store->troubleTold_ = true;
    }
    return {std::move(store), notice};
}

QString SettingsStore::troubleNotice(const Outcome& outcome) const
{
    const QString file = shown(path_);
    switch (outcome.trouble) {
    case Trouble::ReadOnly:
        return Texts::tr("Die Einstellungsdatei „%1“ darf nicht geschrieben werden (%2). Der Editor liest ihre "
                         "Einträge.")
                   .arg(file, outcome.reason)
            + untilWritten();
    case Trouble::NoAccess:
        return Texts::tr("Die Einstellungsdatei „%1“ lässt sich nicht lesen (%2). Sie ist nicht beschädigt und "
                         "bleibt unverändert, wo sie ist; der Editor beginnt ohne ihre Einträge.")
                   .arg(file, outcome.reason)
            + untilWritten();
    case Trouble::Busy:
        return Texts::tr("Die Einstellungsdatei „%1“ ist von einem anderen Programm gesperrt.").arg(file)
            + untilWritten();
    case Trouble::Missing:
        return Texts::tr("Die Einstellungsdatei „%1“ ließ sich nicht anlegen (%2).").arg(file, outcome.reason)
            + untilWritten();
    case Trouble::Newer:
        return Texts::tr("Die Einstellungsdatei „%1“ stammt von einer neueren Version des Editors (Version %2, "
                         "dieser Editor kennt Version %3). Sie bleibt unverändert: Der Editor liest aus ihr, was "
                         "er versteht, und schreibt nichts hinein. Alle Eingaben gelten nur bis zum Ende dieses "
                         "Programmlaufs.")
            .arg(file, outcome.reason)
            .arg(kSchemaVersion);
    case Trouble::None:
    case Trouble::Damaged:
        break;
    }
    return {};
}

// Moves a damaged file aside and puts what can still be read from it, under what memory
// holds, into a new file. Returns the notice.
QString SettingsStore::recoverFromDamage(const QString& reason)
{
    closeFile();
    const QString file = shown(path_);
    const QString aside = moveAside(path_);
    if (aside.isEmpty()) {
        link_ = Link::None;
        return Texts::tr("Die Einstellungsdatei „%1“ ist beschädigt (%2) und ließ sich nicht beiseitelegen. Alle "
                         "Eingaben gelten nur bis zum Ende dieses Programmlaufs.")
            .arg(file, reason);
    }
    const Salvage saved = salvage(aside);
    for (const Salvage::Entry& entry : saved.entries) {
        if (!entries_.find(entry.section, entry.key))
            entries_.set(entry.section, entry.key, entry.value);
    }
    const qint64 count = qint64(saved.entries.size());
    QString notice = Texts::tr("Die Einstellungsdatei „%1“ war beschädigt (%2). Sie wurde unverändert nach „%3“ "
                               "verschoben. Übernommen in eine neue Einstellungsdatei: %4; verloren: %5.")
                         .arg(file, reason, shown(aside), entriesText(count),
                              saved.held < 0 ? Texts::tr("unbekannt viele") : entriesText(saved.held - count));
    rewriteAll_ = true;
    const Outcome fresh = openFile();
    if (fresh.trouble != Trouble::None) {
        link_ = Link::Loose;
        return notice + Texts::tr(" Die neue Datei ließ sich nicht anlegen (%1).").arg(fresh.reason)
            + untilWritten();
    }
    link_ = Link::Open;
    Outcome trouble;
    const WriteResult written = writeFromMemory(true, &trouble);
    if (!written) {
        closeFile();
        link_ = Link::Loose;
        troubleTold_ = true;
        return notice + QLatin1Char(' ') + written.error;
    }
    return notice;
}

void SettingsStore::closeFile()
{
    for (SqliteStatement* statement : {&dataVersion_, &loadSections_, &loadAll_, &changesSince_, &sectionName_,
                                       &maxRevision_, &putSection_, &putEntry_})
        *statement = SqliteStatement();
    db_.reset();
    fileId_ = {0, 0};
}

SettingsStore::Outcome SettingsStore::classify(int rc) const
{
    const int primary = rc & 0xff;
    if (isBusy(rc))
        return {Trouble::Busy, {}};
    const int error = sqlite3_system_errno(db_.get());
    // The system's word counts only where the failure came from the system.
    const bool fromSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY
        || primary == SQLITE_PERM;
    if (fromSystem && (error == EACCES || error == EPERM))
        return {Trouble::NoAccess, Texts::tr("keine Berechtigung")};
    if (fromSystem && error == EROFS)
        return {Trouble::NoAccess, Texts::tr("das Dateisystem ist schreibgeschützt")};
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH)
        return {Trouble::NoAccess, sqliteMessage(db_.get())};
    if (primary == SQLITE_CANTOPEN)
        return {QFileInfo::exists(path_) ? Trouble::NoAccess : Trouble::Missing, sqliteMessage(db_.get())};
    return {Trouble::Damaged, sqliteMessage(db_.get())};
}

// Opens the file at path_ and loads it: all of it into an empty memory, otherwise what
// memory lacks (see loadChanges). Trouble::ReadOnly leaves it open and loaded.
SettingsStore::Outcome SettingsStore::openFile()
{
    closeFile();
    const bool existed = QFileInfo::exists(path_);
    // A log that no run copied into the file: a crash, another copy running, or a file put
    // back from a backup beside a log of later runs, which SQLite would apply all the same.
    const bool logLeft = QFileInfo(path_ + QStringLiteral("-wal")).size() > 0;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    sqlite3* raw = nullptr;
    // One thread uses the connection: SQLite's lock around every call is not needed.
    int rc = sqlite3_open_v2(path_.toUtf8().constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (!raw)
        return {Trouble::Missing, Texts::tr("kein Speicher")};
    sqlite3_extended_result_codes(raw, 1);
    auto give = [this](Outcome outcome) {
        // Closing would copy the log into the file: a damaged one is kept as it was found.
        if (outcome.trouble == Trouble::Damaged)
            sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        closeFile();
        return outcome;
    };
    if (rc != SQLITE_OK)
        return give(classify(rc));
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    qint64 version = 0;
    {
        SqliteStatement userVersion(raw, "PRAGMA user_version");
        rc = userVersion.isValid() ? userVersion.step() : userVersion.prepareError();
        if (rc != SQLITE_ROW)
            return give(classify(rc));
        version = userVersion.int64At(0);
    }
    if (version > kSchemaVersion) {
        // Read as far as this version's statements fit it; otherwise not at all.
        if (!prepare().isEmpty() || loadChanges(nullptr) != SQLITE_DONE) {
            closeFile();
            entries_ = EntryCache();
        }
        return {Trouble::Newer, QString::number(version)};
    }
    if (const QString problem = schemaProblem(raw); !problem.isEmpty())
        return give({Trouble::Damaged, problem});

    bool readOnly = sqlite3_db_readonly(raw, "main") == 1;
    if (!readOnly) {
        // WAL lets the other copy read while this one writes; a file that cannot switch keeps its journal.
        sqliteExec(raw, "PRAGMA journal_mode=WAL");
        rc = sqliteExec(raw, "PRAGMA synchronous=FULL");
        // A new file, or one of an older version, is made ready in one transaction: one sync.
        if (rc == SQLITE_OK && version < kSchemaVersion) {
            rc = sqliteExec(raw, "BEGIN IMMEDIATE");
            if (rc == SQLITE_OK)
                rc = sqliteExec(raw, kSchema);
            if (rc == SQLITE_OK && !hasColumn(raw, "entries", "born"))
                rc = sqliteExec(raw, "ALTER TABLE entries ADD COLUMN born INTEGER NOT NULL DEFAULT 0");
            if (rc == SQLITE_OK)
                rc = sqliteExec(raw, QByteArray("PRAGMA user_version=" + QByteArray::number(kSchemaVersion)).constData());
            if (rc == SQLITE_OK)
                rc = sqliteExec(raw, "COMMIT");
            if (rc != SQLITE_OK && !sqlite3_get_autocommit(raw))
                sqliteExec(raw, "ROLLBACK");
        }
        if (rc != SQLITE_OK) {
            const Outcome outcome = classify(rc);
            if (outcome.trouble != Trouble::NoAccess)
                return give(outcome);
            readOnly = true;
        }
    }
    if (const QString problem = prepare(!readOnly); !problem.isEmpty())
        return give({problem == QLatin1String("busy") ? Trouble::Busy : Trouble::Damaged, problem});

    // The quick check reads every page: it runs beside the load, on a connection of its own.
    // A file made just now has nothing to check.
    std::future<QString> check =
        existed ? std::async(std::launch::async, quickCheck, path_, logLeft) : std::future<QString>();
    rc = loadChanges(nullptr);
    if (rc != SQLITE_DONE)
        return give(classify(rc));
    if (const QString finding = check.valid() ? check.get() : QString(); !finding.isEmpty())
        return give({Trouble::Damaged, finding});
    loadedFile_ = true;
    fileId_ = identity(path_);
    walId_ = identity(path_ + QStringLiteral("-wal"));
    if (readOnly)
        return {Trouble::ReadOnly, Texts::tr("keine Schreibberechtigung")};
    return {};
}

QString SettingsStore::prepare(bool writes)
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
    std::vector<const SqliteStatement*> prepared = {&dataVersion_,  &loadSections_, &loadAll_,
                                                    &changesSince_, &sectionName_,  &maxRevision_};
    if (writes) {
        putSection_ = SqliteStatement(db, "INSERT OR IGNORE INTO sections(fold, name) VALUES(?, ?)");
        putEntry_ = SqliteStatement(db, "INSERT INTO entries(fold, key, value, revision, born) VALUES(?, ?, ?, ?, ?) "
                                        "ON CONFLICT(fold) DO UPDATE SET value = excluded.value, "
                                        "revision = excluded.revision");
        prepared.insert(prepared.end(), {&putSection_, &putEntry_});
    }
    for (const SqliteStatement* s : prepared) {
        if (!s->isValid())
            return isBusy(s->prepareError()) ? QStringLiteral("busy") : sqliteMessage(db);
    }
    return {};
}

// Reads what the file holds beyond what memory knows: into an empty memory everything;
// after the file was read, what was written since, which is newer than what memory
// holds; into a memory that never saw this file, what memory lacks, for what memory
// holds was confirmed in this run. Returns SQLITE_DONE or the error.
int SettingsStore::loadChanges(QString* error)
{
    if (dataVersion_.step() == SQLITE_ROW)
        seenDataVersion_ = dataVersion_.int64At(0);
    dataVersion_.reset();
    int rc;
    if (entries_.size() == 0) {
        rc = loadAll();
    } else {
        memoryWins_ = rewriteAll_ || !loadedFile_;
        if (memoryWins_)
            revision_ = 0;
        changesSince_.bind(1, revision_);
        while ((rc = changesSince_.step()) == SQLITE_ROW)
            takeRow(changesSince_);
        changesSince_.reset();
        memoryWins_ = false;
    }
    if (rc != SQLITE_DONE && error)
        *error = isBusy(rc) ? QStringLiteral("busy") : sqliteMessage(db_.get());
    return rc;
}

// One entry that another copy wrote, into memory.
void SettingsStore::takeRow(SqliteStatement& row)
{
    const QString fold = row.textAt(0);
    const qsizetype split = fold.indexOf(kEntryKeySeparator);
    if (split < 0)
        return;
    const QStringView section = QStringView(fold).left(split);
    revision_ = std::max(revision_, row.int64At(3));
    if (memoryWins_ && entries_.find(section, QStringView(fold).mid(split + 1)))
        return;
    pending_.remove(fold);
    QString spelling;
    if (!entries_.section(section)) {
        sectionName_.bind(1, section.toString());
        spelling = sectionName_.step() == SQLITE_ROW ? sectionName_.textAt(0) : section.toString();
        sectionName_.reset();
    }
    entries_.set(spelling.isEmpty() ? section : QStringView(spelling), row.textAt(1), row.textAt(2));
}

// Reads the whole file into an empty memory. Both tables come in the order of their
// folded names, and an entry's name begins with its section's: one pass over each.
int SettingsStore::loadAll()
{
    KeysByUtf8 keys;
    std::vector<std::pair<qint64, EntryCache::Entry>> batch; // the current section's
    EntryCache::Section* section = nullptr;
    std::string current;
    auto flush = [&] {
        // Few keys, mostly in order already.
        for (std::size_t i = 1; i < batch.size(); ++i) {
            for (std::size_t j = i; j > 0 && batch[j].first < batch[j - 1].first; --j)
                std::swap(batch[j], batch[j - 1]);
        }
        section->entries.reserve(batch.size());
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
            section = &entries_.addSectionUnindexed(
                named ? loadSections_.textAt(1) : QString::fromUtf8(sectionFold.data(), qsizetype(sectionFold.size())));
        }
        const std::string_view spelling = loadAll_.utf8At(1);
        auto key = keys.find(spelling);
        if (key == keys.end())
            key = keys.emplace(spelling, entries_.keyName(loadAll_.textAt(1))).first;
        batch.emplace_back(loadAll_.int64At(4), EntryCache::Entry(key->second, entries_.keep(loadAll_.utf8At(2))));
        revision_ = std::max(revision_, loadAll_.int64At(3));
    }
    if (section)
        flush();
    entries_.indexSections();
    loadSections_.reset();
    loadAll_.reset();
    return rc;
}

void SettingsStore::catchUp() const
{
    auto* self = const_cast<SettingsStore*>(this);
    self->mayBeBehind_ = false;
    if (!db_)
        return;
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
    const QString* value = entries_ ? EntryCache::find(*entries_, key, &last_) : nullptr;
    return value ? *value : QString();
}

QStringView SettingsStore::SectionReader::view(QStringView key) const
{
    const QString* value = entries_ ? EntryCache::find(*entries_, key, &last_) : nullptr;
    return value ? QStringView(*value) : QStringView();
}

QList<std::pair<QString, QString>> SettingsStore::entriesOf(QStringView section) const
{
    if (mayBeBehind_)
        catchUp();
    QList<std::pair<QString, QString>> entries;
    if (const EntryCache::Section* found = entries_.section(section)) {
        entries.reserve(qsizetype(found->entries.size()));
        for (const EntryCache::Entry& entry : found->entries)
            entries.emplace_back(entry.key->spelling, entry.value());
    }
    return entries;
}

WriteResult SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    StoreBatch batch;
    batch.set(section, key, value);
    return commit(batch);
}

WriteResult SettingsStore::fail(const QString& why)
{
    sqlite3* db = db_.get();
    if (db && !sqlite3_get_autocommit(db))
        sqliteExec(db, "ROLLBACK");
    putSection_.reset();
    putEntry_.reset();
    maxRevision_.reset();
    return WriteResult::failed(writeFailure(path_, why));
}

bool SettingsStore::putEntry(const QString& section, const QString& key, const QString& value, qint64 revision,
                             qint64 born)
{
    putSection_.bind(1, folded(section));
    putSection_.bind(2, section);
    if (putSection_.step() != SQLITE_DONE)
        return false;
    putSection_.reset();
    putEntry_.bind(1, entryKey(section, key));
    putEntry_.bind(2, key);
    putEntry_.bind(3, value);
    putEntry_.bind(4, revision);
    putEntry_.bind(5, born);
    if (putEntry_.step() != SQLITE_DONE)
        return false;
    putEntry_.reset();
    return true;
}

// Writes into the open file what only memory holds, or with `everything` all of it.
WriteResult SettingsStore::writeFromMemory(bool everything, Outcome* trouble)
{
    if (!everything && pending_.isEmpty())
        return WriteResult::done();
    sqlite3* db = db_.get();
    int rc = sqliteExec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK)
        rc = maxRevision_.step();
    if (rc != SQLITE_ROW) {
        if (const Outcome outcome = classify(rc); outcome.trouble == Trouble::NoAccess)
            *trouble = outcome;
        return fail(sqliteMessage(db));
    }
    const qint64 revision = maxRevision_.int64At(0) + 1;
    maxRevision_.reset();
    qint64 born = revision << 32;
    for (const EntryCache::Section& section : entries_.sections()) {
        for (const EntryCache::Entry& entry : section.entries) {
            if (!everything && !pending_.contains(entryKey(section.name, entry.key->spelling)))
                continue;
            if (!putEntry(section.name, entry.key->spelling, entry.value(), revision, born++))
                return fail(sqliteMessage(db));
        }
    }
    if (sqliteExec(db, "COMMIT") != SQLITE_OK)
        return fail(sqliteMessage(db));
    revision_ = revision;
    walId_ = identity(path_ + QStringLiteral("-wal"));
    pending_.clear();
    rewriteAll_ = false;
    return WriteResult::done();
}

bool SettingsStore::fileIsStillOurs() const
{
    return fileId_ != std::pair<quint64, quint64>{0, 0} && identity(path_) == fileId_;
}

// Companions that an earlier connection left at the file's place, which must not be
// applied to the file there now or keep it read-only.
void SettingsStore::tidyCompanions(bool replaced)
{
    const QString wal = path_ + QStringLiteral("-wal");
    const QString shm = path_ + QStringLiteral("-shm");
    if (replaced) {
        // The log of the file that is gone: what it held, memory holds.
        if (walId_ != std::pair<quint64, quint64>{0, 0} && identity(wal) == walId_) {
            QFile::remove(wal);
            QFile::remove(shm);
        }
        return;
    }
    // A connection that could only read created them with the file's permissions then.
    for (const QString& companion : {wal, shm}) {
        if (QFileInfo::exists(companion) && QFileInfo::exists(path_))
            QFile::setPermissions(companion, QFile::permissions(path_));
    }
}

WriteResult SettingsStore::sync()
{
    if (link_ == Link::None || link_ == Link::Newer)
        return WriteResult::done();
    const QString file = shown(path_);
    if ((link_ == Link::Open || link_ == Link::ReadOnly) && !fileIsStillOurs()) {
        closeFile();
        link_ = Link::Loose;
        rewriteAll_ = true;
        troubleTold_ = false;
        tidyCompanions(true);
    }
    if (link_ == Link::Open || (link_ == Link::ReadOnly && !writable(path_)))
        return WriteResult::done();

    const bool replaced = rewriteAll_;
    if (!replaced)
        tidyCompanions(false);
    const Outcome outcome = openFile();
    switch (outcome.trouble) {
    case Trouble::None:
        break;
    case Trouble::Damaged:
        return WriteResult::done(recoverFromDamage(outcome.reason));
    case Trouble::Newer:
        link_ = Link::Newer;
        return WriteResult::done(troubleNotice(outcome));
    default:
        return stayInMemory(outcome);
    }
    link_ = Link::Open;
    const qsizetype waiting = replaced ? qsizetype(entries_.size()) : pending_.size();
    Outcome trouble;
    const WriteResult written = writeFromMemory(replaced, &trouble);
    if (trouble.trouble != Trouble::None)
        return stayInMemory(trouble);
    if (!written) {
        closeFile();
        link_ = Link::Loose;
        return written;
    }
    troubleTold_ = false;
    if (replaced)
        return WriteResult::done(Texts::tr("Die Einstellungsdatei „%1“ wurde während des Programmlaufs gelöscht "
                                           "oder ersetzt. Der Editor hat dort alle %2 gespeichert, die er kennt.")
                                     .arg(file, entriesText(waiting)));
    QString notice = Texts::tr("Die Einstellungsdatei „%1“ lässt sich wieder schreiben.").arg(file);
    if (waiting > 0)
        notice += Texts::tr(" Was bisher nur im Speicher stand (%1), ist jetzt darin gespeichert.")
                      .arg(entriesText(waiting));
    return WriteResult::done(notice);
}

// The file cannot take what memory holds yet; says so once.
WriteResult SettingsStore::stayInMemory(const Outcome& outcome)
{
    closeFile();
    link_ = Link::Loose;
    if (troubleTold_)
        return WriteResult::done();
    troubleTold_ = true;
    if (rewriteAll_)
        return WriteResult::done(Texts::tr("Die Einstellungsdatei „%1“ wurde während des Programmlaufs gelöscht "
                                           "oder ersetzt und lässt sich dort nicht wieder schreiben (%2).")
                                     .arg(shown(path_), outcome.reason)
                                 + untilWritten());
    return WriteResult::done(
        Texts::tr("Die Einstellungsdatei „%1“ lässt sich nicht mehr schreiben (%2).").arg(shown(path_), outcome.reason)
        + untilWritten());
}

// Memory holds what the file holds, or would: UTF-8 has no form for a lone surrogate.
void SettingsStore::remember(const StoreBatch& batch)
{
    for (const StoreBatch::Entry& e : batch.entries())
        entries_.set(e.section, e.key, e.value.isValidUtf16() ? e.value : QString::fromUtf8(e.value.toUtf8()));
}

// Memory takes the batch, to be written into the file when it can be.
void SettingsStore::keepInMemory(const StoreBatch& batch)
{
    remember(batch);
    if (link_ != Link::Loose && link_ != Link::ReadOnly)
        return;
    for (const StoreBatch::Entry& e : batch.entries())
        pending_.insert(entryKey(e.section, e.key));
}

WriteResult SettingsStore::commit(const StoreBatch& batch)
{
    const WriteResult synced = sync();
    if (!synced || batch.isEmpty())
        return synced;
    if (link_ != Link::Open) {
        keepInMemory(batch);
        return synced;
    }
    sqlite3* db = db_.get();
    int rc = sqliteExec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        // What the other copy committed comes first, so revisions stay in commit order.
        rc = loadChanges(nullptr);
        if (rc == SQLITE_DONE)
            rc = maxRevision_.step();
    }
    if (rc != SQLITE_ROW) {
        // A file that may no longer be written is not the confirmation's fault.
        const Outcome outcome = classify(rc);
        if (outcome.trouble != Trouble::NoAccess)
            return fail(sqliteMessage(db));
        (void)fail({});
        const WriteResult kept = stayInMemory(outcome);
        keepInMemory(batch);
        return kept;
    }
    const qint64 revision = maxRevision_.int64At(0) + 1;
    maxRevision_.reset();

    // Keys new to the file are born in the order of the batch.
    qint64 born = revision << 32;
    for (const StoreBatch::Entry& e : batch.entries()) {
        if (!putEntry(e.section, e.key, e.value, revision, born++))
            return fail(sqliteMessage(db));
    }
    if (sqliteExec(db, "COMMIT") != SQLITE_OK)
        return fail(sqliteMessage(db));

    remember(batch);
    revision_ = revision;
    walId_ = identity(path_ + QStringLiteral("-wal"));
    return synced;
}
