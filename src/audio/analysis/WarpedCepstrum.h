#pragma once
// Cepstra of the smoothed spectral envelope on a frequency axis scaled by a warp factor, on the
// voice-activity grid (frame k centred on k × kHopSamples). A longer or shorter vocal tract moves all the
// formants of a voice by about one factor; comparing a take's cepstra over a few warps with the model's at
// 1 finds the factor that brings the take's formants onto the model's, so that another speaker's right
// vowel lies near the model and a wrong vowel stays far. The envelope is read over 100–3000 Hz, where the
// first two formants lie, and its overall slope (the voice's tilt) is left out: both change with the speaker
// and the recording more than with the vowel.

#include <vector>

#include "audio/analysis/FeatureMatrix.h"

namespace yx {

inline constexpr int kEnvelopeCoefficients = 12;

// One matrix per factor of `warps`, each frames × kEnvelopeCoefficients, as many frames as frameLevelsDb
// gives for the signal. A warp > 1 reads the signal's spectrum higher up (for a voice whose formants lie
// above the model's).
std::vector<FeatureMatrix> warpedCepstra(const std::vector<float>& samples, const std::vector<double>& warps);

// The warp factors a take is tried with (1 among them), from a much longer to a much shorter vocal tract than
// the model's.
const std::vector<double>& speakerWarps();

}  // namespace yx
