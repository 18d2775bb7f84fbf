/*
 * Gathers the statistics with three grouped queries on the store's cards and log tables and
 * formats them as tab-separated text. Rows start from the course's lesson sizes, so a lesson never
 * reviewed still shows all its words as unseen.
 */
#include "review/ReviewStatistics.h"

#include <QStringList>

#include <algorithm>

#include "content/ContentStore.h"
#include "review/ReviewStore.h"

namespace yx {

LessonSizes courseLessonSizes(ContentStore& content) {
    LessonSizes sizes;
    // Kana cards count twice, once per script, so the kana row's total is twice the size of the
    // kana list.
    sizes.emplace_back(QString(), static_cast<int>(content.kana().size()) * 2);
    for (const QString& lesson : content.allLessonNames()) {
        sizes.emplace_back(lesson, static_cast<int>(content.words(lesson).size()));
    }
    return sizes;
}

double ReviewStatistics::retention() const {
    return dueAnswered == 0 ? -1.0 : static_cast<double>(dueAnsweredRight) / dueAnswered;
}

ReviewStatistics readStatistics(const ReviewStore& store, qint64 today, const LessonSizes& lessonSizes) {
    ReviewStatistics statistics;
    std::vector<LessonFigures>& lessons = statistics.lessons;
    for (const auto& [lesson, words] : lessonSizes) {
        // Each row starts with every word unseen; learning and known are subtracted once the
        // store's counts for that lesson arrive.
        lessons.push_back({lesson, words, 0, 0, 0});
    }
    // ?1 is used twice, so a card with stability 21 counts as known and one with 20.9 counts as
    // learning. A card due on or before today counts as due whatever its stability.
    SqliteStatement perLesson =
        store.database().prepare(QStringLiteral("SELECT lesson, sum(stability < ?1), sum(stability >= ?1), "
                                                "sum(due_day <= ?2) FROM cards GROUP BY lesson"));
    perLesson.bind(1, QVariant(ReviewStatistics::kKnownStabilityDays));
    perLesson.bind(2, today);
    while (perLesson.step()) {
        const QString lesson = perLesson.text(0);
        auto it = std::find_if(lessons.begin(), lessons.end(),
                               [&lesson](const LessonFigures& figures) { return figures.lesson == lesson; });
        // A lesson the course does not list gets a row with no words, so its unseen count stays 0
        // after the floor below.
        if (it == lessons.end()) {
            it = lessons.insert(lessons.end(), {lesson, 0, 0, 0, 0});
        }
        LessonFigures& figures = *it;
        figures.learning = static_cast<int>(perLesson.integer(1));
        figures.known = static_cast<int>(perLesson.integer(2));
        figures.due = static_cast<int>(perLesson.integer(3));
        // The floor at 0 covers a store that holds more cards for a lesson than the course has
        // words.
        figures.unseen = std::max(0, figures.unseen - figures.learning - figures.known);
    }

    // With today = 1000 the window covers days 971 to 1000: day 971 lands at index 0 and today at
    // index 29.
    const qint64 firstHistoryDay = today - ReviewStatistics::kHistoryDays + 1;
    statistics.reviewsPerDay.assign(ReviewStatistics::kHistoryDays, 0);
    SqliteStatement reviews =
        store.database().prepare(QStringLiteral("SELECT day, count(*), sum(was_due), sum(was_due AND grade "
                                                ">= 2) FROM log WHERE day BETWEEN ?1 AND ?2 "
                                                "GROUP BY day"));
    reviews.bind(1, firstHistoryDay);
    reviews.bind(2, today);
    while (reviews.step()) {
        statistics.reviewsPerDay[static_cast<size_t>(reviews.integer(0) - firstHistoryDay)] =
            static_cast<int>(reviews.integer(1));
        // Only log rows marked was_due feed the retention, and a grade of 2 or more counts as
        // recalled.
        statistics.dueAnswered += static_cast<int>(reviews.integer(2));
        statistics.dueAnsweredRight += static_cast<int>(reviews.integer(3));
    }

    statistics.duePerDay.assign(ReviewStatistics::kForecastDays, 0);
    // max(due_day, today) folds overdue cards into today's slot, and due_day < today + 14 keeps
    // every index within 0–13.
    SqliteStatement forecast = store.database().prepare(QStringLiteral(
        "SELECT max(due_day, ?1), count(*) FROM cards WHERE due_day < ?2 GROUP BY max(due_day, ?1)"));
    forecast.bind(1, today);
    forecast.bind(2, today + ReviewStatistics::kForecastDays);
    while (forecast.step()) {
        statistics.duePerDay[static_cast<size_t>(forecast.integer(0) - today)] =
            static_cast<int>(forecast.integer(1));
    }
    return statistics;
}

namespace {

QString lessonCaption(const QString& lesson) {
    return lesson.isEmpty() ? QStringLiteral("假名") : lesson;
}

QString countsLine(const std::vector<int>& counts) {
    QStringList parts;
    for (int count : counts) {
        parts << QString::number(count);
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString statisticsText(const ReviewStatistics& statistics) {
    QStringList lines;
    lines << QStringLiteral("课\t未学\t学习中\t已掌握\t今日到期");
    for (const LessonFigures& figures : statistics.lessons) {
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(lessonCaption(figures.lesson))
                     .arg(figures.unseen)
                     .arg(figures.learning)
                     .arg(figures.known)
                     .arg(figures.due);
    }
    lines << QStringLiteral("近30天每日复习（由远到近）：%1").arg(countsLine(statistics.reviewsPerDay));
    lines << QStringLiteral("未来14天每日到期（从今天起）：%1").arg(countsLine(statistics.duePerDay));
    const double retention = statistics.retention();
    // 45 right of 50 due prints 90.0%（45/50）; when nothing due was answered, the line shows a
    // dash.
    lines << (retention < 0 ? QStringLiteral("近30天记忆保持率：—")
                            : QStringLiteral("近30天记忆保持率：%1%（%2/%3）")
                                  .arg(retention * 100.0, 0, 'f', 1)
                                  .arg(statistics.dueAnsweredRight)
                                  .arg(statistics.dueAnswered));
    // The text ends with a newline after the retention line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace yx
