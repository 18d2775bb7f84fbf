/*
 * Wraps SQLite connections and prepared statements, and turns every result that is not OK into a
 * thrown SqliteError. For a file database, the error text is a Chinese message built from the path
 * and a reason, and SQLite's English goes to the log. Every open goes through openFile, which
 * applies the library configuration once, opens without the connection mutex, and keys the
 * connection when a password is given. A statement keeps the handle it was prepared on and uses it
 * for error messages. Bindings are copied by SQLite, except bindHeld's text, which must stay alive
 * for the run.
 */
#include "content/Sqlite.h"

#include <sqlite3.h>
#include <QDebug>
#include <QFileInfo>

#include <utility>

#include "core/LearnerMessages.h"

namespace yx {
namespace {

// SQLite's prefix for a missing table. The name that follows it is carried into the Chinese
// reason, so "no such table: Word" becomes "缺少数据表 Word".
const QString kNoSuchTable = QStringLiteral("no such table: ");

// The reason of a failed SQLite call as the learner reads it; `english` is SQLite's own message.
QString chineseReason(int code, const QString& english) {
    if (english.startsWith(kNoSuchTable))
        return QStringLiteral("缺少数据表 ") + english.mid(kNoSuchTable.size());
    // Extended result codes keep the primary code in their low byte, so SQLITE_IOERR_READ still
    // maps to the read/write reason.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
            return QStringLiteral("文件不是数据库，或密码不符");
        case SQLITE_CORRUPT:
            return QStringLiteral("文件已损坏");
        case SQLITE_CANTOPEN:
            return QStringLiteral("文件不存在或无法打开");
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return QStringLiteral("没有权限");
        case SQLITE_FULL:
            return QStringLiteral("磁盘空间不足");
        case SQLITE_IOERR:
            return QStringLiteral("读写文件时出错");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("文件正被其他程序使用");
        case SQLITE_NOMEM:
            return QStringLiteral("内存不足");
        default:
            // Unlisted codes show the full code, including any extended part.
            return QStringLiteral("数据库出错（代码 %1）").arg(code);
    }
}

// The error of a failed call on the database file `path`: the learner reads the file and the reason in
// Chinese, the log keeps SQLite's English. A database in memory has no file and keeps the English, which
// reaches the learner after the error box's Chinese lead.
SqliteError fileError(const QString& path, int code, const QString& english) {
    if (path.isEmpty())
        return SqliteError(english, code);
    qWarning().noquote() << "SQLite error on" << path << ":" << english;
    return SqliteError(learnerMessages::databaseFailed(path, chineseReason(code, english)), code);
}

// The file of the database, or empty for one in memory.
QString fileOf(sqlite3* db) {
    // For an in-memory database, SQLite returns either a null pointer or an empty string. Both end
    // up as an empty QString, which fileError treats as having no file.
    const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    return file != nullptr ? QString::fromUtf8(file) : QString();
}

[[noreturn]] void fail(sqlite3* db, int code) {
    // Without a connection, the message can come only from the result code.
    throw fileError(fileOf(db), code,
                    QString::fromUtf8(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

void check(sqlite3* db, int code) {
    if (code != SQLITE_OK)
        fail(db, code);
}

// Before the library's first use: each connection's page cache grows a page at a time as it reads, without
// the library's first bulk allocation (over 400 KB a database file: the program's databases read a few dozen
// pages each), and no count of the memory it holds, which would cost a lock and some bookkeeping on every
// allocation of every statement. Refused harmlessly when the library already runs.
void configureOnce() {
    // The function-local static runs the lambda on the first openFile only, because sqlite3_config
    // takes effect only before the library initializes. Later calls just read the flag.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

sqlite3* openFile(const QString& path, int flags, QByteArrayView password) {
    configureOnce();
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX drops the per-connection mutex, so a connection and its statements must
    // be used by one thread at a time.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually returns a handle even on failure, and that handle carries the
        // message. It still has to be closed, and closing null does nothing.
        const QString message = QString::fromUtf8(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw fileError(path, rc, message);
    }
    // An empty password leaves the connection unkeyed. sqlite3_key does not read the file, so a
    // wrong key shows up only on a later read, as openReadOnly's schema query shows.
    if (!password.isEmpty()) {
        const int keyed = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
        if (keyed != SQLITE_OK) {
            sqlite3_close(db);
            throw fileError(path, keyed, QStringLiteral("Cannot set the database password"));
        }
    }
    return db;
}

}  // namespace

// The statement is prepared in the constructor. A syntax error or a missing table throws here, so
// no object is left to finalize.
SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    check(db_, sqlite3_prepare_v2(db_, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

// The source keeps its db_ but gets a null stmt_, so its destructor's sqlite3_finalize(nullptr)
// does nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement already held is finalized before the other one is taken over; otherwise it
        // would be leaked.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void SqliteStatement::bind(int index, const QString& text) {
    // A null QString binds SQL NULL, while an empty non-null QString binds empty text.
    if (text.isNull()) {
        bindNull(index);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this call
    // returns.
    check(db_,
          sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bindBlob(int index, QByteArrayView blob) {
    // A zero-length blob is still a blob, not NULL: give SQLite a valid pointer.
    static const char kEmpty = 0;
    check(db_, sqlite3_bind_blob(stmt_, index, blob.isEmpty() ? &kEmpty : blob.data(),
                                 static_cast<int>(blob.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bind(int index, qint64 value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::bindNull(int index) {
    check(db_, sqlite3_bind_null(stmt_, index));
}

void SqliteStatement::bind(int index, const QVariant& value) {
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    // Int, LongLong, UInt and Bool bind as 64-bit integers (true as 1). A double, like every other
    // type, is bound as its toString() text.
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            bind(index, value.toLongLong());
            break;
        case QMetaType::QByteArray:
            bindBlob(index, value.toByteArray());
            break;
        default:
            bind(index, value.toString());
            break;
    }
}

void SqliteStatement::bindHeld(int index, const QVariant& value) {
    // Only a QString is bound in place; every other type goes through bind(), which copies.
    if (value.typeId() != QMetaType::QString) {
        bind(index, value);
        return;
    }
    // This points at the QString stored inside the variant, so its UTF-16 buffer stays valid as
    // long as the variant is neither changed nor destroyed.
    const auto* text = static_cast<const QString*>(value.constData());
    if (text->isNull()) {
        bindNull(index);
        return;
    }
    // SQLITE_STATIC gives SQLite the QString's own buffer, and the size is in bytes: two per
    // UTF-16 unit. MemoryDatabase's UTF-16le encoding lets SQLite store this text without
    // converting it.
    check(db_, sqlite3_bind_text16(stmt_, index, text->constData(), static_cast<int>(text->size() * 2),
                                   SQLITE_STATIC));
}

bool SqliteStatement::step() {
    // Any result other than a row or done throws with the connection's message.
    // WorkingTable::writeRow resets the statement after such a throw so it can run again.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(db_, rc);
}

void SqliteStatement::reset() {
    // The return value is ignored because, with prepare_v2, it repeats the error of the last step,
    // which step() has already thrown.
    sqlite3_reset(stmt_);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const {
    // sqlite3_column_text converts a value of another storage class to text. sqlite3_column_bytes
    // is called after it, so the length is that of the converted UTF-8.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (data == nullptr)
        return {};
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

QByteArray SqliteStatement::textBytes(int column) const {
    return textView(column).toByteArray();
}

QByteArrayView SqliteStatement::textView(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (data == nullptr)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, column));
}

QByteArray SqliteStatement::blob(int column) const {
    // SQLite returns a null pointer for a zero-length blob, so that blob reads as a null
    // QByteArray, just as SQL NULL does.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data == nullptr ? QByteArray() : QByteArray(data, size);
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QVariant SqliteStatement::value(int column) const {
    // The variant's type follows the storage class of the value in this row, not the declared
    // column type. One column can therefore give different types on different rows.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return integer(column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, column);
        case SQLITE_BLOB:
            return blob(column);
        default:
            return text(column);
    }
}

SqliteDatabase SqliteDatabase::openReadOnly(const QString& path, const QString& displayName,
                                            QByteArrayView password) {
    // The existence check comes first so that a missing file gets its own message with the display
    // name. Otherwise SQLite would fail with SQLITE_CANTOPEN on the raw path.
    if (!QFileInfo(path).isFile()) {
        qWarning().noquote() << "Cannot open database" << displayName;
        throw SqliteError(learnerMessages::cannotOpenDatabase(displayName, QStringLiteral("文件不存在")),
                          SQLITE_CANTOPEN);
    }
    SqliteDatabase db(openFile(path, SQLITE_OPEN_READONLY, password));
    // Reading the schema proves the file is a database and the password fits (SQLITE_NOTADB otherwise).
    db.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return db;
}

SqliteDatabase SqliteDatabase::create(const QString& path, QByteArrayView password) {
    return SqliteDatabase(openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, password));
}

SqliteDatabase SqliteDatabase::openMemory() {
    // The name ":memory:" gives a fresh database private to this connection, so no
    // SQLITE_OPEN_CREATE is needed.
    return SqliteDatabase(openFile(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE, {}));
}

SqliteDatabase::~SqliteDatabase() {
    // sqlite3_close returns SQLITE_BUSY and leaves the connection open while any statement
    // prepared on it is unfinalized. Statements must therefore be destroyed before their database.
    sqlite3_close(db_);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteDatabase::exec(const QString& sql) const {
    char* error = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first failure;
    // statements that already ran stay done.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error != nullptr ? error : sqlite3_errstr(rc));
        // The message was allocated by SQLite, so it is copied into `message` before sqlite3_free
        // and the throw.
        sqlite3_free(error);
        throw fileError(fileOf(db_), rc, message);
    }
}

bool SqliteDatabase::inTransaction() const {
    // Autocommit is off exactly while a BEGIN is open.
    return sqlite3_get_autocommit(db_) == 0;
}

qint64 SqliteDatabase::lastInsertRowId() const {
    // This is the rowid of the most recent successful insert on this connection, from any
    // statement, and 0 before any insert.
    return sqlite3_last_insert_rowid(db_);
}

}  // namespace yx
