#pragma once
// Where the pieces of an exported lesson go. The output is a row of whole MP3 frames: clip pieces, each
// opening with the encoder's delay, and runs of silent frames between them. The timeline chooses how many
// silent frames each pause gets so that every clip starts within half a frame (13 ms) of its exact place
// (the sum of the clips and pauses before it), and the padding that the LAME tag states so that the
// decoded file is exactly as long as its clips and pauses. Lengths are in samples (PCM frames) at 44 100 Hz.

#include <QtGlobal>

namespace yx {

class ExportTimeline {
public:
    // `encoderDelay`: the samples each piece's encoder puts before its sound (read from its LAME tag).
    explicit ExportTimeline(int encoderDelay) : delay_(encoderDelay) {}

    bool empty() const { return frames_ == 0; }
    // Silent frames to write before a clip that should start `pauseSamples` after the end of the last one.
    int pauseFrames(qint64 pauseSamples) const;
    // Records a pause of `frames` silent frames standing for `pauseSamples` of silence.
    void addPause(int frames, qint64 pauseSamples);
    // Records a clip piece of `frames` frames that encodes `samples` samples.
    void addClip(int frames, qint64 samples);

    // The delay of an MP3 decoder's synthesis filter, in samples.
    static constexpr int kDecoderDelay = 529;

    // Silent frames to add at the end so that a decoder gives out the whole last clip (it may have landed up
    // to half a frame early, and LAME's own padding may be short of the decoder's delay); 0 or 1.
    int closingFrames() const;
    void addClosing(int frames) { frames_ += frames; }

    int encoderDelay() const { return delay_; }
    qint64 frames() const { return frames_; }
    // The exact length of the clips and pauses so far.
    qint64 lengthSamples() const { return length_; }
    // The padding for the LAME tag: the samples after the exact end of the last clip, once the closing frames
    // are written.
    int padding() const;

private:
    int delay_;
    qint64 frames_ = 0;  // frames written
    qint64 length_ = 0;  // where the last clip ends, exactly
};

}  // namespace yx
