#pragma once
// ReviewStatistics: the figures of the "学习统计" window and of `yuexue-review stats`, read from a review
// store: per lesson the words not yet seen, learning, known (stability of 21 days or more) and due; reviews
// per day over the last 30 days; cards falling due over the next 14 days; and the retention of the last 30
// days (the share of due cards answered right).

#include <QString>

#include <utility>
#include <vector>

namespace yx {

class ContentStore;
class ReviewStore;

struct LessonFigures {
    QString lesson;  // empty: the kana
    int unseen = 0;
    int learning = 0;
    int known = 0;
    int due = 0;
};

struct ReviewStatistics {
    static constexpr double kKnownStabilityDays = 21.0;
    static constexpr int kHistoryDays = 30;
    static constexpr int kForecastDays = 14;

    std::vector<LessonFigures> lessons;
    // kHistoryDays counts, oldest first; the last is today.
    std::vector<int> reviewsPerDay;
    // kForecastDays counts, today first; today's count holds the overdue cards too.
    std::vector<int> duePerDay;
    int dueAnswered = 0;
    int dueAnsweredRight = 0;

    // dueAnsweredRight / dueAnswered, or a negative number when nothing due was answered.
    double retention() const;
};

// The course's lessons in order, each with its word count; the kana under an empty name with their count.
using LessonSizes = std::vector<std::pair<QString, int>>;

// The course's lessons with their word counts, and the kana (both scripts) under an empty name.
LessonSizes courseLessonSizes(ContentStore& content);

// The figures on `today`, a row per lesson of `lessonSizes` in that order, then lessons that only the store
// knows (they count no unseen words).
ReviewStatistics readStatistics(const ReviewStore& store, qint64 today, const LessonSizes& lessonSizes);

// The figures as text: a table of the lessons (the kana as "假名"), the two day series and the retention.
QString statisticsText(const ReviewStatistics& statistics);

}  // namespace yx
