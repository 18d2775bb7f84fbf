#pragma once
// ReviewStatistics: the figures of the "学习统计" window and of `yuexue-review stats`, read from a review
// store: per lesson the words not yet seen, learning, known (stability of 21 days or more) and due; reviews
// per day over the last 30 days; cards falling due over the next 14 days; and the retention of the last 30
// days (the share of due cards answered right).

#include <QString>

#include <map>
#include <vector>

namespace yx {

class ReviewStore;

struct LessonFigures {
    int lesson = 0;  // 0: the kana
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

// The figures on `today`. `wordsPerLesson` gives the course's word count of each lesson (the kana count under
// lesson 0); lessons with cards but no entry there count no unseen words.
ReviewStatistics readStatistics(const ReviewStore& store, qint64 today,
                                const std::map<int, int>& wordsPerLesson);

// The figures as text, a table per section, with the lesson caption "第N课" and "假名" for lesson 0.
QString statisticsText(const ReviewStatistics& statistics);

}  // namespace yx
