#pragma once
// Cepstral features of a voice, one row of coefficients per 10 ms frame on the voice-activity grid (frame k
// centred on k × kHopSamples).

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

}  // namespace yx
