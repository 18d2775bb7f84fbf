#pragma once
// The pitch curve F0 of an analysis signal, frame by frame on the voice-activity grid (frame k centred on
// k × kHopSamples), by the YIN method as aubio computes it in the spectral domain ("yinfast") on the signal
// low-passed below the formants. Frames without a clear period (unvoiced sounds, silence, noise) carry 0.
// Octave slips (a value twice or half the voice's) are folded back, a short median filter smooths what is
// left, and stray runs (a few frames, or far from the voice's own middle) are left unvoiced. Pitch is heard
// from kLowestPitchHz, and a low voice down to an octave under its own middle, so that the low start of its
// words is not lost.

#include <vector>

namespace yx {

inline constexpr float kLowestPitchHz = 65;  // heard in every voice
inline constexpr float kHighestPitchHz = 700;

// One value per frame in Hz, 0 where unvoiced; as many frames as frameLevelsDb gives for the signal.
std::vector<float> pitchCurve(const std::vector<float>& samples);

// Semitones of `hz` above 100 Hz (a log scale for comparing pitch); `hz` must be positive.
float semitonesOf(float hz);
float hzOfSemitones(float semitones);

}  // namespace yx
