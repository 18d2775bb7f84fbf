#pragma once
// The signal that voice analysis works on: any PcmBuffer mixed to one channel, resampled to kAnalysisRate
// (libsamplerate) and brought to a common loudness (EBU R 128 through libebur128), so that a quiet take and
// a loud model clip are compared as if spoken at the same level.

#include <vector>

#include "audio/AudioFile.h"

namespace yx {

inline constexpr int kAnalysisRate = 16000;       // samples per second of the analysis signal
inline constexpr double kAnalysisLoudness = -23;  // LUFS every signal is brought to
// A steady white-noise floor in dBFS that the analysis adds to every normalised signal (in the power of
// its frames and spectra): what lies below it in one sound and not in the other does not count, so a take
// with some room noise compares with a clean model as the voice above the noise does.
inline constexpr double kNoiseFloorDbfs = -45;

// `pcm` mixed down to mono (the mean of its channels) at `rate` samples per second.
std::vector<float> monoAt(const PcmBuffer& pcm, int rate);

// Loudness of a mono signal in LUFS: the gated integrated loudness, or for a sound shorter than one
// 400 ms gating block the ungated loudness of the whole; -infinity for digital silence or an empty signal.
double loudnessLufs(const std::vector<float>& mono, int rate);

// The analysis signal: mono at kAnalysisRate and its loudness before normalisation.
struct AnalysisSignal {
    std::vector<float> samples;  // at kAnalysisRate, brought to kAnalysisLoudness (unchanged when silent)
    double originalLufs = 0;     // loudness of the sound as recorded
};

// Mixes, resamples and normalises `pcm`. Samples beyond full scale after the gain are kept as they are
// (the analysis needs no clipping).
AnalysisSignal makeAnalysisSignal(const PcmBuffer& pcm);

// Multiplies `mono` so that its loudness becomes `targetLufs`; a silent signal stays as it is. Returns the
// loudness it had before.
double normaliseLoudness(std::vector<float>& mono, int rate, double targetLufs);

}  // namespace yx
