#pragma once
// A thin RAII layer over the SQLite C API (SQLCipher build): connections and prepared statements. Every
// failure throws SqliteError, a yx::Error carrying SQLite's result code; messages begin with the path of the
// database file and name tables and fields, but never a key or password.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include "core/Error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yx {

class SqliteError : public Error {
public:
    SqliteError(const QString& message, int code) : Error(message), code_(code) {}
    // The SQLite result code (SQLITE_CANTOPEN, SQLITE_NOTADB, …).
    int code() const { return code_; }

private:
    int code_;
};

// One prepared statement. Column readers take 0-based column numbers and read the current row.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    void bind(int index, const QString& text);
    void bindBlob(int index, QByteArrayView blob);
    void bind(int index, qint64 value);
    void bindNull(int index);
    // Binds a QVariant: null, integer, byte array (blob) or anything else as text.
    void bind(int index, const QVariant& value);
    // The same for a value that stays alive and unchanged until the statement is reset (a row being written):
    // text goes to SQLite as the QString holds it, without a copy.
    void bindHeld(int index, const QVariant& value);

    // Advances to the next row; false when there is none (the statement is done).
    bool step();
    // Resets for another run; bindings are kept.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    // Text of the column; a null QString for SQL NULL.
    QString text(int column) const;
    // Text of the column as its UTF-8 bytes, without conversion; a null QByteArray for SQL NULL.
    QByteArray textBytes(int column) const;
    // The same bytes where SQLite holds them, valid until the next step or reset; a null view for SQL NULL.
    QByteArrayView textView(int column) const;
    QByteArray blob(int column) const;
    qint64 integer(int column) const;
    // The column as its storage class: null, qint64, double, QString or QByteArray.
    QVariant value(int column) const;

    // Resets a statement kept prepared for later runs when a run ends, however it ends.
    class ResetOnExit {
    public:
        explicit ResetOnExit(SqliteStatement& statement) : statement_(statement) {}
        ~ResetOnExit() { statement_.reset(); }
        ResetOnExit(const ResetOnExit&) = delete;
        ResetOnExit& operator=(const ResetOnExit&) = delete;

    private:
        SqliteStatement& statement_;
    };

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDatabase {
public:
    // Opens an existing file read-only, keyed with `password` when it is not empty. Throws SqliteError
    // "无法打开数据库 <displayName>：文件不存在" when the file is missing, and SQLite's error with a Chinese
    // reason (SQLITE_NOTADB for a wrong or missing password) when it is not a readable database.
    static SqliteDatabase openReadOnly(const QString& path, const QString& displayName,
                                       QByteArrayView password);
    // Opens or creates a file for writing (content compiler, tests), keyed when `password` is not empty.
    static SqliteDatabase create(const QString& path, QByteArrayView password);
    // A private in-memory database.
    static SqliteDatabase openMemory();

    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement prepare(const QString& sql) const { return SqliteStatement(db_, sql); }
    // Runs one or more statements without results.
    void exec(const QString& sql) const;
    qint64 lastInsertRowId() const;
    // True while an explicit transaction (BEGIN) is open.
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }

private:
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

}  // namespace yx
