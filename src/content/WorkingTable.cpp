/*
 * Emulates a navigable, editable dataset over an in-memory SQLite database. open() runs a
 * drop/create/select script and copies the result rows, with their rowids, into rows_. For a bare
 * "select * from T", it also prepares insert, update and delete statements on T. Navigation moves
 * current_ and keeps the bof_ and eof_ flags. Edits change the cached row and reach SQLite only on
 * post(). The state goes from Inactive to Browse, and from Browse to Edit or Insert and back;
 * checkBrowse posts any pending change before a move. Model signals follow every change while
 * disabled_ is zero.
 */
#include "content/WorkingTable.h"

#include <QRegularExpression>

#include <algorithm>

#include "core/Error.h"

namespace yx {
namespace {

// Splits a script into statements at semicolons outside quotes; blank statements are dropped.
QStringList splitStatements(const QString& script) {
    QStringList statements;
    QString current;
    QChar quote;
    for (QChar c : script) {
        // Inside a quote only the same quote character ends it, so a semicolon there stays as
        // text: "'x;y'; select 1" splits into "'x;y'" and "select 1".
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

const QRegularExpression& dropPattern() {
    // Matches a whole DROP TABLE statement, with or without IF EXISTS, and captures a plain,
    // quoted or bracketed name. open() rewrites the statement to DROP TABLE IF EXISTS so that a
    // first run without the table does not fail.
    static const QRegularExpression re(QStringLiteral(R"(^drop\s+table\s+(?:if\s+exists\s+)?([\w"\[\]]+)$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& createPattern() {
    static const QRegularExpression re(QStringLiteral(R"(^create\s+table\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Only a bare "select * from T" makes the result live; anything longer, such as a WHERE clause,
// gives read-only rows.
const QRegularExpression& selectAllPattern() {
    static const QRegularExpression re(QStringLiteral(R"(^select\s+\*\s+from\s+(\w+)$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The engine's column types in SQLite terms: AUTOINC is the rowid itself, the sized string types are text.
QString translateCreate(QString statement) {
    static const QRegularExpression autoInc(QStringLiteral(R"(\bAUTOINC\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sized(
        QStringLiteral(R"(\b(?:STRING|WIDESTRING|CHAR|VARCHAR)\s*\(\s*\d+\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    // For example, "ID AUTOINC, Name STRING(20)" becomes "ID INTEGER PRIMARY KEY AUTOINCREMENT,
    // Name TEXT".
    statement.replace(autoInc, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    statement.replace(sized, QStringLiteral("TEXT"));
    return statement;
}

QString quoted(const QString& name) {
    // Doubling inner quotes keeps any name one identifier: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

}  // namespace

MemoryDatabase::MemoryDatabase() : db_(SqliteDatabase::openMemory()) {
    // The rows are written from QStrings: stored as UTF-16 they are copied as they are, not converted.
    db_.exec(QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
}

// Builds the form open() can keep for reuse: drop, create and select. For table T with columns {"A
// INTEGER", "B TEXT"}, the joined lines hold exactly three statements.
QStringList workingTableScript(const QString& table, const QStringList& columns) {
    QStringList lines;
    lines << QStringLiteral("Drop table %1;").arg(table) << QStringLiteral("Create table %1(").arg(table);
    for (qsizetype i = 0; i < columns.size(); ++i)
        lines << QStringLiteral("  ") + columns[i] +
                     (i + 1 < columns.size() ? QStringLiteral(",") : QString());
    lines << QStringLiteral("  );") << QStringLiteral("select * from %1;").arg(table);
    return lines;
}

// The write statements of a live table. They are prepared once per open and rebound for each post
// or delete.
struct WorkingTable::Statements {
    SqliteStatement insert;
    SqliteStatement update;
    SqliteStatement remove;
};

WorkingTable::WorkingTable(MemoryDatabase& memory, QObject* parent) : QObject(parent), memory_(memory) {}

WorkingTable::~WorkingTable() = default;

void WorkingTable::open(const QStringList& script) {
    open(script.join(QLatin1Char('\n')));
}

qint64 WorkingTable::schemaVersion() {
    // SQLite raises schema_version on every schema change, so an unchanged value proves that no
    // table was created, dropped or altered. The query is prepared once and reset after each read.
    if (!schemaVersionQuery_)
        schemaVersionQuery_ = memory_.connection().prepare(QStringLiteral("PRAGMA schema_version"));
    const SqliteStatement::ResetOnExit done(*schemaVersionQuery_);
    schemaVersionQuery_->step();
    return schemaVersionQuery_->integer(0);
}

void WorkingTable::keepShape(const QString& script) {
    SqliteDatabase& db = memory_.connection();
    std::optional<SqliteStatement> restart;
    if (autoIncColumn_ >= 0) {
        // sqlite_sequence keeps the highest AUTOINCREMENT id handed out. Deleting its row for the
        // table lets numbering start again from 1 after the table is emptied.
        restart = db.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?1"));
        restart->bind(1, table_);
    }
    // Records what a later open of the same script needs in order to empty the table instead of
    // running the script. The current schema version is stored so that reuse can check nothing
    // changed in between.
    shape_.emplace(Shape{script, table_, fields_, autoIncColumn_, schemaVersion(),
                         db.prepare(QStringLiteral("DELETE FROM %1").arg(quoted(table_))),
                         std::move(restart)});
}

bool WorkingTable::reopenEmptied(const QString& script) {
    // The table is reused only for the identical script with no schema change since keepShape.
    // Otherwise open() runs the script in full.
    if (!shape_ || shape_->script != script || schemaVersion() != shape_->schemaVersion)
        return false;
    // close() clears the cached rows and fields but keeps statements_ and shape_. Their prepared
    // statements remain valid on the unchanged table.
    close();
    try {
        // ResetOnExit resets each statement whether its step succeeds or throws, so it can run
        // again on the next reopen.
        const SqliteStatement::ResetOnExit emptied(shape_->empty);
        shape_->empty.step();
        if (shape_->restartNumbering) {
            const SqliteStatement::ResetOnExit restarted(*shape_->restartNumbering);
            shape_->restartNumbering->step();
        }
    } catch (const Error&) {
        shape_.reset();  // the script runs instead
        return false;
    }
    // The table is now empty, so the dataset opens with no current row and both flags set, just as
    // a full open of an empty table does.
    beginReset();
    table_ = shape_->table;
    fields_ = shape_->fields;
    autoIncColumn_ = shape_->autoIncColumn;
    state_ = State::Browse;
    current_ = -1;
    bof_ = eof_ = true;
    endReset();
    return true;
}

void WorkingTable::open(const QString& script) {
    if (reopenEmptied(script))
        return;
    close();
    // The previous table's prepared statements and kept shape are dropped before the script can
    // change the schema they were prepared against.
    statements_.reset();
    shape_.reset();
    SqliteDatabase& db = memory_.connection();
    const QStringList statements = splitStatements(script);
    beginReset();
    try {
        for (qsizetype i = 0; i < statements.size(); ++i) {
            QString statement = statements[i];
            // Every statement but the last runs only for its effect. Drops are made to tolerate a
            // missing table, and creates are translated to SQLite types.
            if (const auto drop = dropPattern().match(statement); drop.hasMatch())
                statement = QStringLiteral("DROP TABLE IF EXISTS %1").arg(drop.captured(1));
            else if (createPattern().match(statement).hasMatch())
                statement = translateCreate(statement);
            if (i + 1 < statements.size()) {
                db.exec(statement);
                continue;
            }
            const auto live = selectAllPattern().match(statement);
            if (live.hasMatch())
                table_ = live.captured(1);
            // A live query also selects the rowid, in rowid order, so column 0 is the id and the
            // fields start at column 1. "select * from T" with columns A and B reads "rowid, A,
            // B".
            SqliteStatement q = db.prepare(
                live.hasMatch() ? QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoted(table_))
                                : statement);
            const int first = live.hasMatch() ? 1 : 0;
            for (int c = first; c < q.columnCount(); ++c)
                fields_ << q.columnName(c);
            while (q.step()) {
                std::vector<QVariant> row;
                row.reserve(static_cast<size_t>(fields_.size()));
                for (int c = first; c < q.columnCount(); ++c)
                    row.push_back(q.value(c));
                rows_.push_back(std::move(row));
                // A read-only result stores 0 for every row; ids are used only by writes, and
                // writes need a live table.
                rowIds_.push_back(live.hasMatch() ? q.integer(0) : 0);
            }
        }
        if (isLive()) {
            SqliteStatement info = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table_)));
            while (info.step()) {
                if (info.integer(5) != 0 &&
                    info.text(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    autoIncColumn_ = fieldIndex(info.text(1));
            }
            QStringList names, params, sets;
            // Parameters ?1 to ?N follow the field order, in which writeRow binds values. With
            // fields A and B, the update is `"T" SET "A" = ?1,"B" = ?2 WHERE rowid = ?3`.
            for (qsizetype c = 0; c < fields_.size(); ++c) {
                names << quoted(fields_[c]);
                params << QStringLiteral("?%1").arg(c + 1);
                sets << QStringLiteral("%1 = ?%2").arg(quoted(fields_[c])).arg(c + 1);
            }
            statements_ = std::make_unique<Statements>(Statements{
                db.prepare(
                    QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                        .arg(quoted(table_), names.join(QLatin1Char(',')), params.join(QLatin1Char(',')))),
                db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                               .arg(quoted(table_), sets.join(QLatin1Char(',')))
                               .arg(fields_.size() + 1)),
                db.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(table_)))});
            // Only a three-statement script that drops, creates and selects the same table is
            // kept. The drop's captured name is compared to table_ without case, so a quoted or
            // bracketed name there does not match.
            const bool plainForm =
                statements.size() == 3 && createPattern().match(statements[1]).hasMatch() &&
                dropPattern().match(statements[0]).captured(1).compare(table_, Qt::CaseInsensitive) == 0;
            if (plainForm)
                keepShape(script);
        }
    } catch (...) {
        // On any failure the dataset is left without rows, fields or statements, and state_ stays
        // Inactive from close(). The reset begun above is ended so views are not left mid-reset,
        // and the error is rethrown.
        table_.clear();
        fields_.clear();
        rows_.clear();
        rowIds_.clear();
        statements_.reset();
        shape_.reset();
        autoIncColumn_ = -1;
        endReset();
        throw;
    }
    state_ = State::Browse;
    // bof_ starts true even when there are rows, because a fresh open sits on the first row.
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    endReset();
}

void WorkingTable::close() {
    // Closing a closed dataset emits nothing.
    if (state_ == State::Inactive)
        return;
    beginReset();
    state_ = State::Inactive;
    table_.clear();
    fields_.clear();
    rows_.clear();
    rowIds_.clear();
    editBackup_.reset();
    autoIncColumn_ = -1;
    current_ = -1;
    bof_ = eof_ = true;
    endReset();
}

void WorkingTable::checkBrowse() {
    // Any move first posts a pending edit or insert. If the post throws, the state stays Edit or
    // Insert and the move does not happen.
    if (state_ == State::Inactive)
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (state_ != State::Browse)
        post();
}

void WorkingTable::scrolled() {
    // afterScroll is emitted only in Browse state and only while controls are enabled.
    if (state_ == State::Browse && disabled_ == 0)
        emit afterScroll();
}

void WorkingTable::beginReset() {
    if (disabled_ == 0)
        emit modelAboutToBeReset();
}

void WorkingTable::endReset() {
    if (disabled_ == 0)
        emit modelReset();
}

void WorkingTable::first() {
    checkBrowse();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    scrolled();
}

void WorkingTable::last() {
    checkBrowse();
    // eof_ is set on reaching the last row, so a following moveBy with a positive distance returns
    // 0 at once.
    current_ = recordCount() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    scrolled();
}

int WorkingTable::moveBy(int distance) {
    checkBrowse();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    // A move toward an end that is already flagged does nothing: forward moves at eof_ and
    // backward moves at bof_ return 0.
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_))
        return 0;
    // The target is clamped to the rows, and the flag of the end it ran past is set. With 5 rows
    // at row 3, moveBy(4) asks for 7, lands on 4, sets eof_ and returns 1. Using long long keeps
    // the sum from overflowing.
    const long long wanted = static_cast<long long>(current_) + distance;
    const int target = static_cast<int>(std::clamp<long long>(wanted, 0, recordCount() - 1));
    eof_ = wanted > recordCount() - 1;
    bof_ = wanted < 0;
    const int moved = target - current_;
    current_ = target;
    if (moved != 0)
        scrolled();
    return moved;
}

void WorkingTable::setRecNo(int recNo) {
    checkBrowse();
    if (rows_.empty())
        return;
    // recNo counts from 1 and is clamped: 0 goes to the first row and a number past the end to the
    // last. Both flags are cleared in every case.
    current_ = std::clamp(recNo, 1, recordCount()) - 1;
    bof_ = eof_ = false;
    scrolled();
}

void WorkingTable::append() {
    checkBrowse();
    if (!isLive())
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
    // The new row goes at the end of the cache with null values and becomes current; it reaches
    // SQLite only when posted. beforeInsert_ keeps the row to return to on cancel.
    const int row = recordCount();
    if (disabled_ == 0)
        emit rowsAboutToBeInserted(row);
    rows_.emplace_back(static_cast<size_t>(fields_.size()));
    rowIds_.push_back(0);
    if (disabled_ == 0)
        emit rowsInserted(row);
    beforeInsert_ = current_;
    current_ = row;
    bof_ = eof_ = false;
    state_ = State::Insert;
}

void WorkingTable::edit() {
    // edit() while already editing or inserting does nothing, so changes made so far are kept.
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    checkBrowse();
    if (!isLive())
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
    if (rows_.empty()) {
        append();
        return;
    }
    // The whole row is copied so that cancel() can restore it.
    editBackup_ = rows_[static_cast<size_t>(current_)];
    state_ = State::Edit;
}

void WorkingTable::writeRow(int row) {
    // An insert binds the values as ?1 to ?N, and an update adds the row's id as ?N+1.
    SqliteStatement& q = state_ == State::Insert ? statements_->insert : statements_->update;
    const auto& values = rows_[static_cast<size_t>(row)];
    // bindHeld passes text without copying. This holds because the row's values do not change
    // during the step.
    for (size_t c = 0; c < values.size(); ++c)
        q.bindHeld(static_cast<int>(c) + 1, values[c]);
    if (state_ == State::Edit)
        q.bind(static_cast<int>(values.size()) + 1, rowIds_[static_cast<size_t>(row)]);
    try {
        q.step();
    } catch (...) {
        // The shared statement is reset on both paths so that the next post can run it again.
        q.reset();
        throw;
    }
    q.reset();
}

void WorkingTable::post() {
    if (state_ == State::Insert) {
        writeRow(current_);
        // The rowid SQLite gave the insert becomes the row's id and, when there is a
        // rowid-mirroring column, that column's value too. A row posted with that column null
        // therefore shows the assigned number.
        const qint64 id = memory_.connection().lastInsertRowId();
        rowIds_[static_cast<size_t>(current_)] = id;
        if (autoIncColumn_ >= 0)
            rows_[static_cast<size_t>(current_)][static_cast<size_t>(autoIncColumn_)] = id;
    } else if (state_ == State::Edit) {
        writeRow(current_);
        // An edit may change the rowid-mirroring column, so the cached id follows it and later
        // updates and deletes still find the row.
        if (autoIncColumn_ >= 0)
            rowIds_[static_cast<size_t>(current_)] =
                rows_[static_cast<size_t>(current_)][static_cast<size_t>(autoIncColumn_)].toLongLong();
        editBackup_.reset();
    } else {
        return;
    }
    state_ = State::Browse;
    if (disabled_ == 0)
        emit rowChanged(current_);
}

void WorkingTable::eraseRow(int row) {
    if (disabled_ == 0)
        emit rowsAboutToBeRemoved(row);
    rows_.erase(rows_.begin() + row);
    rowIds_.erase(rowIds_.begin() + row);
    if (disabled_ == 0)
        emit rowsRemoved(row);
}

void WorkingTable::cancel() {
    if (state_ == State::Insert) {
        // The unposted row is dropped and the cursor returns to the row that was current before
        // append(), clamped to the remaining rows; with no rows it is -1.
        eraseRow(current_);
        current_ = rows_.empty() ? -1 : std::clamp(beforeInsert_, 0, recordCount() - 1);
        bof_ = eof_ = rows_.empty();
    } else if (state_ == State::Edit) {
        // Moving the backup back undoes every setValue since edit().
        rows_[static_cast<size_t>(current_)] = std::move(*editBackup_);
        editBackup_.reset();
        if (disabled_ == 0)
            emit rowChanged(current_);
    } else {
        return;
    }
    state_ = State::Browse;
}

void WorkingTable::remove() {
    // Removing an unposted insert only discards it. A pending edit is also discarded before the
    // posted row is deleted.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    checkBrowse();
    if (rows_.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!isLive())
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
    SqliteStatement& q = statements_->remove;
    // The row is deleted from SQLite by its rowid first; the cached row is erased only after the
    // step succeeds.
    q.bind(1, rowIds_[static_cast<size_t>(current_)]);
    q.step();
    q.reset();
    const int row = current_;
    eraseRow(row);
    // The cursor keeps its index, which now holds the row that followed. Deleting the last of 4
    // rows (index 3) moves it to index 2.
    current_ = rows_.empty() ? -1 : std::min(row, recordCount() - 1);
    bof_ = eof_ = rows_.empty();
    scrolled();
}

// Names are compared without case, and the first match wins.
int WorkingTable::fieldIndex(const QString& field) const {
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int WorkingTable::requireField(const QString& field) const {
    const int index = fieldIndex(field);
    if (index < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(field));
    return index;
}

QVariant WorkingTable::value(const QString& field) const {
    const int index = requireField(field);
    // With no current row, every known field reads as null; an unknown field still throws.
    if (current_ < 0)
        return {};
    return rows_[static_cast<size_t>(current_)][static_cast<size_t>(index)];
}

void WorkingTable::setValue(const QString& field, const QVariant& value) {
    if (state_ != State::Insert && state_ != State::Edit)
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    // Only the cached row changes; SQLite sees the value on post().
    rows_[static_cast<size_t>(current_)][static_cast<size_t>(requireField(field))] = value;
}

void WorkingTable::setValueAt(int column, const QVariant& value) {
    if (state_ != State::Insert && state_ != State::Edit)
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    if (column < 0 || column >= fields_.size())
        throw Error(QStringLiteral("Field number %1 not found").arg(column));
    rows_[static_cast<size_t>(current_)][static_cast<size_t>(column)] = value;
}

QVariant WorkingTable::cell(int row, int column) const {
    // Out-of-range positions read as null instead of throwing.
    if (row < 0 || row >= recordCount() || column < 0 || column >= fields_.size())
        return {};
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void WorkingTable::disableControls() {
    // Calls nest: signals stay off until every disableControls has been matched by an
    // enableControls.
    ++disabled_;
}

void WorkingTable::enableControls() {
    // An unmatched enableControls is ignored. The last matching one emits a full reset because the
    // changes made meanwhile were not signalled.
    if (disabled_ == 0)
        return;
    if (--disabled_ == 0) {
        emit modelAboutToBeReset();
        emit modelReset();
    }
}

}  // namespace yx
