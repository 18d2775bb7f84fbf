#pragma once
// FoldingBar: the thin bar at the edge of a folding side panel. It is drawn as a gradient from its bottom to
// its top, and carries a hot spot in its middle: a click on the hot spot asks for the panel to fold away or
// to come back (hotSpotClicked). The bar itself stays visible while the panel is folded away.

#include <QColor>
#include <QWidget>

namespace yx {

class FoldingBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 7;
    static constexpr int kHotSpotHeight = 48;

    explicit FoldingBar(QWidget* parent = nullptr);

    // The gradient's colour at the bottom, at the top, and the hot spot's colour.
    void setColours(const QColor& start, const QColor& stop, const QColor& hotSpot);
    QColor gradientStart() const { return start_; }
    QColor gradientStop() const { return stop_; }
    QColor hotSpotColour() const { return hotSpot_; }
    // The hot spot in the bar's coordinates.
    QRect hotSpotRect() const;

signals:
    void hotSpotClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor start_{Qt::lightGray};
    QColor stop_{Qt::white};
    QColor hotSpot_{Qt::darkGray};
};

}  // namespace yx
