/*
 * Paints one bar per day, scaled so the largest count fills the plot height. setDays replaces the
 * counts and labels and schedules a repaint. paintEvent lays out a title band, the plot and a
 * label strip from the widget's current size on every paint.
 */
#include "frames/review/DayBarChart.h"

#include <QPainter>

#include <algorithm>

#include "ui/Skin.h"

namespace yx {

DayBarChart::DayBarChart(const QString& title, const QColor& barColour, QWidget* parent)
    : QWidget(parent), title_(title), barColour_(barColour) {
    // Leaves room for the 22 px title, the 16 px gap, the 18 + 4 px label strip and a plot between
    // them.
    setMinimumHeight(150);
}

void DayBarChart::setDays(std::vector<int> counts, QStringList labels) {
    counts_ = std::move(counts);
    labels_ = std::move(labels);
    update();
}

void DayBarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    painter.setFont(Skin::chineseFont(14, true));
    painter.setPen(palette().color(QPalette::Text));
    const int titleHeight = 22;
    painter.drawText(QRect(8, 2, width() - 16, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title_);
    // With no counts only the title is drawn.
    if (counts_.empty())
        return;

    const int labelHeight = 18;
    const QRect plot(8, titleHeight + 16, width() - 16, height() - titleHeight - 16 - labelHeight - 4);
    // The floor of 1 keeps an all-zero day list from dividing by zero; its bars are then 0 px
    // high.
    const int largest = std::max(1, *std::max_element(counts_.begin(), counts_.end()));
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(counts_.size());
    painter.setFont(Skin::chineseFont(10));
    for (size_t i = 0; i < counts_.size(); ++i) {
        // Integer scaling: with a plot 80 px high and a largest count of 10, a count of 3 gives 3
        // × 80 / 10 = 24 px.
        const int barHeight = counts_[i] * plot.height() / largest;
        // Each bar takes the middle 70 % of its day's slot, leaving 15 % on either side as a gap.
        const QRectF bar(plot.left() + slot * static_cast<double>(i) + slot * 0.15, plot.bottom() - barHeight,
                         slot * 0.7, barHeight);
        painter.fillRect(bar, barColour_);
        if (counts_[i] > 0) {
            painter.drawText(QRectF(bar.left() - 6, bar.top() - 14, bar.width() + 12, 13), Qt::AlignCenter,
                             QString::number(counts_[i]));
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.setPen(palette().color(QPalette::Text));
    const QRect labels(plot.left(), plot.bottom() + 3, plot.width(), labelHeight);
    if (!labels_.isEmpty()) {
        // Only the first and last labels are drawn, at the two ends of the axis.
        painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, labels_.front());
        painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, labels_.back());
    }
}

}  // namespace yx
