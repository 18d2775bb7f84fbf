/*
 * Turns blocks of PCM into band levels. The constructor computes the Hann window and the band
 * edges in FFT bins once. Each bands() call mixes the newest frames to mono, windows them and
 * transforms them with fftInPlace. It then reports each band's peak bin in decibels, scaled to
 * 0–1.
 */
#include "audio/BandAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Fft.h"

namespace yx {

BandAnalyzer::BandAnalyzer(int sampleRate, int bandCount)
    : sampleRate_(std::max(1, sampleRate)), window_(kFftSize) {
    for (int i = 0; i < kFftSize; ++i)
        window_[i] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / (kFftSize - 1));
    const int bins = kFftSize / 2;
    const float binHz = static_cast<float>(sampleRate_) / kFftSize;
    const float nyquist = static_cast<float>(sampleRate_) / 2;
    const int count = std::max(1, bandCount);
    // At 44100 Hz a bin spans about 43.07 Hz, so 60 Hz lands in bin 1; the clamp keeps the DC bin
    // 0 out of every band.
    edges_.push_back(std::clamp(static_cast<int>(kLowHz / binHz), 1, bins - 1));
    for (int b = 1; b <= count; ++b) {
        const float hz = kLowHz * std::pow(nyquist / kLowHz, static_cast<float>(b) / count);
        // Every band covers at least one bin of its own.
        const int edge = std::max(edges_.back() + 1, static_cast<int>(std::lround(hz / binHz)));
        edges_.push_back(std::min(edge, bins));
    }
    // Bands squeezed out at the top (more bands than bins) keep one bin each below the end.
    for (int b = count - 1; b >= 0; --b)
        edges_[b] = std::min(edges_[b], edges_[b + 1] - 1);
}

std::vector<float> BandAnalyzer::bands(const std::vector<std::int16_t>& interleaved, int channels) const {
    const int ch = std::max(1, channels);
    const std::size_t frames = interleaved.size() / ch;
    const std::size_t used = std::min<std::size_t>(frames, kFftSize);
    const std::size_t first = frames - used;
    std::vector<std::complex<float>> data(kFftSize);
    for (std::size_t f = 0; f < used; ++f) {
        float sum = 0;
        for (int c = 0; c < ch; ++c)
            sum += interleaved[(first + f) * ch + c];
        // Short input is right-aligned: its frames fill the end of the buffer, and the zeros
        // before them act as silence.
        const std::size_t at = kFftSize - used + f;
        data[at] = sum / (32768.0f * ch) * window_[at];
    }
    fftInPlace(data);
    // A full-scale sine through the Hann window peaks at a magnitude of kFftSize / 4.
    const float fullScale = kFftSize / 4.0f;
    std::vector<float> levels;
    for (std::size_t b = 0; b + 1 < edges_.size(); ++b) {
        float peak = 0;
        for (int k = std::max(0, edges_[b]); k < edges_[b + 1]; ++k)
            peak = std::max(peak, std::abs(data[k]));
        const float db = 20.0f * std::log10(std::max(peak / fullScale, 1e-9f));
        // The floor maps −60 dB to 0 and full scale to 1, so a peak at −30 dB gives 0.5.
        levels.push_back(std::clamp(1.0f + db / kFloorDb, 0.0f, 1.0f));
    }
    return levels;
}

}  // namespace yx
