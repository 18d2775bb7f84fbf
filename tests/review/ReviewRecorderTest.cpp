// The grades drills hand to the review store: one table of drill × outcome → grade, and judgements written
// with the wall clock's time.

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "review/ReviewRecorder.h"

namespace yx {
namespace {

// The table pins gradeFor for each drill. Wrong gives Again at any speed, and RightWithHelp gives
// Hard. Right gives Good unless the drill rewards a quick answer: ListenChoose at 4.0 s is Easy
// and at 4.01 s is Good, so its limit includes 4 seconds. KanaChoice at 0.8 s is Easy, while Game
// at 2.0 s stays Good. A time of -1 gives Good even in ListenChoose.
TEST(ReviewRecorderTest, eachDrillGradesItsOutcomes) {
    struct Case {
        Drill drill;
        DrillOutcome outcome;
        double seconds;
        Grade grade;
    };
    using enum Drill;
    using O = DrillOutcome;
    const Case cases[] = {
        // Wrong is "again" in every drill, however fast.
        {Recall, O::Wrong, -1, Grade::Again},
        {Dictation, O::Wrong, 1.0, Grade::Again},
        {ListenChoose, O::Wrong, 0.5, Grade::Again},
        {WordByWord, O::Wrong, -1, Grade::Again},
        {Spelling, O::Wrong, 2.0, Grade::Again},
        {Game, O::Wrong, 1.0, Grade::Again},
        {KanaChoice, O::Wrong, 1.0, Grade::Again},
        {KanaDictation, O::Wrong, 1.0, Grade::Again},
        // Right after a hint, a peek or a second try is "hard", even when quick.
        {Recall, O::RightWithHelp, -1, Grade::Hard},
        {Dictation, O::RightWithHelp, 9.0, Grade::Hard},
        {ListenChoose, O::RightWithHelp, 1.0, Grade::Hard},
        {Spelling, O::RightWithHelp, 3.0, Grade::Hard},
        {KanaDictation, O::RightWithHelp, 3.0, Grade::Hard},
        // Right is "good"; quick in a drill that times answers is "easy".
        {ListenChoose, O::Right, 4.0, Grade::Easy},
        {ListenChoose, O::Right, 4.01, Grade::Good},
        {ListenChoose, O::Right, -1, Grade::Good},
        {KanaChoice, O::Right, 0.8, Grade::Easy},
        {KanaChoice, O::Right, 12.0, Grade::Good},
        {Game, O::Right, 2.0, Grade::Good},
        {Recall, O::Right, 1.0, Grade::Good},
        {Dictation, O::Right, 1.0, Grade::Good},
        {WordByWord, O::Right, 1.0, Grade::Good},
        {Spelling, O::Right, 1.0, Grade::Good},
        {KanaDictation, O::Right, 1.0, Grade::Good},
    };
    for (const Case& c : cases) {
        // The message names the drill, the outcome as a number and the seconds, so a failing row
        // can be found in the table.
        EXPECT_EQ(ReviewRecorder::gradeFor(c.drill, c.outcome, c.seconds), c.grade)
            << ReviewRecorder::drillName(c.drill).toStdString() << " outcome " << static_cast<int>(c.outcome)
            << " after " << c.seconds << " s";
    }
}

TEST(ReviewRecorderTest, judgementsGoToTheStoreAtTheWallClocksTime) {
    test::TestFolder folder;
    ReviewStore store(folder.file(QStringLiteral("Review.db")));
    QDateTime now(QDate(2026, 5, 4), QTime(10, 0));
    // The clock lambda captures `now` by reference, so reassigning `now` below moves the
    // recorder's idea of today without making a new recorder.
    ReviewRecorder recorder(&store, [&now] { return now; });
    int judged = 0;
    // The callback fires once per judgement that reaches the store, so `judged` counts stored
    // judgements only.
    recorder.setJudgedCallback([&judged] { ++judged; });

    recorder.judgeWord(QStringLiteral("L01W03"), QStringLiteral("日本"), QStringLiteral("第1课"),
                       Drill::ListenChoose, DrillOutcome::Right, 2.0);
    recorder.judgeKana(QStringLiteral("か"), Drill::KanaDictation, DrillOutcome::Wrong);
    // With an empty sound code there is no card key, so neither the store nor the callback sees
    // this judgement, and both counts stay at 2.
    recorder.judgeWord(QString(), QStringLiteral("无声"), QStringLiteral("第1课"), Drill::Recall,
                       DrillOutcome::Right);  // a word without a sound code is no card
    EXPECT_EQ(judged, 2);
    EXPECT_EQ(store.cardCount(), 2);

    const auto word = store.card({CardKind::Word, QStringLiteral("L01W03")});
    ASSERT_TRUE(word.has_value());
    // ListenChoose, Right, 2.0 s grades Easy per the first test, so the new card starts with the
    // default weight at index 3 as its stability.
    EXPECT_DOUBLE_EQ(word->memory.stability, FsrsScheduler::kDefaultWeights[3]);  // "easy"
    EXPECT_EQ(word->lesson, QStringLiteral("第1课"));
    // lastDay holds the judging date as a Julian day number, taken from the injected clock rather
    // than the system time.
    EXPECT_EQ(word->lastDay, QDate(2026, 5, 4).toJulianDay());
    const auto kana = store.card({CardKind::Kana, QStringLiteral("か")});
    ASSERT_TRUE(kana.has_value());
    // An Again answer on 2026-05-04 sets the kana due on the next day.
    EXPECT_EQ(kana->dueDay, QDate(2026, 5, 5).toJulianDay());  // "again": back tomorrow

    SqliteStatement log =
        store.database().prepare(QStringLiteral("SELECT drill, seconds, time_ms FROM log ORDER BY id"));
    ASSERT_TRUE(log.step());
    EXPECT_EQ(log.text(0), QStringLiteral("listen-choose"));
    EXPECT_DOUBLE_EQ(log.value(1).toDouble(), 2.0);
    // time_ms is the injected clock's milliseconds since the epoch.
    EXPECT_EQ(log.integer(2), now.toMSecsSinceEpoch());
    ASSERT_TRUE(log.step());
    EXPECT_EQ(log.text(0), QStringLiteral("kana-dictation"));
    // judgeKana was called without seconds, so that column is NULL rather than a number.
    EXPECT_TRUE(log.isNull(1));

    // Nothing is due on the judging day. One day later only the kana (Again) is due, because the
    // Easy word's interval is longer.
    EXPECT_EQ(recorder.dueToday(), 0);
    now = now.addDays(1);
    EXPECT_EQ(recorder.dueToday(), 1);
}

TEST(ReviewRecorderTest, withoutAStoreJudgementsGoNowhere) {
    // A null store is accepted; the clock is still given but never leads to a stored card.
    ReviewRecorder recorder(nullptr, [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
    bool judged = false;
    recorder.setJudgedCallback([&judged] { judged = true; });
    recorder.judgeKana(QStringLiteral("か"), Drill::KanaChoice, DrillOutcome::Right, 1.0);
    // With no store the callback never fires, and dueToday reports 0.
    EXPECT_FALSE(judged);
    EXPECT_EQ(recorder.dueToday(), 0);
}

}  // namespace
}  // namespace yx
