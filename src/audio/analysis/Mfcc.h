#pragma once
// MFCC features of an analysis signal on the voice-activity grid (frame k centred on k × kHopSamples):
// aubio's phase vocoder and mel filter bank (40 bands), coefficients 1–12. Coefficient 0, the frame's
// overall level, is left out: loudness is judged apart from the sound's colour.

#include <vector>

namespace yx {

// Frames × kMfccCoefficients values, row by row.
struct FeatureMatrix {
    static constexpr int kMfccCoefficients = 12;
    int dimensions = kMfccCoefficients;
    std::vector<float> values;

    int frames() const { return dimensions > 0 ? static_cast<int>(values.size()) / dimensions : 0; }
    const float* row(int frame) const {
        return values.data() + static_cast<std::ptrdiff_t>(frame) * dimensions;
    }
    // Rows [first, first + count) as a matrix of their own.
    FeatureMatrix slice(int first, int count) const;
};

// As many frames as frameLevelsDb gives for the signal.
FeatureMatrix mfccFeatures(const std::vector<float>& samples);

}  // namespace yx
