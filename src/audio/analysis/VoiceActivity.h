#pragma once
// Voice activity: the level of an analysis signal frame by frame, and the span between the first and the
// last stretch of voice, so that leading and trailing silence (or room noise) is left out of a comparison.
// The threshold adapts to the recording: it lies 30 dB below the loudest frame and at least 8 dB above the
// noise floor (the 10th percentile of the frame levels, which include the analysis's own floor).

#include <vector>

namespace yx {

inline constexpr int kHopSamples = 160;  // 10 ms frames at the analysis rate; frame k is centred on k × hop

// Level in dBFS of each frame (20 ms RMS window centred on the frame) over kNoiseFloorDbfs.
std::vector<float> frameLevelsDb(const std::vector<float>& samples);

// Frames [first, last] of the voice; empty when nothing rises clearly above the noise floor.
struct VoiceSpan {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
    int frames() const { return empty() ? 0 : last - first + 1; }
};

VoiceSpan findVoice(const std::vector<float>& levelsDb);

}  // namespace yx
