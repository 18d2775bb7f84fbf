#pragma once
// LineOverlay ("Image1"): the strip between the word column and the meaning column of the word game, on
// which every joined pair of the deal is shown as a blue line, 2 px wide and antialiased, from the strip's
// left edge at the vertical centre of the word's cell to its right edge at the vertical centre of the
// meaning's cell. The centres are taken from where the cells stand when the strip is painted, so the lines
// follow the cells when the board changes size.

#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

namespace yx {

class LineOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kLineColour = 0xFF0000FF;
    static constexpr qreal kLineWidth = 2.0;

    explicit LineOverlay(QWidget* parent = nullptr);

    // The lines: for each joined pair, the word's cell and the meaning's cell (widgets of the same window).
    void setLines(std::vector<std::pair<const QWidget*, const QWidget*>> lines);
    void clear() { setLines({}); }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // The drawing at the strip's size: opaque white with the lines on it.
    QImage drawing() const;
    // The height in the strip of the vertical centre of `cell`.
    qreal centreOf(const QWidget* cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::pair<const QWidget*, const QWidget*>> lines_;
};

}  // namespace yx
