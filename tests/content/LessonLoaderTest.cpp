/*
 * Tests the lesson loaders against a small content folder built in SetUp: three words of lesson 1,
 * one word of lesson 2, and one basic and one applied text of lesson 1. Each test calls
 * loadLessonWords, loadLessonTexts or loadGameWords to fill the fixture's WorkingTable from the
 * ContentStore, and for the game a second table of sounds too. It then reads whole columns back
 * through the column helper and checks row order, values, field names and the returned LessonLoad.
 * For shuffled loads, the test reseeds the shared generator from the same ManualClock and draws an
 * OrderList, and expects the loader's order to match it. gameDisplayForm is also checked on its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestContent.h"
#include "TestFolder.h"
#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "content/Random.h"
#include "content/Schema.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"

namespace yx {
namespace {

// Builds the content once per test; every test starts from a fresh folder and fresh tables.
class LessonLoaderTest : public ::testing::Test {
protected:
    // The column checks below show the argument order of content.word: lesson, HanZi, JiaMing,
    // Roman, CiXing, Chinese, then SoundCode. The second word has no HanZi and no Chinese, and the
    // third has no CiXing. The lesson-2 word must never appear in a lesson-1 load.
    void SetUp() override {
        const QString lesson = QStringLiteral("晨风教程初级第1课");
        content.word(lesson, QStringLiteral("学生"), QStringLiteral("がくせい"), QStringLiteral("gakusei"),
                     QStringLiteral("名"), QStringLiteral("学生"), QStringLiteral("QELTD010101"));
        content.word(lesson, QString(), QStringLiteral("はい"), QStringLiteral("hai"), QStringLiteral("感"),
                     QString(), QStringLiteral("QELTD010102"));
        content.word(lesson, QStringLiteral("先生"), QStringLiteral("せんせい"), QStringLiteral("sensei"),
                     QString(), QStringLiteral("老师"), QStringLiteral("QELTD010103"));
        content.word(QStringLiteral("晨风教程初级第2课"), QString(), QStringLiteral("いいえ"),
                     QStringLiteral("iie"), QString(), QStringLiteral("不"), QStringLiteral("QELTD020101"));
        // A text's lesson key is the lesson name, a space and the text's kind. Passing the applied
        // kind to loadLessonTexts picks only the second text.
        content.text(lesson + QStringLiteral(" 基本课文"), QStringLiteral("私は学生です。"),
                     QStringLiteral("我是学生。"), QStringLiteral("QELTK010101"));
        content.text(lesson + QStringLiteral(" 应用课文"), QStringLiteral("はい、そうです。"),
                     QStringLiteral("是的。"), QStringLiteral("QELTK010201"));
    }

    // Walks from the first record with next and reads each field as text, so a null value comes
    // back as an empty string. It leaves the cursor on the last record and scrolls the table, so
    // checks of recNo or of afterScroll counts must come before it.
    QStringList column(WorkingTable& t, const char* field) {
        QStringList values;
        t.first();
        for (int i = 0; i < t.recordCount(); ++i, t.next())
            values << t.text(QLatin1String(field));
        return values;
    }

    // Members are built in declaration order, and each uses the one before. The folder must exist
    // before content is written into it, the store reads that content, and the table works in the
    // store's memory database.
    test::TestFolder dir;
    test::TestContent content{dir.path()};
    ContentStore store{content.folder()};
    // The clock is handed to every loader; advancing it changes the counter that shuffled loads
    // seed from.
    ManualClock clock;
    WorkingTable table{store.memory()};
};

TEST_F(LessonLoaderTest, WordsDecipheredInOrderWithMark) {
    int scrolls = 0;
    // Counts afterScroll so the test can show that filling the table reports no scrolls.
    QObject::connect(&table, &WorkingTable::afterScroll, [&] { ++scrolls; });
    const LessonLoad load =
        loadLessonWords(store, table, QStringLiteral("WordTemp"), QStringLiteral("晨风教程初级第1课"),
                        WordColumns::WithMark, {}, clock);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(load.recordCount, 3);
    EXPECT_EQ(load.order, (std::vector<int>{1, 2, 3}));
    // After loading, the cursor is on the first row and controls are enabled again.
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_FALSE(table.controlsDisabled());
    // WithMark adds the GD_Flag column after the word columns, and every row gets "0" in it.
    EXPECT_EQ(table.fieldNames(), (QStringList{"ID", "JapaneseFull", "HanZi", "JiaMing", "Roman", "CiXing",
                                               "Chinese", "Lesson", "SoundCode", "GD_Flag"}));
    EXPECT_EQ(column(table, "JapaneseFull"), (QStringList{"学生", "はい", "先生"}));
    EXPECT_EQ(column(table, "JiaMing"), (QStringList{"がくせい", "はい", "せんせい"}));
    EXPECT_EQ(column(table, "Chinese"), (QStringList{"学生", "", "老师"}));
    EXPECT_EQ(column(table, "SoundCode"), (QStringList{"QELTD010101", "QELTD010102", "QELTD010103"}));
    EXPECT_EQ(column(table, "GD_Flag"), (QStringList{"0", "0", "0"}));
    // Row 2 is はい, stored with no HanZi and no Chinese. These are null values, not empty strings,
    // even though column() reads the Chinese one as "".
    table.setRecNo(2);
    EXPECT_TRUE(table.value(QStringLiteral("HanZi")).isNull());
    EXPECT_TRUE(table.value(QStringLiteral("Chinese")).isNull());
}

TEST_F(LessonLoaderTest, ShuffledLoadFollowsGeneratorSeededFromClock) {
    // Moves the counter away from its start, so the seed is not the clock's initial value.
    clock.advance(123);
    const LessonLoad load =
        loadLessonWords(store, table, QStringLiteral("WordMini"), QStringLiteral("晨风教程初级第1课"),
                        WordColumns::WithoutMark, {.shuffled = true}, clock);
    // Reseeding with the value the loader is expected to have used lets OrderList(3, true) draw
    // the same order again.
    setRandSeed(static_cast<std::uint32_t>(clock.highResolutionCounter()));
    EXPECT_EQ(load.order, OrderList(3, true));
    // WithoutMark leaves out GD_Flag entirely.
    EXPECT_EQ(table.fieldIndex(QStringLiteral("GD_Flag")), -1);
    QStringList expected;
    // Row i of the table holds source word load.order[i]. For example, an order of {2, 3, 1} would
    // give sound codes ending 02, 03, 01.
    for (int k : load.order)
        expected << QStringLiteral("QELTD01010%1").arg(k);
    EXPECT_EQ(column(table, "SoundCode"), expected);

    // Listen-and-choose: the table in source order, the shuffled order handed back.
    const LessonLoad inOrder =
        loadLessonWords(store, table, QStringLiteral("WordTemp"), QStringLiteral("晨风教程初级第1课"),
                        WordColumns::WithMark, {.shuffled = true, .fillInSourceOrder = true}, clock);
    // The clock was not advanced between the two loads, so the second load seeds the same way and
    // draws the same order.
    EXPECT_EQ(inOrder.order, load.order);
    EXPECT_EQ(column(table, "SoundCode"), (QStringList{"QELTD010101", "QELTD010102", "QELTD010103"}));
}

// An unknown lesson still opens the table, with no rows, and a shuffled load of zero words gives
// an empty order.
TEST_F(LessonLoaderTest, EmptyLessonGivesEmptyTable) {
    const LessonLoad load =
        loadLessonWords(store, table, QStringLiteral("WordTemp"), QStringLiteral("no lesson"),
                        WordColumns::WithMark, {.shuffled = true}, clock);
    EXPECT_EQ(load.recordCount, 0);
    EXPECT_TRUE(load.order.empty());
    EXPECT_TRUE(table.isActive());
    EXPECT_EQ(table.recordCount(), 0);
}

TEST_F(LessonLoaderTest, TextsOfOneKindOrAll) {
    loadLessonTexts(store, table, QStringLiteral("TextTemp"), QStringLiteral("晨风教程初级第1课"),
                    schema::kAppliedText.toString(), {}, clock);
    // Text tables have their own columns, with no JapaneseFull and no GD_Flag.
    EXPECT_EQ(table.fieldNames(), (QStringList{"ID", "Japanese", "Chinese", "Lesson", "SoundCode"}));
    EXPECT_EQ(column(table, "Japanese"), QStringList{"はい、そうです。"});
    // A null kind loads every text of the lesson in source order: the basic text, then the applied
    // one.
    const LessonLoad all = loadLessonTexts(store, table, QStringLiteral("TextTemp"),
                                           QStringLiteral("晨风教程初级第1课"), QString(), {}, clock);
    EXPECT_EQ(all.recordCount, 2);
    EXPECT_EQ(column(table, "Chinese"), (QStringList{"我是学生。", "是的。"}));
}

TEST_F(LessonLoaderTest, GameSkipsWordsWithoutMeaning) {
    WorkingTable sounds(store.memory());
    const LessonLoad load =
        loadGameWords(store, table, sounds, QStringLiteral("晨风教程初级第1课"), {}, clock);
    // recordCount counts all three words of the lesson. The game table and the sounds table keep
    // only the words that have a Chinese meaning, so はい is dropped from both.
    EXPECT_EQ(load.recordCount, 3);
    EXPECT_EQ(column(table, "FlStrDisp"), (QStringList{"学生", "先生"}));
    EXPECT_EQ(column(table, "CiYi"), (QStringList{"学生", "老师"}));
    // Each sound's display string is gameDisplayForm of the word's HanZi and JiaMing.
    EXPECT_EQ(column(sounds, "FullDispStr"), (QStringList{"学生 『がくせい』", "先生 『せんせい』"}));
    EXPECT_EQ(column(sounds, "SoundCode"), (QStringList{"QELTD010101", "QELTD010103"}));
}

TEST_F(LessonLoaderTest, GameJudgesWordsOnTheirDecipheredText) {
    const QString lesson = QStringLiteral("晨风教程初级第4课");
    // Stored fields that are not empty but decipher to blanks.
    content.word(lesson, QString(), QStringLiteral("みず"), QString(), QString(), QStringLiteral("  "),
                 QStringLiteral("QELTD040101"));
    content.word(lesson, QStringLiteral(" "), QStringLiteral("  "), QString(), QString(),
                 QStringLiteral("无名"), QStringLiteral("QELTD040102"));
    content.word(lesson, QStringLiteral("本"), QStringLiteral(" "), QString(), QString(),
                 QStringLiteral("书"), QStringLiteral("QELTD040103"));
    content.word(lesson, QStringLiteral(" "), QStringLiteral("ねこ"), QString(), QString(),
                 QStringLiteral("猫"), QStringLiteral("QELTD040104"));
    WorkingTable sounds(store.memory());
    // The first word's Chinese is blanks, and the second word's HanZi and JiaMing are both blanks,
    // so both are skipped. The last two keep only their non-blank part for display. recordCount
    // still counts all four words.
    const LessonLoad load = loadGameWords(store, table, sounds, lesson, {}, clock);
    EXPECT_EQ(load.recordCount, 4);
    EXPECT_EQ(column(table, "CiYi"), (QStringList{"书", "猫"}));
    EXPECT_EQ(column(table, "FlStrDisp"), (QStringList{"本", "ねこ"}));
    EXPECT_EQ(column(sounds, "FullDispStr"), (QStringList{"本", "ねこ"}));
    EXPECT_EQ(column(sounds, "SoundCode"), (QStringList{"QELTD040103", "QELTD040104"}));
}

// Both parts give "kanji 『kana』", and one part alone gives that part. Blanks, including the
// full-width space U+3000, count as absent, so two blank parts give an empty string.
TEST(GameDisplayForm, BothOneOrNeither) {
    EXPECT_EQ(gameDisplayForm(QStringLiteral("学生"), QStringLiteral("がくせい")),
              QStringLiteral("学生 『がくせい』"));
    EXPECT_EQ(gameDisplayForm(QString(), QStringLiteral("はい")), QStringLiteral("はい"));
    EXPECT_EQ(gameDisplayForm(QStringLiteral("本"), QString()), QStringLiteral("本"));
    EXPECT_EQ(gameDisplayForm(QStringLiteral(" "), QStringLiteral("\u3000")), QString());
}

}  // namespace
}  // namespace yx
