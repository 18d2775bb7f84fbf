#pragma once
// A sound that is decoded as it is needed: a player can start it after decoding only its first blocks. The
// length is known from the start (the reader's own estimate); the decoded PCM is kept as it grows, so the
// sound plays again, is analysed or tapped for its level without decoding twice. A sound given as PCM is
// complete from the start.
//
// A decoding error part-way through ends the sound where the error is; the frames before it still play.

#include <memory>

#include "audio/AudioFile.h"

namespace yx {

class StreamedSound {
public:
    explicit StreamedSound(std::unique_ptr<AudioReader> reader);
    explicit StreamedSound(PcmBuffer pcm);

    int sampleRate() const { return pcm_.sampleRate; }
    int channels() const { return pcm_.channels; }
    // The length: the reader's estimate until the end is reached, then the frames actually decoded.
    qint64 frames() const { return reader_ ? expectedFrames_ : pcm_.frames(); }
    double durationMs() const { return sampleRate() > 0 ? frames() * 1000.0 / sampleRate() : 0.0; }
    bool isEmpty() const { return frames() <= 0; }

    // Decodes until at least `frame` frames are decoded or the sound ends; returns the frames decoded.
    qint64 decodeTo(qint64 frame);
    // The PCM decoded so far.
    const PcmBuffer& decoded() const { return pcm_; }
    // The whole sound, decoding the rest first.
    const PcmBuffer& whole();

private:
    std::unique_ptr<AudioReader> reader_;  // null once the end is reached
    qint64 expectedFrames_ = 0;
    PcmBuffer pcm_;
};

}  // namespace yx
