/*
 * Tests WorkingTable, a cursor over a table in a MemoryDatabase, and WorkingTableModel, which
 * shows chosen columns of it. workingTableScript builds a script that drops the table, creates it
 * and selects from it. Opening that script gives a live table, where append, edit, remove and post
 * write through to the database; any other final select gives a read-only view. Tests reread what
 * was written by opening a second WorkingTable on the same database. They cover navigation, when
 * afterScroll fires, nesting of disableControls and enableControls, errors on bad use, text that
 * comes back unchanged, and the model's resets and inserts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/WorkingTable.h"
#include "content/WorkingTableModel.h"
#include "core/Error.h"

namespace yx {
namespace {

// Counts the emissions of one signal.
class Count {
public:
    // The lambda takes no arguments, so Count fits any signal, and each emission adds one whatever
    // the signal carries.
    template <typename Sender, typename Signal>
    Count(Sender* sender, Signal signal) {
        QObject::connect(sender, signal, [this] { ++count_; });
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

class WorkingTableTest : public ::testing::Test {
protected:
    // The memory database is declared first because the table is built on it.
    MemoryDatabase memory;
    WorkingTable table{memory};

    // A script for WordTemp with an auto-numbered ID, sized text columns, a one-character Flag and
    // a wide-string column.
    QStringList script() {
        return workingTableScript(QStringLiteral("WordTemp"),
                                  {QStringLiteral("ID AUTOINC"), QStringLiteral("Word STRING(200)"),
                                   QStringLiteral("CiXing STRING(10)"), QStringLiteral("Flag CHAR(1)"),
                                   QStringLiteral("Wide WideString(200)")});
    }
    // Appends rows with Word "w1" … "wn".
    void fill(int n) {
        // Each row is appended, given a Word and posted; ID is left for the database to number.
        for (int i = 1; i <= n; ++i) {
            table.append();
            table.setValue(QStringLiteral("Word"), QStringLiteral("w%1").arg(i));
            table.post();
        }
    }
};

TEST_F(WorkingTableTest, ScriptRunsOnFreshDatabaseAndRecreatesTable) {
    EXPECT_EQ(script().first(), QStringLiteral("Drop table WordTemp;"));
    EXPECT_EQ(script().last(), QStringLiteral("select * from WordTemp;"));
    table.open(script());  // no WordTemp yet: the drop is no error
    EXPECT_TRUE(table.isLive());
    EXPECT_EQ(table.fieldNames(), (QStringList{"ID", "Word", "CiXing", "Flag", "Wide"}));
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(table.recNo(), 0);
    // An empty table is at both ends at once, with recNo 0.
    EXPECT_TRUE(table.bof() && table.eof());
    fill(2);

    // Opening the same script from a second table drops the rows the first table wrote.
    WorkingTable again(memory);
    again.open(script());
    EXPECT_EQ(again.recordCount(), 0);  // dropped and made anew
}

// Opening the same script again gives what a table made anew gives: no rows, numbers from 1 and appends,
// edits and deletes written through; also when another working table has made the table over with other
// columns in between.
TEST_F(WorkingTableTest, ReopeningTheSameScriptStartsFromAFreshTable) {
    // Uses a fresh table for each read, so the check sees what is stored rather than the cursor's
    // own rows.
    const auto reread = [this] {
        auto rows = std::make_unique<WorkingTable>(memory);
        rows->open(QStringLiteral("select * from WordTemp"));
        return rows;
    };
    table.open(script());
    fill(3);
    table.open(script());
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(reread()->recordCount(), 0);
    fill(3);
    // Reopening restarted the numbering, so the third row appended after it gets ID 3, not 6.
    EXPECT_EQ(table.value(QStringLiteral("ID")).toLongLong(), 3);
    table.first();
    table.edit();
    table.setValue(QStringLiteral("Word"), QStringLiteral("edited"));
    table.post();
    table.next();
    // next from row 1 lands on w2, so w2 is deleted, leaving "edited" with ID 1 and then w3.
    table.remove();
    auto rows = reread();
    ASSERT_EQ(rows->recordCount(), 2);
    EXPECT_EQ(rows->text(QStringLiteral("Word")), QStringLiteral("edited"));
    EXPECT_EQ(rows->value(QStringLiteral("ID")).toLongLong(), 1);
    rows->next();
    EXPECT_EQ(rows->text(QStringLiteral("Word")), QStringLiteral("w3"));

    // Another table remakes WordTemp with other columns. Reopening the first script must bring
    // back its own columns, empty, with IDs starting again at 1.
    WorkingTable other(memory);
    other.open(workingTableScript(QStringLiteral("WordTemp"),
                                  {QStringLiteral("ID AUTOINC"), QStringLiteral("Other STRING(5)")}));
    other.append();
    other.post();
    table.close();
    table.open(script());
    EXPECT_EQ(table.fieldNames(), (QStringList{"ID", "Word", "CiXing", "Flag", "Wide"}));
    EXPECT_EQ(table.recordCount(), 0);
    fill(1);
    rows = reread();
    EXPECT_EQ(rows->fieldNames(), table.fieldNames());
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->value(QStringLiteral("ID")).toLongLong(), 1);
}

TEST_F(WorkingTableTest, SizedTypesAreTextAndAutoIncNumbersRows) {
    table.open(script());
    table.append();
    // The ID stays null while the row is being appended; the database fills it in on post.
    EXPECT_TRUE(table.value(QStringLiteral("ID")).isNull());
    table.setValue(QStringLiteral("word"), QStringLiteral("007"));  // field names ignore case
    table.setValue(QStringLiteral("Flag"), QStringLiteral("0"));
    table.post();
    table.append();
    table.post();
    WorkingTable reread(memory);
    reread.open(QStringLiteral("select * from WordTemp"));
    ASSERT_EQ(reread.recordCount(), 2);
    EXPECT_EQ(reread.text(QStringLiteral("Word")), QStringLiteral("007"));  // TEXT affinity keeps the zeros
    EXPECT_EQ(reread.value(QStringLiteral("ID")).toLongLong(), 1);
    reread.next();
    EXPECT_EQ(reread.value(QStringLiteral("ID")).toLongLong(), 2);
    table.first();
    // After the posts, the cursor sees the ID the database gave the first row.
    EXPECT_EQ(table.value(QStringLiteral("ID")).toLongLong(), 1);
}

TEST_F(WorkingTableTest, TextComesBackFromTheTableAsItWasWritten) {
    // Each value in a row of its own; the rows are read back and searched by SQL in the memory database.
    const QStringList values = {
        QStringLiteral("がくせい"),
        QStringLiteral("学生 『がくせい』"),
        QStringLiteral("晨风教程初级第1课"),
        QStringLiteral("𠮟る"),  // outside the BMP: a surrogate pair
        QStringLiteral("a'b\"c;d"),
        QString(QChar(0xFF5E)),
        QStringLiteral(""),
    };
    table.open(script());
    for (const QString& value : values) {
        table.append();
        table.setValue(QStringLiteral("Word"), value);
        table.setValue(QStringLiteral("Wide"), value + value);
        table.post();
    }
    WorkingTable reread(memory);
    reread.open(QStringLiteral("select * from WordTemp"));
    // Each value has its own row, and they are read back in the order they were written.
    ASSERT_EQ(reread.recordCount(), values.size());
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(reread.text(QStringLiteral("Word")), value);
        EXPECT_EQ(reread.text(QStringLiteral("Wide")), value + value);
        // An empty string is stored as empty text, not as null.
        EXPECT_FALSE(reread.value(QStringLiteral("Word")).isNull());
        SqliteStatement count =
            memory.connection().prepare(QStringLiteral("SELECT count(*), max(length(Word)) FROM WordTemp "
                                                       "WHERE Word = ?1"));
        count.bind(1, value);
        ASSERT_TRUE(count.step());
        EXPECT_EQ(count.integer(0), 1);
        // SQLite's length counts characters, so the surrogate pair has to count as one code point,
        // matching toUcs4, for the check to pass.
        EXPECT_EQ(count.integer(1), value.toUcs4().size());
        reread.next();
    }
}

TEST_F(WorkingTableTest, BadScriptThrowsAndLeavesTableClosed) {
    // A failed open throws Error and leaves the table inactive, and moving on a closed table
    // throws too.
    EXPECT_THROW(table.open(QStringLiteral("select * from NoSuchTable;")), Error);
    EXPECT_FALSE(table.isActive());
    EXPECT_THROW(table.first(), Error);
    table.open(script());
    // An unknown field name throws.
    EXPECT_THROW(table.value(QStringLiteral("Nope")), Error);
    EXPECT_THROW(table.setValue(QStringLiteral("Word"), QStringLiteral("x")), Error);  // not appending
}

TEST_F(WorkingTableTest, NavigationRecNoBofEof) {
    table.open(script());
    fill(3);
    table.first();
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_TRUE(table.bof());
    EXPECT_FALSE(table.eof());
    table.next();
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));
    EXPECT_FALSE(table.bof());
    table.next();
    EXPECT_FALSE(table.eof());
    table.next();
    // eof becomes true only after a next that cannot move, and recNo stays on the last row, 3.
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recNo(), 3);
    // moveBy returns the rows actually moved. From row 3, a request of -5 stops at row 1 after -2
    // and sets bof.
    EXPECT_EQ(table.moveBy(-5), -2);
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table.moveBy(1), 1);
    table.last();
    EXPECT_EQ(table.recNo(), 3);
    // last sets eof at once, just as first sets bof.
    EXPECT_TRUE(table.eof());
    table.setRecNo(2);
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));
}

TEST_F(WorkingTableTest, AfterScrollOncePerMoveNeverWhileAppendingOrDisabled) {
    table.open(script());
    Count spy(&table, &WorkingTable::afterScroll);
    fill(3);
    EXPECT_EQ(spy.count(), 0);  // appends and posts do not scroll

    table.first();
    EXPECT_EQ(spy.count(), 1);
    // first reports even when the cursor is already on the first row, while next at the end and
    // moveBy(0) report nothing.
    table.first();  // positioning always reports, even on the same row
    EXPECT_EQ(spy.count(), 2);
    table.next();
    table.next();
    EXPECT_EQ(spy.count(), 4);
    table.next();  // at the end: no move
    EXPECT_EQ(spy.count(), 4);
    table.prior();
    EXPECT_EQ(spy.count(), 5);
    table.moveBy(0);
    EXPECT_EQ(spy.count(), 5);

    table.edit();
    table.setValue(QStringLiteral("Word"), QStringLiteral("edited"));
    table.post();
    EXPECT_EQ(spy.count(), 5);

    // disableControls nests. After two calls, one enableControls still leaves controls disabled,
    // so last does not report. The second enableControls does not report either.
    table.disableControls();
    table.disableControls();
    table.first();
    table.next();
    table.enableControls();
    table.last();
    EXPECT_EQ(spy.count(), 5);
    table.enableControls();
    EXPECT_EQ(spy.count(), 5);  // enabling does not scroll
    table.first();
    EXPECT_EQ(spy.count(), 6);
}

TEST_F(WorkingTableTest, DeleteMakesNextRowCurrentAndReports) {
    table.open(script());
    fill(3);
    Count spy(&table, &WorkingTable::afterScroll);
    table.first();
    // Deleting reports a scroll, since the next row becomes current; here first counts 1 and
    // remove counts 2.
    table.remove();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));
    table.last();
    table.remove();
    // Deleting the last row makes the row before it current.
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));
    table.remove();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.value(QStringLiteral("Word")).isNull());
    // With no rows left, values read as null and another remove throws.
    EXPECT_THROW(table.remove(), Error);

    WorkingTable reread(memory);
    reread.open(QStringLiteral("select * from WordTemp"));
    EXPECT_EQ(reread.recordCount(), 0);  // deletes reached the table
}

TEST_F(WorkingTableTest, EditAndCancelWriteThroughOrRestore) {
    table.open(script());
    fill(2);
    table.first();
    table.edit();
    table.setValue(QStringLiteral("Flag"), QStringLiteral("1"));
    table.post();
    table.next();
    table.edit();
    table.setValue(QStringLiteral("Word"), QStringLiteral("discarded"));
    // cancel restores the row as it was before edit. Cancelling an append discards the new row and
    // returns to the row that was current.
    table.cancel();
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));
    table.append();
    table.cancel();
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.text(QStringLiteral("Word")), QStringLiteral("w2"));

    WorkingTable reread(memory);
    reread.open(QStringLiteral("select * from WordTemp"));
    EXPECT_EQ(reread.text(QStringLiteral("Flag")), QStringLiteral("1"));
    reread.next();
    EXPECT_EQ(reread.text(QStringLiteral("Word")), QStringLiteral("w2"));
    // Moving while appending posts the row first.
    table.append();
    table.setValue(QStringLiteral("Word"), QStringLiteral("w3"));
    table.first();
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.state(), WorkingTable::State::Browse);
}

TEST_F(WorkingTableTest, OtherFinalSelectIsReadOnly) {
    table.open(script());
    fill(3);
    WorkingTable view(memory);
    // A select other than the script's own is read-only, so append throws; its order by puts w3
    // first.
    view.open(QStringLiteral("select Word from WordTemp where ID > 1 order by ID desc"));
    EXPECT_FALSE(view.isLive());
    ASSERT_EQ(view.recordCount(), 2);
    EXPECT_EQ(view.text(QStringLiteral("Word")), QStringLiteral("w3"));
    EXPECT_THROW(view.append(), Error);
}

TEST_F(WorkingTableTest, ModelShowsChosenColumnsAndRefreshesOnceWhenEnabled) {
    table.open(script());
    // The model takes pairs of field name and header, and shows only those columns in that order.
    WorkingTableModel model(table, {{QStringLiteral("Word"), QStringLiteral("日文")},
                                    {QStringLiteral("Flag"), QStringLiteral("标记")}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("日文"));

    Count resets(&model, &QAbstractItemModel::modelReset);
    Count inserts(&model, &QAbstractItemModel::rowsInserted);
    table.disableControls();
    fill(3);
    // While controls are disabled, the model does not follow the appends. Enabling them gives a
    // single reset and no row inserts.
    EXPECT_EQ(model.rowCount(), 0);  // held back while disabled
    table.enableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("w3"));
    // The vertical header is the 1-based row number, so row index 2 shows 3.
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toInt(), 3);

    // With controls enabled, each append gives one rowsInserted, and a remove drops the row from
    // the model.
    fill(1);  // live again
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    table.first();
    table.remove();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("w2"));
}

}  // namespace
}  // namespace yx
