#pragma once
// The live spectrum's analysis: a block of interleaved 16-bit PCM to the levels of a number of frequency
// bands, by a Hann window and our own radix-2 FFT. Levels run from 0 (silence, −kFloorDb dBFS and below) to
// 1 (full scale); bands are spaced logarithmically between kLowHz and the Nyquist frequency.

#include <complex>
#include <cstdint>
#include <vector>

namespace yx {

class BandAnalyzer {
public:
    static constexpr int kFftSize = 1024;  // frames per analysis
    static constexpr float kLowHz = 60.0f;
    static constexpr float kFloorDb = 60.0f;

    BandAnalyzer(int sampleRate, int bandCount);

    // Levels 0–1 of the bands for the newest kFftSize frames of `interleaved` (`channels` per frame, mixed
    // to mono); fewer frames are padded with silence.
    std::vector<float> bands(const std::vector<std::int16_t>& interleaved, int channels) const;
    int bandCount() const { return static_cast<int>(edges_.size()) - 1; }

private:
    int sampleRate_;
    std::vector<int> edges_;  // FFT bin index where each band starts; one extra for the end of the last
    std::vector<float> window_;
};

}  // namespace yx
