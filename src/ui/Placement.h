#pragma once
// Placement arithmetic shared by the windows: centring with halves rounded to even, as the layout rules say.

#include <QPoint>
#include <QRect>

class QWidget;

namespace yx {

// `value` / 2 rounded to the nearest integer, halves to even (97 → 48, 99 → 50, −3 → −2).
int halfRoundedToEven(int value);
// The top-left corner that centres a box of `size` over `area` (screen coordinates), halves to even.
QPoint centredOver(const QRect& area, const QSize& size);
// Shows `window` in front, centred over `over` when there is one (else where it was).
void showCentredOver(QWidget* window, const QWidget* over);

}  // namespace yx
