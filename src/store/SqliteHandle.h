#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Owning wrappers around the SQLite C API, so every early return closes what it opened.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(sqlite3* db, const QByteArray& sql) : SqliteStatement(db, sql.constData()) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    int prepareError() const { return prepareError_; }

    void bind(int index, const QString& text);
    void bind(int index, qint64 number);
    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    qint64 int64At(int column) const;
    bool isNullAt(int column) const;
    QString textAt(int column) const;
    // The text's UTF-8 bytes, valid until the next step.
    std::string_view utf8At(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareError_ = 0;
};

// Runs one statement without results; returns the SQLite result code.
int sqliteExec(sqlite3* db, const char* sql);
QString sqliteMessage(sqlite3* db);
