#pragma once
// Waveform analysis and drawing of a decoded sound: one peak per fixed slice of time (kPeakSliceMs), the
// largest absolute sample value of the slice over all channels (0 … 1), and a picture with one column per
// peak, so a longer sound is a wider waveform.

#include <QColor>
#include <QImage>

#include <vector>

#include "audio/AudioFile.h"

namespace yx {

inline constexpr float kPeakSliceMs = 10.0f;

// One value per started slice of kPeakSliceMs.
std::vector<float> analysePeaks(const PcmBuffer& sound);

// A width × height picture on a transparent background: column x shows peak x as a bar centred on the
// middle line, in `main` over a `shadow` copy one pixel lower right. Peaks beyond the width are cut.
QImage renderPeaks(const std::vector<float>& peaks, int width, int height, const QColor& main,
                   const QColor& shadow);

// The root mean square of the last `frames` frames before `end` (all channels), 0 for none.
float rmsBefore(const PcmBuffer& sound, qint64 end, qint64 frames);

}  // namespace yx
