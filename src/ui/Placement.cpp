/*
 * Centring arithmetic for windows. halfRoundedToEven halves an integer, sending exact halves to
 * the even neighbour. centredOver uses it to place a box's top-left corner over an area, and
 * showCentredOver applies that to a window before showing and raising it.
 */
#include "ui/Placement.h"

#include <QWidget>

namespace yx {

int halfRoundedToEven(int value) {
    const int half = value / 2;  // truncates toward zero
    if (value % 2 == 0)
        return half;
    // Exactly x.5 away from zero: pick the even neighbour.
    const int other = value > 0 ? half + 1 : half - 1;
    // Example: 5 halves to 2, which is even and kept; 7 gives 3, which is odd, so 4.
    return (half % 2 == 0) ? half : other;
}

QPoint centredOver(const QRect& area, const QSize& size) {
    return {area.x() + halfRoundedToEven(area.width() - size.width()),
            area.y() + halfRoundedToEven(area.height() - size.height())};
}

void showCentredOver(QWidget* window, const QWidget* over) {
    if (over)
        window->move(centredOver(QRect(over->mapToGlobal(QPoint(0, 0)), over->size()), window->size()));
    window->show();
    window->raise();
}

}  // namespace yx
