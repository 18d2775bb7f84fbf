// Field decipher and the lesson load of the word frames: the query, three deciphered fields a row and the
// appends into the working table.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "content/ContentStore.h"
#include "content/ConvertCode.h"
#include "content/DesCrypt.h"
#include "content/LessonLoader.h"
#include "content/Schema.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"

namespace {

using namespace yx;

// One key string serves the three cipher benchmarks below. LessonContent enciphers with the
// generated word key instead.
const QByteArray kKeyString = "a 32-byte key string for a field";

void BM_DecryptHexStr16ByteField(benchmark::State& state) {
    // The hex text is made once, before the loop, so only the decipher call is timed.
    const QString hex = EncryptToHexStr("sixteen-byte-fld", kKeyString);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecryptHexStr(hex, kKeyString));
}
BENCHMARK(BM_DecryptHexStr16ByteField);

void BM_DecryptToJapanese16ByteField(benchmark::State& state) {
    const QString hex = EncryptFromJapanese(QStringLiteral("がくせいです"), kKeyString);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecryptToJapanese(hex, kKeyString));
}
BENCHMARK(BM_DecryptToJapanese16ByteField);

// Times FoldKey and the DesCipher constructor together, with no data deciphered.
void BM_DesKeySchedule(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DesCipher(FoldKey(kKeyString)));
}
BENCHMARK(BM_DesKeySchedule);

// A content folder whose word table holds `lessons` lessons of 100 words each.
class LessonContent {
public:
    // Builds a temporary content folder with freshly generated keys saved in it and the word and
    // text tables. It inserts lessons × 100 word rows, then creates the indexes after the rows are
    // in. Three fields are enciphered with the word key, and the rest are stored plain.
    explicit LessonContent(int lessons) {
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        keys_ = ContentKeys::generate();
        keys_.save(dir_.filePath(QLatin1String(ContentKeys::kFile)));
        SqliteDatabase db = SqliteDatabase::create(dir_.filePath(QStringLiteral("data/QELTData.dat")), {});
        for (const schema::Table& table : schema::kWordTextTables)
            db.exec(schema::createTableSql(table));
        // One transaction holds all the inserts; without it, SQLite would commit each INSERT on
        // its own.
        db.exec(QStringLiteral("BEGIN"));
        SqliteStatement insert =
            db.prepare(QStringLiteral("INSERT INTO Word(HanZi, JiaMing, Roman, CiXing, Chinese, Lesson, "
                                      "SoundCode) VALUES(?,?,?,?,?,?,?)"));
        const QByteArray key = keys_.wordKey();
        for (int lesson = 1; lesson <= lessons; ++lesson) {
            for (int w = 1; w <= 100; ++w) {
                insert.bind(1, EncryptFromJapanese(QStringLiteral("学生%1").arg(w), key));
                insert.bind(2, EncryptFromJapanese(QStringLiteral("がくせい%1").arg(w), key));
                insert.bind(3, QStringLiteral("gakusei"));
                insert.bind(4, QStringLiteral("名"));
                insert.bind(5, EncryptFromChinese(QStringLiteral("学生%1").arg(w), key));
                insert.bind(6, QStringLiteral("晨风教程初级第%1课").arg(lesson));
                // The sound code is the lesson padded to two digits and the word to four, so
                // lesson 3, word 7 gives QELTD030007.
                insert.bind(7, QStringLiteral("QELTD%1%2")
                                   .arg(lesson, 2, 10, QLatin1Char('0'))
                                   .arg(w, 4, 10, QLatin1Char('0')));
                insert.step();
                // Resetting after each step lets the same prepared statement be bound again for
                // the next row.
                insert.reset();
            }
        }
        db.exec(QStringLiteral("COMMIT"));
        for (const QString& index : schema::indexSql(schema::kDatabases[1]))
            db.exec(index);
    }
    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }

private:
    // The temporary folder is deleted when the LessonContent is destroyed, so the paths from
    // folder() only hold while it lives.
    QTemporaryDir dir_;
    ContentKeys keys_;
};

// Arg: lessons in the word table (the loaded lesson is always 100 words).
void BM_LoadLesson100Words(benchmark::State& state) {
    // Arg 1 against arg 30 shows whether loading lesson 1 slows as the table grows from 100 to
    // 3000 rows. Each iteration loads shuffled into the same WorkingTable, and a load that does
    // not end with 100 records is reported as an error.
    const LessonContent content(static_cast<int>(state.range(0)));
    ContentStore store(content.folder());
    WorkingTable table(store.memory());
    ManualClock clock;
    for (auto _ : state) {
        const LessonLoad load =
            loadLessonWords(store, table, QStringLiteral("WordTemp"), QStringLiteral("晨风教程初级第1课"),
                            WordColumns::WithMark, {.shuffled = true}, clock);
        if (table.recordCount() != 100 || load.recordCount != 100)
            state.SkipWithError("lesson did not load");
    }
}
BENCHMARK(BM_LoadLesson100Words)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// The stages of a load on their own: the source query, the table script, 100 appends of ten fields.
void BM_WordQuery100(benchmark::State& state) {
    const LessonContent content(static_cast<int>(state.range(0)));
    ContentStore store(content.folder());
    // Times only the word query for lesson 1, with nothing written to a working table.
    for (auto _ : state)
        benchmark::DoNotOptimize(store.words(QStringLiteral("晨风教程初级第1课")));
}
BENCHMARK(BM_WordQuery100)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// Column script for the WordTemp table: ten columns with ID first. BM_WorkingTableScript and
// BM_Append100Rows both open tables from it.
QStringList wordTempScript() {
    return workingTableScript(QStringLiteral("WordTemp"),
                              {QStringLiteral("ID AUTOINC"), QStringLiteral("JapaneseFull STRING(200)"),
                               QStringLiteral("HanZi STRING(200)"), QStringLiteral("JiaMing STRING(200)"),
                               QStringLiteral("Roman STRING(200)"), QStringLiteral("CiXing STRING(10)"),
                               QStringLiteral("Chinese STRING(200)"), QStringLiteral("Lesson STRING(50)"),
                               QStringLiteral("SoundCode STRING(50)"), QStringLiteral("GD_Flag CHAR(1)")});
}

void BM_WorkingTableScript(benchmark::State& state) {
    MemoryDatabase memory;
    WorkingTable table(memory);
    const QStringList script = wordTempScript();
    for (auto _ : state)
        table.open(script);
}
BENCHMARK(BM_WorkingTableScript)->Unit(benchmark::kMicrosecond);

void BM_Append100Rows(benchmark::State& state) {
    MemoryDatabase memory;
    WorkingTable table(memory);
    const QStringList script = wordTempScript();
    const QString value = QStringLiteral("がくせい");
    for (auto _ : state) {
        // The table is reopened outside the timing, so each timed pass appends to a freshly opened
        // table. Only the 100 appends, their setValueAt calls on columns 1–9 and the posts are
        // timed; column 0, ID, is never set.
        state.PauseTiming();
        table.open(script);
        state.ResumeTiming();
        for (int row = 0; row < 100; ++row) {
            table.append();
            for (int c = 1; c < 10; ++c)
                table.setValueAt(c, value);
            table.post();
        }
    }
}
BENCHMARK(BM_Append100Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
