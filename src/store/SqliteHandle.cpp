/*
 * Implements the owning SQLite wrappers: the connection closer, and a statement that finalizes its
 * handle when destroyed and hands it over on move, so only one object ever finalizes it. A failed
 * prepare leaves the handle null and keeps the error code, which isValid() and prepareError()
 * report. Bound text goes in as UTF-8 that SQLite copies.
 */
#include "store/SqliteHandle.h"

#include <QByteArray>
#include <sqlite3.h>
#include <utility>

void SqliteCloser::operator()(sqlite3* db) const
{
    // sqlite3_close_v2 lets the connection close even while statements are still unfinalized; it
    // finishes closing once the last one is finalized.
    sqlite3_close_v2(db);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    prepareError_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    // A failed prepare may still leave a handle; finalizing it and nulling stmt_ makes isValid()
    // false.
    if (prepareError_ != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

// The source is left with a null handle, so its destructor finalizes nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepareError_(other.prepareError_)
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        prepareError_ = other.prepareError_;
    }
    return *this;
}

void SqliteStatement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is gone when this returns.
    sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, qint64 number)
{
    sqlite3_bind_int64(stmt_, index, number);
}

int SqliteStatement::step()
{
    return sqlite3_step(stmt_);
}

void SqliteStatement::reset()
{
    sqlite3_reset(stmt_);
    // reset() alone keeps the bound values; clearing them makes the next use start with every
    // parameter NULL.
    sqlite3_clear_bindings(stmt_);
}

qint64 SqliteStatement::int64At(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

bool SqliteStatement::isNullAt(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString SqliteStatement::textAt(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Text is fetched before the byte count, so the count fits the UTF-8 form; a NULL column gives
    // a null pointer and 0 bytes, hence an empty string.
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

std::string_view SqliteStatement::utf8At(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A NULL column would give a null pointer; "" keeps the view pointing at valid memory.
    return {data ? data : "", std::size_t(sqlite3_column_bytes(stmt_, column))};
}

int sqliteExec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

QString sqliteMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}
