#pragma once
// BalloonHint: the balloon-shaped hint window of the program — a bold title, a text, and an arrow whose point
// sits at a given screen position. It hides itself when its time is up, on the program's Clock; showing it
// again replaces what it showed.

#include <QString>
#include <QWidget>

#include "core/Clock.h"

class QBitmap;
class QPainterPath;

namespace yx {

class BalloonHint : public QWidget {
    Q_OBJECT
public:
    // Where the balloon lies as seen from the arrow's point ("UpRight": above it, reaching to the right).
    enum class Position { UpRight, UpLeft, DownRight, DownLeft };

    BalloonHint(Clock& clock, QWidget* parent = nullptr);

    void showHint(QPoint arrowPoint, const QString& text, const QString& title, int showMs,
                  Position position = Position::UpRight);
    void hideHint();

    QString title() const { return title_; }
    QString text() const { return text_; }
    QPoint arrowPoint() const { return arrowPoint_; }
    Position position() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect bodyRect() const;
    // The balloon's outline in window coordinates, arrow included.
    QPainterPath outline() const;
    // The pixels the balloon's drawing covers: the window's shape.
    QBitmap outlineMask() const;

    Timer hideTimer_;
    QString title_;
    QString text_;
    QPoint arrowPoint_;
    Position position_ = Position::UpRight;
};

}  // namespace yx
