// The review store: the day rule, the schedule it writes, due order, the statistics figures on a small
// fixture store, and damaged files set aside rather than emptied.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"
#include "review/ReviewStatistics.h"
#include "review/ReviewStore.h"

namespace yx {
namespace {

const QDate kFirstDay(2026, 3, 2);

QDateTime at(int day, int hour = 9, int minute = 0) {
    return QDateTime(kFirstDay.addDays(day), QTime(hour, minute));
}

qint64 dayNumber(int day) {
    return kFirstDay.addDays(day).toJulianDay();
}

Judgement word(const QString& code, Grade grade, int lesson = 1,
               const QString& drill = QStringLiteral("recall")) {
    return {{CardKind::Word, code},
            QStringLiteral("言葉") + code,
            QStringLiteral("第%1课").arg(lesson),
            grade,
            drill,
            2.5};
}

class ReviewStoreTest : public ::testing::Test {
protected:
    QString storePath() const { return folder_.file(QString::fromLatin1(ReviewStore::kFileName)); }
    test::TestFolder folder_;
};

TEST_F(ReviewStoreTest, aWordBecomesACardWhenFirstJudged) {
    ReviewStore store(storePath());
    EXPECT_EQ(store.cardCount(), 0);
    EXPECT_FALSE(store.firstDueDay().has_value());
    const RecordedJudgement recorded = store.record(word(QStringLiteral("0101"), Grade::Good), at(0));
    EXPECT_TRUE(recorded.moved);
    EXPECT_EQ(recorded.dueDay, dayNumber(3));  // a new card answered "good" comes back in 3 days
    const auto card = store.card({CardKind::Word, QStringLiteral("0101")});
    ASSERT_TRUE(card.has_value());
    EXPECT_DOUBLE_EQ(card->memory.stability, 2.3065);
    EXPECT_EQ(card->text, QStringLiteral("言葉0101"));
    EXPECT_EQ(card->lastDay, dayNumber(0));
    EXPECT_FALSE(store.card({CardKind::Kana, QStringLiteral("0101")}).has_value());
}

TEST_F(ReviewStoreTest, onlyTheFirstJudgementOfADayMovesTheSchedule) {
    ReviewStore store(storePath());
    const CardKey key{CardKind::Word, QStringLiteral("0203")};
    store.record(word(key.code, Grade::Good), at(0, 8));
    const ReviewCard first = *store.card(key);
    // Later the same day, even just before midnight, a wrong answer is logged but leaves the schedule.
    EXPECT_FALSE(store.record(word(key.code, Grade::Again), at(0, 13)).moved);
    EXPECT_FALSE(store.record(word(key.code, Grade::Again), at(0, 23, 59)).moved);
    const ReviewCard same = *store.card(key);
    EXPECT_EQ(same.dueDay, first.dueDay);
    EXPECT_DOUBLE_EQ(same.memory.stability, first.memory.stability);
    EXPECT_EQ(store.logCount(), 3);
    // The next calendar day the first answer counts again, with one day elapsed.
    const RecordedJudgement nextDay = store.record(word(key.code, Grade::Again), at(1, 0, 1));
    EXPECT_TRUE(nextDay.moved);
    const ReviewCard lapsed = *store.card(key);
    const Schedule expected = FsrsScheduler().next(first.memory, 1, Grade::Again);
    EXPECT_DOUBLE_EQ(lapsed.memory.stability, expected.memory.stability);
    EXPECT_EQ(lapsed.dueDay, dayNumber(1) + expected.intervalDays);
    EXPECT_EQ(store.logCount(), 4);
}

TEST_F(ReviewStoreTest, dueCardsComeOldestDueFirst) {
    ReviewStore store(storePath());
    store.record(word(QStringLiteral("good"), Grade::Good), at(0));    // due day 3
    store.record(word(QStringLiteral("again"), Grade::Again), at(1));  // due day 2
    store.record(word(QStringLiteral("easy"), Grade::Easy), at(0));    // due day 8
    store.record(word(QStringLiteral("hard"), Grade::Hard), at(1));    // due day 3, made after "good"
    EXPECT_EQ(store.dueCount(dayNumber(1)), 0);
    const auto due = store.dueCards(dayNumber(3));
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].key.code, QStringLiteral("again"));
    EXPECT_EQ(due[1].key.code, QStringLiteral("good"));
    EXPECT_EQ(due[2].key.code, QStringLiteral("hard"));
    EXPECT_EQ(store.dueCards(dayNumber(3), 2).size(), 2u);
    EXPECT_EQ(store.dueCount(dayNumber(8)), 4);
    EXPECT_EQ(store.firstDueDay(), dayNumber(2));
}

TEST_F(ReviewStoreTest, clearingTheHistoryEmptiesCardsAndLog) {
    ReviewStore store(storePath());
    store.record(word(QStringLiteral("0101"), Grade::Good), at(0));
    store.clearHistory();
    EXPECT_EQ(store.cardCount(), 0);
    EXPECT_EQ(store.logCount(), 0);
}

TEST_F(ReviewStoreTest, answersSurviveReopening) {
    {
        ReviewStore store(storePath());
        store.record(word(QStringLiteral("0101"), Grade::Easy), at(0));
    }
    ReviewStore reopened(storePath());
    EXPECT_EQ(reopened.cardCount(), 1);
    EXPECT_EQ(reopened.logCount(), 1);
}

// Statistics on a fixture: lesson 1 has 5 words, lesson 2 has 3, and 4 kana exist; lesson 3 is known only to
// the store.
TEST_F(ReviewStoreTest, statisticsFiguresOnAFixtureStore) {
    ReviewStore store(storePath());
    store.record(word(QStringLiteral("L1a"), Grade::Good, 1), at(0));   // due day 3
    store.record(word(QStringLiteral("L1b"), Grade::Again, 1), at(0));  // due day 1
    store.record(word(QStringLiteral("L2a"), Grade::Easy, 2), at(0));   // due day 8
    store.record({{CardKind::Kana, QStringLiteral("あ")},
                  QStringLiteral("あ"),
                  {},
                  Grade::Good,
                  QStringLiteral("kana-choice"),
                  -1},
                 at(0));
    // Day 3: the two lesson-1 cards are due; L1a is answered right, L1b wrong, L1b again later (not due
    // then).
    store.record(word(QStringLiteral("L1a"), Grade::Good, 1), at(3));
    store.record(word(QStringLiteral("L1b"), Grade::Again, 1), at(3));
    store.record(word(QStringLiteral("L1b"), Grade::Good, 1), at(3, 18));
    // A card made stable over a long run counts as known.
    store.record(word(QStringLiteral("L2b"), Grade::Easy, 2), at(3));
    for (int day : {11, 40}) {
        store.record(word(QStringLiteral("L2b"), Grade::Easy, 2), at(day));
    }
    store.record(word(QStringLiteral("L3a"), Grade::Good, 3), at(39));
    const qint64 today = dayNumber(40);
    const ReviewStatistics s =
        readStatistics(store, today, {{{}, 4}, {QStringLiteral("第1课"), 5}, {QStringLiteral("第2课"), 3}});
    ASSERT_EQ(s.lessons.size(), 4u);
    EXPECT_EQ(s.lessons[0].lesson, QString());
    EXPECT_EQ(s.lessons[2].lesson, QStringLiteral("第2课"));
    EXPECT_EQ(s.lessons[0].unseen, 3);
    EXPECT_EQ(s.lessons[1].unseen, 3);
    EXPECT_EQ(s.lessons[1].learning, 2);
    EXPECT_EQ(s.lessons[1].known, 0);
    EXPECT_EQ(s.lessons[1].due, 2);
    EXPECT_EQ(s.lessons[2].unseen, 1);
    EXPECT_EQ(s.lessons[2].known, 1);
    EXPECT_EQ(s.lessons[2].learning, 1);
    EXPECT_EQ(s.lessons[2].due, 1);  // L2a, due since day 8
    EXPECT_EQ(s.lessons[3].lesson, QStringLiteral("第3课"));
    EXPECT_EQ(s.lessons[3].unseen, 0);
    EXPECT_EQ(s.lessons[3].learning, 1);
    ASSERT_EQ(s.reviewsPerDay.size(), 30u);
    // Days 11 … 40 are shown: one review on day 11, one the day before today, one today.
    EXPECT_EQ(s.reviewsPerDay.front(), 1);
    EXPECT_EQ(s.reviewsPerDay.back(), 1);
    int reviews = 0;
    for (int count : s.reviewsPerDay) {
        reviews += count;
    }
    EXPECT_EQ(reviews, 3);
    EXPECT_EQ(s.reviewsPerDay[28], 1);
    // Due answers within the last 30 days: L2b on day 11, when it fell due (right); on day 40 it came early.
    EXPECT_EQ(s.dueAnswered, 1);
    EXPECT_EQ(s.dueAnsweredRight, 1);
    ASSERT_EQ(s.duePerDay.size(), 14u);
    EXPECT_EQ(s.duePerDay[0], 3 + 1);  // three overdue words and the kana
    const QString text = statisticsText(s);
    EXPECT_TRUE(text.contains(QStringLiteral("第1课\t3\t2\t0\t2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("记忆保持率：100.0%（1/1）"))) << text.toStdString();
}

TEST_F(ReviewStoreTest, retentionCountsOnlyTheFirstAnswerOfDueCards) {
    ReviewStore store(storePath());
    for (const char* code : {"a", "b", "c", "d"}) {
        store.record(word(QString::fromLatin1(code), Grade::Good), at(0));
    }
    // All four are due on day 3: three right, one wrong; a second wrong answer to "a" the same day and an
    // answer to a new card do not count.
    store.record(word(QStringLiteral("a"), Grade::Good), at(3));
    store.record(word(QStringLiteral("b"), Grade::Hard), at(3));
    store.record(word(QStringLiteral("c"), Grade::Easy), at(3));
    store.record(word(QStringLiteral("d"), Grade::Again), at(3));
    store.record(word(QStringLiteral("a"), Grade::Again), at(3, 20));
    store.record(word(QStringLiteral("e"), Grade::Again), at(3));
    const ReviewStatistics s = readStatistics(store, dayNumber(3), {});
    EXPECT_EQ(s.dueAnswered, 4);
    EXPECT_EQ(s.dueAnsweredRight, 3);
    EXPECT_DOUBLE_EQ(s.retention(), 0.75);
    EXPECT_LT(
        readStatistics(ReviewStore(folder_.file(QStringLiteral("empty.db"))), dayNumber(3), {}).retention(),
        0.0);
}

// Files that are no store of ours are renamed aside, reported in Chinese, and replaced by a fresh store.
TEST_F(ReviewStoreTest, aDamagedStoreIsSetAsideNeverEmptied) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
    };
    const Case cases[] = {
        {"text",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("这不是数据库").repeated(300));
         }},
        {"torn pages",
         [](const QString& path) {
             {
                 ReviewStore store(path);
                 for (int i = 0; i < 200; ++i) {
                     store.record(word(QString::number(i), Grade::Good), at(0));
                 }
                 store.database().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
             }
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4096);
             file.write(QByteArray(8192, '\x5a'));
         }},
        {"other tables",
         [](const QString& path) {
             ReviewStore store(path);
             store.database().exec(QStringLiteral("DROP TABLE log; CREATE TABLE log (x)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder;
        const QString path = folder.file(QString::fromLatin1(ReviewStore::kFileName));
        c.damage(path);
        const QByteArray damaged = folder.read(QString::fromLatin1(ReviewStore::kFileName));
        const OpenedReviewStore opened = openReviewStore(path, at(5, 14, 30));
        ASSERT_NE(opened.store, nullptr);
        EXPECT_TRUE(opened.problem.contains(QStringLiteral("已损坏"))) << opened.problem.toStdString();
        EXPECT_EQ(opened.store->cardCount(), 0);
        const QString asideName = QStringLiteral("Review.db.damaged-20260307-143000");
        EXPECT_TRUE(opened.problem.contains(asideName)) << opened.problem.toStdString();
        EXPECT_EQ(folder.read(asideName), damaged);
    }
}

TEST_F(ReviewStoreTest, aSoundStoreOpensWithoutAProblem) {
    { ReviewStore(storePath()).record(word(QStringLiteral("0101"), Grade::Good), at(0)); }
    const OpenedReviewStore opened = openReviewStore(storePath(), at(1));
    ASSERT_NE(opened.store, nullptr);
    EXPECT_TRUE(opened.problem.isEmpty());
    EXPECT_EQ(opened.store->cardCount(), 1);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).filter(QStringLiteral("damaged")).size(), 0);
}

TEST_F(ReviewStoreTest, aStoreThatCannotBeOpenedStaysWhereItIs) {
    const QString path = folder_.file(QStringLiteral("missing-folder/Review.db"));
    const OpenedReviewStore opened = openReviewStore(path, at(0));
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_TRUE(opened.problem.contains(QStringLiteral("无法打开"))) << opened.problem.toStdString();
}

}  // namespace
}  // namespace yx
