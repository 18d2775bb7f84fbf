#include "export/ExportTimeline.h"

#include <algorithm>

#include "export/Mp3Stream.h"

namespace yx {

int ExportTimeline::pauseFrames(qint64 pauseSamples) const {
    // A clip piece that starts at frame f plays its first sample at f × 1152 + delay; the first piece of the
    // file starts at sample 0 of the decoded sound, so the next clip belongs at frame (start / 1152),
    // rounded.
    const qint64 start = length_ + pauseSamples;
    const qint64 frame = (start + mp3::kSamplesPerFrame / 2) / mp3::kSamplesPerFrame;
    return static_cast<int>(std::max<qint64>(0, frame - frames_));
}

void ExportTimeline::addPause(int frames, qint64 pauseSamples) {
    frames_ += frames;
    length_ += pauseSamples;
}

void ExportTimeline::addClip(int frames, qint64 samples) {
    frames_ += frames;
    length_ += samples;
}

int ExportTimeline::closingFrames() const {
    // A decoder gives out each sample 529 samples after its frame (the delay of its synthesis filter), so the
    // last frame must reach that far past the end of the sound.
    const qint64 missing = length_ + delay_ + kDecoderDelay - frames_ * mp3::kSamplesPerFrame;
    return missing > 0 ? static_cast<int>((missing + mp3::kSamplesPerFrame - 1) / mp3::kSamplesPerFrame) : 0;
}

int ExportTimeline::padding() const {
    const qint64 padding = frames_ * mp3::kSamplesPerFrame - delay_ - length_;
    return static_cast<int>(std::clamp<qint64>(padding, 0, 4095));
}

}  // namespace yx
