/*
 * A dialog of review figures: a table per lesson, a bar chart of reviews over the last
 * kHistoryDays days, a chart of cards falling due over the next kForecastDays days, and a
 * retention line. The widgets are built once in the constructor. Each time the dialog is shown,
 * refresh reads the statistics fresh from the recorder's store and fills all of them.
 */
#include "frames/review/StatisticsWindow.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frames/review/DayBarChart.h"
#include "review/ReviewRecorder.h"
#include "ui/Skin.h"

namespace yx {

namespace {

// One label per day, counting up from the Julian day firstDay; with days 3 it gives three dates in
// a row.
QStringList dayLabels(qint64 firstDay, int days) {
    QStringList labels;
    for (int i = 0; i < days; ++i)
        labels << QDate::fromJulianDay(firstDay + i).toString(QStringLiteral("M月d日"));
    return labels;
}

}  // namespace

StatisticsWindow::StatisticsWindow(ReviewRecorder& review, LessonSizes lessonSizes, QWidget* parent)
    : QDialog(parent), review_(review), lessonSizes_(std::move(lessonSizes)) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("学习统计"));
    setFont(Skin::chineseFont(14));
    resize(760, 720);
    auto* column = new QVBoxLayout(this);

    lessonTable_ = new QTableWidget(0, 5, this);
    lessonTable_->setObjectName(QStringLiteral("LessonTable"));
    lessonTable_->setHorizontalHeaderLabels({QStringLiteral("课"), QStringLiteral("未学"),
                                             QStringLiteral("学习中"), QStringLiteral("已掌握"),
                                             QStringLiteral("今日到期")});
    lessonTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lessonTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lessonTable_->verticalHeader()->hide();
    lessonTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(lessonTable_, 1);

    reviewsChart_ = new DayBarChart(QStringLiteral("近30天每日复习"), QColor(54, 133, 252), this);
    reviewsChart_->setObjectName(QStringLiteral("ReviewsChart"));
    column->addWidget(reviewsChart_);
    forecastChart_ = new DayBarChart(QStringLiteral("未来14天每日到期"), QColor(240, 150, 40), this);
    forecastChart_->setObjectName(QStringLiteral("ForecastChart"));
    column->addWidget(forecastChart_);

    retentionLabel_ = new QLabel(this);
    retentionLabel_->setObjectName(QStringLiteral("RetentionLabel"));
    retentionLabel_->setFont(Skin::chineseFont(16, true));
    column->addWidget(retentionLabel_);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // Refreshing before the base show means the figures are current every time the dialog opens,
    // not only the first time.
    refresh();
    QDialog::showEvent(event);
}

void StatisticsWindow::refresh() {
    const qint64 today = review_.today();
    statistics_ =
        review_.store() ? readStatistics(*review_.store(), today, lessonSizes_) : ReviewStatistics{};
    lessonTable_->setRowCount(static_cast<int>(statistics_.lessons.size()));
    int row = 0;
    for (const LessonFigures& figures : statistics_.lessons) {
        // A lesson with an empty name is the kana row.
        const QString lesson = figures.lesson.isEmpty() ? QStringLiteral("假名") : figures.lesson;
        // In the same order as table columns 1 to 4.
        const int values[] = {figures.unseen, figures.learning, figures.known, figures.due};
        lessonTable_->setItem(row, 0, new QTableWidgetItem(lesson));
        for (int i = 0; i < 4; ++i) {
            auto* item = new QTableWidgetItem(QString::number(values[i]));
            item->setTextAlignment(Qt::AlignCenter);
            lessonTable_->setItem(row, i + 1, item);
        }
        ++row;
    }
    // The history ends at today: if kHistoryDays were 30 and today Julian day J, the labels run
    // from J − 29 to J.
    reviewsChart_->setDays(statistics_.reviewsPerDay, dayLabels(today - ReviewStatistics::kHistoryDays + 1,
                                                                ReviewStatistics::kHistoryDays));
    // The forecast starts with today.
    forecastChart_->setDays(statistics_.duePerDay, dayLabels(today, ReviewStatistics::kForecastDays));
    const double retention = statistics_.retention();
    // A negative retention means no review came after a card fell due; otherwise it shows as a
    // percentage to one decimal, so 0.873 reads 87.3%.
    retentionLabel_->setText(retention < 0
                                 ? QStringLiteral("近30天记忆保持率：还没有到期后的复习")
                                 : QStringLiteral("近30天记忆保持率：%1%（到期卡片 %2 张，答对 %3 张）")
                                       .arg(retention * 100.0, 0, 'f', 1)
                                       .arg(statistics_.dueAnswered)
                                       .arg(statistics_.dueAnsweredRight));
}

}  // namespace yx
