#pragma once
// Sample-rate and channel-count conversion of interleaved float PCM on libsamplerate, block by block, so a
// sound can be converted while it streams. The channel count is changed first (mono is duplicated to both
// sides, stereo is averaged to mono), then the rate; equal rates pass through unchanged.

#include <QtGlobal>

#include <vector>

#include "audio/AudioFile.h"

struct SRC_STATE_tag;

namespace yx {

// Converts interleaved float PCM of one rate and channel count to another, block by block (streaming);
// channel counts 1 or 2 (mono is duplicated, stereo averaged to mono).
class SampleRateConverter {
public:
    SampleRateConverter(int inRate, int inChannels, int outRate, int outChannels);
    ~SampleRateConverter();
    SampleRateConverter(const SampleRateConverter&) = delete;
    SampleRateConverter& operator=(const SampleRateConverter&) = delete;

    // Appends the converted frames of `frames` input frames to `out`; `last` flushes the tail.
    void process(const float* in, qint64 frames, bool last, std::vector<float>& out);

private:
    const int inRate_;
    const int inChannels_;
    const int outRate_;
    const int outChannels_;
    SRC_STATE_tag* state_ = nullptr;  // null when the rates are equal
    std::vector<float> mapped_;       // input with the output's channel count
};

// Whole buffer convenience.
PcmBuffer convertPcm(const PcmBuffer& in, int outRate, int outChannels);

}  // namespace yx
