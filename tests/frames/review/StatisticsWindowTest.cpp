// The statistics window on a fixture store over the test course: the lesson table, the two day charts and
// the retention line, opened from the daily review frame.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "AppEnvironment.h"
#include "content/Schema.h"
#include "frames/review/DailyReviewFrame.h"
#include "frames/review/DayBarChart.h"
#include "frames/review/StatisticsWindow.h"

namespace yx {
namespace {

TEST(StatisticsWindowTest, showsTheFiguresOfTheStoreOverTheCourse) {
    test::AppEnvironment env;
    env.keepReviews();
    // A course of one unit: lesson 1 with four words, lesson 2 with one; no kana in the voice database.
    const QString lesson = QStringLiteral("第1课");
    env.content.unit(QStringLiteral("第1单元"));
    env.content.lesson(lesson, QStringLiteral("第1单元"));
    env.content.lesson(QStringLiteral("第2课"), QStringLiteral("第1单元"));
    env.content.word(lesson, "学校", "がっこう", "gakkou", "名", "学校", "W1");
    env.content.word(lesson, "水", "みず", "mizu", "名", "水", "W2");
    env.content.word(lesson, "本", "ほん", "hon", "名", "书", "W3");
    env.content.word(lesson, "山", "やま", "yama", "名", "山", "W4");
    env.content.word(QStringLiteral("第2课"), "川", "かわ", "kawa", "名", "河", "W5");
    env.content.database(schema::kJapaneseVoice);
    const QDateTime start = test::AppEnvironment::wallStart();
    const auto answer = [&env, &lesson](const char* code, Grade grade, const QDateTime& when) {
        env.reviewStore.record({{CardKind::Word, QLatin1String(code)},
                                QLatin1String(code),
                                lesson,
                                grade,
                                QStringLiteral("recall"),
                                2.0},
                               when);
    };
    // Two words, answered 10 days ago and again when due (one right, one wrong), and one kana.
    answer("W1", Grade::Good, start.addDays(-10));
    answer("W2", Grade::Good, start.addDays(-10));
    answer("W1", Grade::Good, start.addDays(-7));
    answer("W2", Grade::Again, start.addDays(-7));
    env.reviewStore.record({{CardKind::Kana, QStringLiteral("さ")},
                            QStringLiteral("さ"),
                            QString(),
                            Grade::Easy,
                            QStringLiteral("kana-choice"),
                            1.0},
                           start);

    DailyReviewFrame frame(env.services, nullptr);
    frame.show();
    frame.setUp();
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("StatisticsButton")), Qt::LeftButton);
    auto* window = frame.findChild<StatisticsWindow*>(QStringLiteral("StatisticsWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("学习统计"));

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("LessonTable"));
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("假名"));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(1, 0)->text(), lesson);
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("2"));  // not yet seen
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("2"));  // learning
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("0"));  // known
    // W2 (again, 7 days ago) is due; W1 (good after 3 days) is not yet.
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("第2课"));
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("1"));

    const auto* reviews = window->findChild<DayBarChart*>(QStringLiteral("ReviewsChart"));
    ASSERT_EQ(reviews->counts().size(), 30u);
    EXPECT_EQ(reviews->counts()[29], 1);  // the kana, today
    EXPECT_EQ(reviews->counts()[22], 2);  // the two due answers, 7 days ago
    EXPECT_EQ(reviews->counts()[19], 2);  // the two first answers, 10 days ago
    const auto* forecast = window->findChild<DayBarChart*>(QStringLiteral("ForecastChart"));
    ASSERT_EQ(forecast->counts().size(), 14u);
    EXPECT_EQ(forecast->counts()[0], 1);  // W2, overdue
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("RetentionLabel"))->text(),
              QStringLiteral("近30天记忆保持率：50.0%（到期卡片 2 张，答对 1 张）"));
}

}  // namespace
}  // namespace yx
