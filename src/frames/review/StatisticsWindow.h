#pragma once
// StatisticsWindow ("学习统计"): the review figures — per lesson the words not yet seen, learning, known and
// due today; reviews per day over the last 30 days and cards due over the next 14 days as bar charts; and
// the retention of the last 30 days. It reads the figures when it is shown.

#include <QDialog>

#include "review/ReviewStatistics.h"

class QLabel;
class QTableWidget;

namespace yx {

class DayBarChart;
class ReviewRecorder;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(ReviewRecorder& review, LessonSizes lessonSizes, QWidget* parent = nullptr);

    // Reads the figures from the store and shows them.
    void refresh();
    const ReviewStatistics& statistics() const { return statistics_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReviewRecorder& review_;
    LessonSizes lessonSizes_;
    ReviewStatistics statistics_;
    QTableWidget* lessonTable_ = nullptr;
    DayBarChart* reviewsChart_ = nullptr;
    DayBarChart* forecastChart_ = nullptr;
    QLabel* retentionLabel_ = nullptr;
};

}  // namespace yx
