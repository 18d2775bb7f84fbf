#pragma once
// The small pictures of the word game's picture table, drawn at build time with QPainter: simple coloured
// icons (an apple, a sun, a house, …) on a transparent ground, kept as PNG bytes.

#include <QByteArray>
#include <QStringList>

namespace yx::content {

inline constexpr int kPictureSize = 48;  // pixels, square

// The names of the built-in drawings, in a fixed order.
const QStringList& drawingNames();
// The drawing `name` as PNG bytes of kPictureSize × kPictureSize pixels; empty for an unknown name.
QByteArray drawPicture(const QString& name);

}  // namespace yx::content
