#pragma once
// The in-memory database "MEMORY" and the live, editable dataset over one of its working tables (a frame's
// word or sentence table).
//
// A working table is made by a script of statements run in order, e.g. for the word frame:
//   "Drop table WordTemp;", "Create table WordTemp(", "  ID AUTOINC,", "  HanZi STRING(200),", …,
//   "  GD_Flag CHAR(1)", "  );", "select * from WordTemp;"
// Dropping a table that does not exist is not an error. Column types AUTOINC (integer primary key
// autoincrement, assigned on Post), STRING(n), CHAR(n) and WideString(n) (text; n is not enforced) are
// understood. The result of the last statement becomes the dataset's rows, held in memory; when that
// statement is "select * from <table>", the dataset is live: appends, edits and deletes are written through
// to the table. Any other final select gives a read-only dataset.
//
// Navigation and the current row. Rows are numbered from 1 (RecNo); an empty dataset has RecNo 0. Bof is set
// by first() and by a prior()/moveBy() that hits the first row's edge; Eof likewise at the last row, and
// both are set on an empty dataset.
//
// The afterScroll() signal (the frame's row-change handler listens to it) is emitted once at the end of each
// call that positions the dataset while it is in browse state and its controls are enabled:
//   - first(), last() and setRecNo(): always, even when the current row stays the same;
//   - next(), prior(), moveBy(): only when the current row changed (not at the edges);
//   - remove(): always (the next row, or the new last row, is current; none when the table is empty);
//   - open(): never (frames disable controls after opening and fill the table);
//   - append(), edit(), setValue(), post(), cancel(): never;
//   - enableControls(): never; frames show the current row themselves after a load.
// While controls are disabled (disableControls() nests) no afterScroll() is emitted and the row signals
// for attached models are held back; enableControls() of the outermost level emits modelReset() once.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "content/Sqlite.h"

namespace yx {

// The in-memory database "MEMORY": one private SQLite connection that holds the working tables, in UTF-16
// like the values written to them.
class MemoryDatabase {
public:
    MemoryDatabase();
    SqliteDatabase& connection() { return db_; }

private:
    SqliteDatabase db_;
};

// The lines of the working-table script for `table` with the given column definitions (one per line, e.g.
// "ID AUTOINC"): "Drop table T;", "Create table T(", "  col,", …, "  last", "  );", "select * from T;".
QStringList workingTableScript(const QString& table, const QStringList& columns);

class WorkingTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };

    explicit WorkingTable(MemoryDatabase& memory, QObject* parent = nullptr);
    ~WorkingTable() override;

    // Runs `script` (lines joined by line breaks) and opens the result of its last statement at its first
    // row. Throws yx::Error for a statement the engine refuses; the dataset is then closed.
    MemoryDatabase& memory() const { return memory_; }

    void open(const QStringList& script);
    void open(const QString& script);
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isLive() const { return !table_.isEmpty(); }
    // The live table's name, or empty.
    const QString& tableName() const { return table_; }

    // Navigation (browse state; an open append or edit is posted first).
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    // Moves by `distance` rows, stopping at the edges; returns the number of rows moved.
    int moveBy(int distance);
    int recNo() const { return current_ + 1; }
    void setRecNo(int recNo);
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const { return rows_.empty(); }

    // Appending: append() adds an empty row at the end and makes it current; setValue() fills it; post()
    // writes it to the table (the AUTOINC column gets its number); cancel() removes it again.
    void append();
    // Editing the current row: edit(), setValue()…, post() or cancel().
    void edit();
    void post();
    void cancel();
    // Deletes the current row; the next row becomes current (the previous one when it was the last).
    void remove();

    // Fields by name, without regard to case. Reading with no current row gives a null QVariant; an
    // unknown name throws yx::Error("Field 'X' not found").
    QStringList fieldNames() const { return fields_; }
    int fieldIndex(const QString& field) const;  // -1 when unknown
    QVariant value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    // Writes a field of the row being appended or edited; throws yx::Error in any other state.
    void setValue(const QString& field, const QVariant& value);
    // The same by field index (fieldIndex()), for bulk fills.
    void setValueAt(int column, const QVariant& value);
    // The value of row `row` (0-based) and column `column`; for models.
    QVariant cell(int row, int column) const;

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

signals:
    // The current row changed while browsing (see the rules above).
    void afterScroll();
    // Row-level changes for attached models; not emitted while controls are disabled.
    void rowsAboutToBeInserted(int row);
    void rowsInserted(int row);
    void rowsAboutToBeRemoved(int row);
    void rowsRemoved(int row);
    void rowChanged(int row);
    void modelAboutToBeReset();
    void modelReset();

private:
    struct Statements;
    // What a script of the plain form (drop, create, select * of one table) made, while the database's schema
    // stays as that open left it.
    struct Shape {
        QString script;
        QString table;
        QStringList fields;
        int autoIncColumn = -1;
        qint64 schemaVersion = 0;
        // Empties the table; with an AUTOINC column, its numbering starts again from 1 (a table made anew).
        SqliteStatement empty;
        std::optional<SqliteStatement> restartNumbering;
    };
    // Opens `script` again by emptying the table it made last time, when it can: the same script, and the
    // schema untouched since (no other table dropped or made in between). The table's statements stay
    // prepared. False when the script has to run.
    bool reopenEmptied(const QString& script);
    // Remembers the shape of the plain-form table just made by `script`, with the statements that empty it.
    void keepShape(const QString& script);
    // The schema version of the in-memory database, which every CREATE and DROP changes.
    qint64 schemaVersion();
    int requireField(const QString& field) const;
    void checkBrowse();
    void scrolled();
    // Takes row `row` out of the held rows, telling attached models unless controls are disabled.
    void eraseRow(int row);
    void beginReset();
    void endReset();
    void writeRow(int row);

    MemoryDatabase& memory_;
    State state_ = State::Inactive;
    QString table_;
    QStringList fields_;
    int autoIncColumn_ = -1;
    std::vector<std::vector<QVariant>> rows_;
    std::vector<qint64> rowIds_;
    std::optional<std::vector<QVariant>> editBackup_;
    int current_ = -1;
    int beforeInsert_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    int disabled_ = 0;
    // The live table's statements; kept with `shape_` for a reopen after close().
    std::unique_ptr<Statements> statements_;
    std::optional<Shape> shape_;
    std::optional<SqliteStatement> schemaVersionQuery_;
};

}  // namespace yx
