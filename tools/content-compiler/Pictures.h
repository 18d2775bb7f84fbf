#pragma once
// The small pictures of the word game's picture table, drawn at build time with QPainter: simple coloured
// icons (an apple, a sun, a house, …) on a transparent ground, kept as PNG bytes.

#include <QByteArray>
#include <QStringList>

namespace yx::content {

inline constexpr int kPictureSize = 48;  // pixels, square
// The largest PNG file a source may give as a picture: its width and height in pixels, its size in bytes.
inline constexpr int kMaxPictureSide = 1024;
inline constexpr qint64 kMaxPictureBytes = 2 * 1024 * 1024;

// The names of the built-in drawings, in a fixed order.
const QStringList& drawingNames();
// The drawing `name` as PNG bytes of kPictureSize × kPictureSize pixels; empty for an unknown name.
QByteArray drawPicture(const QString& name);

}  // namespace yx::content
