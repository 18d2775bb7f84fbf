#pragma once
// DayBarChart: a bar chart of one count per day, drawn with QPainter — a title, a bar per day scaled to the
// largest count, the count above each bar that is not 0, and the first and last day's label under the axis.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace yx {

class DayBarChart : public QWidget {
    Q_OBJECT
public:
    DayBarChart(const QString& title, const QColor& barColour, QWidget* parent = nullptr);

    // The counts, one per day, with a label for each day ("12-01").
    void setDays(std::vector<int> counts, QStringList labels);
    const std::vector<int>& counts() const { return counts_; }

    QSize sizeHint() const override { return {700, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QColor barColour_;
    std::vector<int> counts_;
    QStringList labels_;
};

}  // namespace yx
