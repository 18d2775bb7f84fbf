/*
 * Exercises the read side of the course content. Each test writes rows into small SQLite databases
 * in a throwaway program folder, then opens a ContentStore on that folder and checks what its
 * queries return. The cases cover clip sounds located through ClipLookup, word accents, units,
 * lessons and texts in table order, words whose fields stay enciphered, the password-keyed
 * resource database, grammar documents and kana. Failures are checked through the messages they
 * carry, which name the missing database file or table.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "TestContent.h"
#include "TestFolder.h"
#include "content/ContentStore.h"
#include "content/Schema.h"
#include "core/Error.h"

namespace yx {
namespace {

// dir must be declared before content, because content is built from dir.path() and members are
// initialised in declaration order.
class ContentStoreTest : public ::testing::Test {
protected:
    test::TestFolder dir;
    test::TestContent content{dir.path()};

    // The message of the yx::Error that `action` throws.
    template <typename F>
    static QString errorOf(F action) {
        // Returns a fixed placeholder when nothing is thrown, so a comparison against an expected
        // message fails with a readable difference.
        try {
            action();
        } catch (const Error& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    }
};

// Each clip is written to the database and table that ClipLookup gives for its code, so the
// lesson-24 word clip shares JapaneseWordSound01 with lesson 1.
TEST_F(ContentStoreTest, ClipSoundByCode) {
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD240101"), "ID3-word-24");
    // A zero-length blob is stored so the checks below can tell an empty clip from a missing one.
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010000"), QByteArray(""));
    content.clip(schema::kJapaneseTextSound01, "Text01", QStringLiteral("QELTK010204"), "ID3-text");
    ContentStore store(content.folder());

    EXPECT_EQ(store.clipSound(QStringLiteral("QELTD240101")), QByteArray("ID3-word-24"));
    EXPECT_EQ(store.clipSound(QStringLiteral("QELTK010204")), QByteArray("ID3-text"));
    // A zero-byte clip is there but empty; an unknown code has no row.
    const auto empty = store.clipSound(QStringLiteral("QELTD010000"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(store.clipSound(QStringLiteral("QELTD010999")).has_value());
    // The code is bound as a parameter, never pasted into the statement.
    EXPECT_FALSE(store.clipSound(QStringLiteral("QELTD01' OR '1'='1")).has_value());
}

// Only JapaneseWordSound01 is written here, so codes that map elsewhere fail, and the message
// names the database that could not be used.
TEST_F(ContentStoreTest, ClipSoundFailures) {
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), "x");
    ContentStore store(content.folder());
    EXPECT_TRUE(errorOf([&] {
                    store.clipSound(QStringLiteral("QELTD250101"));
                }).contains(QStringLiteral("JapaneseWordSound02")));
    EXPECT_TRUE(errorOf([&] {
                    store.clipSound(QStringLiteral("QELTK260101"));
                }).contains(QStringLiteral("JapaneseTextSound02")));
    // ClipLookup gives no location for a lower-case prefix, yet clipSound turns that into an error
    // rather than an empty result; a lesson that is no number throws as well.
    EXPECT_THROW(store.clipSound(QStringLiteral("qeltd010101")), Error);
    EXPECT_THROW(store.clipSound(QStringLiteral("QELTDx10101")), Error);
    // QELTData03.dat was never written.
    EXPECT_EQ(errorOf([&] { store.clipSound(QStringLiteral("QELTK010101")); }),
              QStringLiteral("无法打开数据库 data/QELTData03.dat：文件不存在"));
}

// QELTData01.dat exists with no key and only an unrelated table, so it opens and then Word01 is
// found missing; this message carries the full path, unlike the relative path named for an absent
// file.
TEST_F(ContentStoreTest, MissingTableIsNamed) {
    SqliteDatabase db =
        SqliteDatabase::create(content.folder().path(QStringLiteral("data/QELTData01.dat")), {});
    db.exec(QStringLiteral("CREATE TABLE Other(x TEXT)"));
    ContentStore store(content.folder());
    EXPECT_EQ(errorOf([&] { store.clipSound(QStringLiteral("QELTD010101")); }),
              QStringLiteral("数据库 %1 无法使用：缺少数据表 Word01")
                  .arg(content.folder().path(QStringLiteral("data/QELTData01.dat"))));
}

TEST_F(ContentStoreTest, WordAccentBySoundCode) {
    const auto accent = [&](const char* code, const char* text) {
        content.insert(schema::kJapaneseWordText,
                       QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                       {QString::fromLatin1(code), QString::fromLatin1(text)});
    };
    accent("QELTD010101", "2/2");
    accent("QELTD010102", "5/8+0/2");
    accent("QELTD010103", "9/2");  // malformed: no accent rather than a wrong one
    ContentStore store(content.folder());
    // Each "a/b" part becomes the pair {b, a}, so "5/8+0/2" yields {8, 5} then {2, 0}, in text
    // order.
    EXPECT_EQ(store.wordAccent(QStringLiteral("QELTD010101")), (WordAccent{{2, 2}}));
    EXPECT_EQ(store.wordAccent(QStringLiteral("QELTD010102")), (WordAccent{{8, 5}, {2, 0}}));
    // In "9/2" the first number exceeds the second, and the whole accent is dropped; a code with
    // no row gives the same empty accent.
    EXPECT_EQ(store.wordAccent(QStringLiteral("QELTD010103")), WordAccent());
    EXPECT_EQ(store.wordAccent(QStringLiteral("QELTD010104")), WordAccent());
}

// A course built before accents were kept has no WordAccent table: its words load and have no accent.
TEST_F(ContentStoreTest, CourseWithoutAccentsLoadsWithoutThem) {
    SqliteDatabase db =
        SqliteDatabase::create(content.folder().path(QStringLiteral("data/QELTData.dat")), {});
    // Every table of the word text schema is created except WordAccent, so only that table is
    // absent.
    for (const schema::Table& table :
         schema::findDatabase(QLatin1String(schema::kJapaneseWordText))->tables) {
        if (qstrcmp(table.name, "WordAccent") != 0)
            db.exec(schema::createTableSql(table));
    }
    db.exec(QStringLiteral("INSERT INTO Word(JiaMing, Lesson, SoundCode) VALUES('x', 'L', 'QELTD010101')"));
    ContentStore store(content.folder());
    // words still reads the Word table, and wordAccent answers with an empty accent instead of
    // failing on the missing table.
    EXPECT_EQ(store.words(QStringLiteral("L")).size(), 1u);
    EXPECT_EQ(store.wordAccent(QStringLiteral("QELTD010101")), WordAccent());
}

TEST_F(ContentStoreTest, FilesAreFoundWithoutRegardToCase) {
    content.unit(QStringLiteral("第 1 单元  小李赴日"));
    const ProgramFolder folder = content.folder();
    // The database gets a lower-case name with an upper-case extension, and the store must still
    // find it.
    ASSERT_TRUE(QFile::rename(folder.path(QStringLiteral("data/QELTData.dat")),
                              dir.file(QStringLiteral("data/qeltdata.DAT"))));
    ContentStore store(folder);
    EXPECT_EQ(store.unitTitles(), QStringList{QStringLiteral("第 1 单元  小李赴日")});
}

TEST_F(ContentStoreTest, UnitsAndLessonsInTableOrderWithQuotes) {
    // Single and double quotes in the title must survive the round trip through the queries.
    const QString quoted = QStringLiteral("第 2 单元  O'Brien's \"day\"");
    content.unit(QStringLiteral("第 1 单元  小李赴日"));
    content.unit(quoted);
    // Lessons are inserted out of numeric order and interleaved across units, so results must
    // follow insertion order, not name order.
    content.lesson(QStringLiteral("晨风教程初级第3课"), quoted);
    content.lesson(QStringLiteral("晨风教程初级第1课"), QStringLiteral("第 1 单元  小李赴日"));
    content.lesson(QStringLiteral("晨风教程初级第2课"), quoted);
    ContentStore store(content.folder());
    EXPECT_EQ(store.unitTitles(), (QStringList{QStringLiteral("第 1 单元  小李赴日"), quoted}));
    EXPECT_EQ(store.lessonNames(quoted),
              (QStringList{QStringLiteral("晨风教程初级第3课"), QStringLiteral("晨风教程初级第2课")}));
    EXPECT_TRUE(store.lessonNames(QStringLiteral("no such unit")).isEmpty());
    // The whole list keeps table order across units.
    EXPECT_EQ(store.allLessonNames(),
              (QStringList{QStringLiteral("晨风教程初级第3课"), QStringLiteral("晨风教程初级第1课"),
                           QStringLiteral("晨风教程初级第2课")}));
}

// The lesson-10 text must not match a query for lesson 1, and the fourth lesson name contains %
// and _, which would be wildcards in a LIKE pattern.
TEST_F(ContentStoreTest, AllTextsOfLessonOneExcludeLessonTen) {
    content.text(QStringLiteral("晨风教程初级第1课 基本课文"), QStringLiteral("一"), QStringLiteral("一"),
                 QStringLiteral("QELTK010101"));
    content.text(QStringLiteral("晨风教程初级第10课 基本课文"), QStringLiteral("十"), QStringLiteral("十"),
                 QStringLiteral("QELTK100101"));
    content.text(QStringLiteral("晨风教程初级第1课 应用课文"), QStringLiteral("二"), QStringLiteral("二"),
                 QStringLiteral("QELTK010201"));
    content.text(QStringLiteral("100%_课 基本课文"), QStringLiteral("三"), QStringLiteral("三"),
                 QStringLiteral("QELTK990101"));
    ContentStore store(content.folder());

    // Both text kinds of lesson 1 come back, in the order they were inserted.
    std::vector<TextRecord> all = store.allTexts(QStringLiteral("晨风教程初级第1课"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].soundCode, QStringLiteral("QELTK010101"));
    EXPECT_EQ(all[1].soundCode, QStringLiteral("QELTK010201"));

    // texts narrows the same lesson to one kind of text, here the applied text.
    std::vector<TextRecord> applied =
        store.texts(QStringLiteral("晨风教程初级第1课"), schema::kAppliedText.toString());
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].lesson, QStringLiteral("晨风教程初级第1课 应用课文"));

    // % and _ in a lesson name are taken literally.
    EXPECT_EQ(store.allTexts(QStringLiteral("0%_课")).size(), 1u);
    EXPECT_EQ(store.allTexts(QStringLiteral("%")).size(), 1u);
    // Were _ or % wildcards, these patterns would match the lesson-1 texts.
    EXPECT_TRUE(store.allTexts(QStringLiteral("第_课")).empty());
    EXPECT_TRUE(store.allTexts(QStringLiteral("第%课")).empty());
}

// Arguments left as null QString must come back null, not empty, and kana comes back still
// enciphered.
TEST_F(ContentStoreTest, WordsKeepStoredCiphertextAndNulls) {
    content.word(QStringLiteral("L1"), QString(), QStringLiteral("あ"), QStringLiteral("a"), QString(),
                 QString(), QStringLiteral("QELTD010101"));
    ContentStore store(content.folder());
    const std::vector<WordRecord> words = store.words(QStringLiteral("L1"));
    ASSERT_EQ(words.size(), 1u);
    EXPECT_TRUE(words[0].kanji.isNull());
    EXPECT_TRUE(words[0].chinese.isNull());
    // Sixteen characters are the hex form of one 8-byte block, showing the field was returned as
    // stored.
    EXPECT_EQ(words[0].kana.size(), 16);  // enciphered
    EXPECT_EQ(words[0].roman, QStringLiteral("a"));
}

// Resource.dat is keyed with the content password, so opening it with no key reads as not a
// database and a wrong password fails too; the store opens it through its keys.
TEST_F(ContentStoreTest, ResourceDatabaseNeedsItsPassword) {
    content.insert(schema::kResourceData, QStringLiteral("INSERT INTO ICO(ICO) VALUES(?)"),
                   {QByteArray("icon-1")});
    content.insert(schema::kResourceData, QStringLiteral("INSERT INTO ICO(ICO) VALUES(?)"),
                   {QByteArray("icon-2")});
    const QString path = content.folder().path(QStringLiteral("data/Resource.dat"));
    try {
        SqliteDatabase::openReadOnly(path, QStringLiteral("data/Resource.dat"), {});
        FAIL() << "the keyed picture database opened without its password";
    } catch (const SqliteError& e) {
        EXPECT_EQ(e.code(), SQLITE_NOTADB);
    }
    EXPECT_THROW(SqliteDatabase::openReadOnly(path, QStringLiteral("data/Resource.dat"), "wrong password"),
                 SqliteError);

    ContentStore store(content.folder());
    // Icons are numbered from 1 in insertion order; 0 and a number past the count give an empty
    // array.
    EXPECT_EQ(store.iconCount(), 2);
    EXPECT_EQ(store.icon(2), QByteArray("icon-2"));
    EXPECT_TRUE(store.icon(3).isEmpty());
    EXPECT_TRUE(store.icon(0).isEmpty());
}

// The tree row and the document both use a title containing an apostrophe, so titles must be
// matched as values; Introduction has no rows, so its tree is empty.
TEST_F(ContentStoreTest, DocumentsByTitleWithQuote) {
    content.insert(schema::kGrammar,
                   QStringLiteral("INSERT INTO VeloraCJ_TV(Key, Parent, List) VALUES(?, ?, ?)"),
                   {1, 0, QStringLiteral("助词「は」")});
    content.insert(schema::kGrammar,
                   QStringLiteral("INSERT INTO VeloraCJ_TV(Key, Parent, List) VALUES(?, ?, ?)"),
                   {2, 1, QStringLiteral("it's")});
    content.insert(schema::kGrammar, QStringLiteral("INSERT INTO VeloraCJ_Data(Title, Data) VALUES(?, ?)"),
                   {QStringLiteral("it's"), QByteArray("{\\rtf1 doc}")});
    ContentStore store(content.folder());
    const auto tree = store.documentTree(DocumentSet::VeloraCJ);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[1].key, 2);
    EXPECT_EQ(tree[1].parent, 1);
    EXPECT_EQ(tree[1].list, QStringLiteral("it's"));
    EXPECT_EQ(store.document(DocumentSet::VeloraCJ, QStringLiteral("it's")), QByteArray("{\\rtf1 doc}"));
    // An unknown title gives no value rather than an empty document.
    EXPECT_FALSE(store.document(DocumentSet::VeloraCJ, QStringLiteral("none")).has_value());
    EXPECT_TRUE(store.documentTree(DocumentSet::Introduction).empty());
}

TEST_F(ContentStoreTest, KanaAndExamples) {
    // Two kana rows of different Type are inserted, and the second has a null FaYin blob.
    const QString insertVoice = QStringLiteral(
        "INSERT INTO Voice(ChaXunBZ, PingJia, PianJia, LuoMa, Type, FaYin, Sound) VALUES(?,?,?,?,?,?,?)");
    content.insert(schema::kJapaneseVoice, insertVoice,
                   {QStringLiteral("001"), QStringLiteral("あ"), QStringLiteral("ア"), QStringLiteral("a"),
                    QStringLiteral("QingYing"), QByteArray("rule"), QByteArray("RIFF-a")});
    content.insert(schema::kJapaneseVoice, insertVoice,
                   {QStringLiteral("047"), QStringLiteral("が"), QStringLiteral("ガ"), QStringLiteral("ga"),
                    QStringLiteral("ZhuoYing"), QByteArray(), QByteArray("RIFF-ga")});
    content.insert(
        schema::kJapaneseVoice,
        QStringLiteral(
            "INSERT INTO Word(ChaXunBZ, Japanese_HanZhi, Japanese_JiaMing, Chinese) VALUES(?,?,?,?)"),
        {QStringLiteral("001"), QStringLiteral("愛"), QStringLiteral("あい"), QStringLiteral("爱")});
    ContentStore store(content.folder());
    EXPECT_EQ(store.kana().size(), 2u);
    // Filtering by kVoicedSounds keeps only the ZhuoYing row.
    const auto voiced = store.kana(QLatin1String(schema::kVoicedSounds));
    ASSERT_EQ(voiced.size(), 1u);
    EXPECT_EQ(voiced[0].sound, QByteArray("RIFF-ga"));
    ASSERT_TRUE(store.kanaByCode(QStringLiteral("001")).has_value());
    // pronunciation carries the FaYin blob of the row whose ChaXunBZ is the given code.
    EXPECT_EQ(store.kanaByCode(QStringLiteral("001"))->pronunciation, QByteArray("rule"));
    EXPECT_FALSE(store.kanaByCode(QStringLiteral("002")).has_value());
    // Examples come from the Word table rows that share the kana's ChaXunBZ code.
    const auto examples = store.kanaExamples(QStringLiteral("001"));
    ASSERT_EQ(examples.size(), 1u);
    EXPECT_EQ(examples[0].kana, QStringLiteral("あい"));
}

// Building the store does not need the keys file; the error surfaces only when keys() is called.
TEST_F(ContentStoreTest, MissingKeysFileIsAnError) {
    QFile::remove(content.folder().path(QLatin1String(ContentKeys::kFile)));
    ContentStore store(content.folder());
    EXPECT_THROW(store.keys(), Error);
}

}  // namespace
}  // namespace yx
