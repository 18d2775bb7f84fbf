/*
 * Turns a decoded sound into a coarse peak envelope, draws such an envelope as a picture, and
 * measures the RMS level just before a frame; each reads only the PcmBuffer or peak list it is
 * given.
 */
#include "audio/Waveform.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace yx {

std::vector<float> analysePeaks(const PcmBuffer& sound) {
    // A slice is kPeakSliceMs worth of frames, at least one: 441 at 44 100 Hz, so 1000 frames give
    // three peaks, the last of them partial.
    const qint64 slice = std::max<qint64>(1, std::llround(sound.sampleRate * kPeakSliceMs / 1000.0));
    const qint64 frames = sound.frames();
    std::vector<float> peaks(static_cast<size_t>((frames + slice - 1) / slice), 0.0f);
    for (qint64 i = 0; i < frames * sound.channels; ++i) {
        float& peak = peaks[static_cast<size_t>(i / sound.channels / slice)];
        peak = std::max(peak, std::min(1.0f, std::fabs(sound.samples[static_cast<size_t>(i)])));
    }
    return peaks;
}

QImage renderPeaks(const std::vector<float>& peaks, int width, int height, const QColor& main,
                   const QColor& shadow) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double middle = height / 2.0;
    const int columns = std::min<int>(width, static_cast<int>(peaks.size()));
    // The shadow pass is drawn first, one pixel right and down, and the main colour is painted
    // over it.
    for (const auto& [colour, offset] : {std::pair{shadow, 1}, std::pair{main, 0}}) {
        painter.setPen(colour);
        for (int x = 0; x < columns; ++x) {
            // At least one pixel, so silence still shows as the middle line.
            const int half =
                std::max(0, static_cast<int>(std::lround(peaks[static_cast<size_t>(x)] * (middle - 1))));
            const int y = static_cast<int>(middle) + offset;
            painter.drawLine(x + offset, y - half, x + offset, y + half);
        }
    }
    return image;
}

float rmsBefore(const PcmBuffer& sound, qint64 end, qint64 frames) {
    // end is clamped into the sound first; end 100 with frames 40 averages frames 60 … 99 over all
    // channels.
    end = std::clamp<qint64>(end, 0, sound.frames());
    const qint64 first = std::max<qint64>(0, end - frames);
    if (end <= first)
        return 0.0f;
    double sum = 0;
    for (qint64 i = first * sound.channels; i < end * sound.channels; ++i) {
        const double s = sound.samples[static_cast<size_t>(i)];
        sum += s * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>((end - first) * sound.channels)));
}

}  // namespace yx
