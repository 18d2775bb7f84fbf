/*
 * Converts interleaved float PCM from one rate and channel count to another, block by block.
 * process first remaps channels into the reusable mapped_ buffer. When the rates match it appends
 * those frames unchanged; otherwise it feeds them to a libsamplerate state in chunks and appends
 * what comes out. The constructor creates that state only when the rates differ, and the
 * destructor frees it. convertPcm pushes a whole buffer through one process call with last set.
 */
#include "audio/SampleRateConverter.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace yx {

namespace {

// Good enough to keep speech and music clean while converting many times faster than real time.
constexpr int kConverterType = SRC_SINC_MEDIUM_QUALITY;
constexpr long kMaxInputChunk = 8192;  // input frames handed to libsamplerate at a time

// Writes `frames` frames of `in` with the output's channel count to `out` (resized to fit).
void mapChannels(const float* in, qint64 frames, int inChannels, int outChannels, std::vector<float>& out) {
    // Mono output averages every input channel. Any other output count takes input channel c %
    // inChannels, so mono to stereo copies the one sample to both sides.
    out.resize(static_cast<size_t>(frames) * outChannels);
    for (qint64 i = 0; i < frames; ++i) {
        const float* src = in + i * inChannels;
        float* dst = out.data() + i * outChannels;
        if (outChannels == 1) {
            float sum = 0.0f;
            for (int c = 0; c < inChannels; ++c)
                sum += src[c];
            dst[0] = sum / static_cast<float>(inChannels);
        } else {
            for (int c = 0; c < outChannels; ++c)
                dst[c] = src[c % inChannels];
        }
    }
}

}  // namespace

SampleRateConverter::SampleRateConverter(int inRate, int inChannels, int outRate, int outChannels)
    : inRate_(inRate), inChannels_(inChannels), outRate_(outRate), outChannels_(outChannels) {
    if (inRate <= 0 || outRate <= 0 || inChannels <= 0 || outChannels <= 0)
        throw Error(QStringLiteral("Cannot convert %1 Hz × %2 to %3 Hz × %4")
                        .arg(inRate)
                        .arg(inChannels)
                        .arg(outRate)
                        .arg(outChannels));
    if (inRate != outRate) {
        int error = 0;
        // The state is sized to the output's channel count because channels are mapped before
        // resampling.
        state_ = src_new(kConverterType, outChannels, &error);
        if (!state_)
            throw Error(QStringLiteral("Cannot convert the sample rate: %1").arg(src_strerror(error)));
    }
}

SampleRateConverter::~SampleRateConverter() {
    if (state_)
        src_delete(state_);
}

void SampleRateConverter::process(const float* in, qint64 frames, bool last, std::vector<float>& out) {
    // A negative count is treated as zero. With last set, a zero count still runs the flush loop
    // below.
    frames = std::max<qint64>(frames, 0);
    const float* source = in;
    if (inChannels_ != outChannels_ && frames > 0) {
        mapChannels(in, frames, inChannels_, outChannels_, mapped_);
        source = mapped_.data();
    }
    if (!state_) {
        out.insert(out.end(), source, source + frames * outChannels_);
        return;
    }
    const double ratio = static_cast<double>(outRate_) / inRate_;
    qint64 done = 0;
    for (;;) {
        const long chunk = static_cast<long>(std::min<qint64>(frames - done, kMaxInputChunk));
        // Only the chunk that reaches the end of this call's input is marked as the end, and only
        // when last is set.
        const bool endOfInput = last && done + chunk == frames;
        // Room for the chunk's share plus what the converter may still hold back.
        const long room = static_cast<long>(std::ceil(chunk * ratio)) + 1024;
        const size_t start = out.size();
        out.resize(start + static_cast<size_t>(room) * outChannels_);
        SRC_DATA data{};
        data.data_in = source + done * outChannels_;
        data.input_frames = chunk;
        data.data_out = out.data() + start;
        data.output_frames = room;
        data.end_of_input = endOfInput ? 1 : 0;
        data.src_ratio = ratio;
        const int error = src_process(state_, &data);
        // Trimming to the frames actually generated happens before the error check, so out never
        // keeps unwritten room.
        out.resize(start + static_cast<size_t>(data.output_frames_gen) * outChannels_);
        if (error)
            throw Error(QStringLiteral("Cannot convert the sample rate: %1").arg(src_strerror(error)));
        done += data.input_frames_used;
        if (done < frames)
            continue;
        // All input taken: a flush goes on until the converter has nothing left to give.
        if (!endOfInput || data.output_frames_gen == 0)
            break;
    }
}

PcmBuffer convertPcm(const PcmBuffer& in, int outRate, int outChannels) {
    PcmBuffer out;
    out.sampleRate = outRate;
    out.channels = outChannels;
    SampleRateConverter converter(in.sampleRate, in.channels, outRate, outChannels);
    // Reserves the expected output size plus a small margin, so appending the converted frames
    // mostly needs no reallocation.
    out.samples.reserve(
        static_cast<size_t>(std::ceil(in.frames() * static_cast<double>(outRate) / in.sampleRate)) *
            outChannels +
        16);
    converter.process(in.samples.data(), in.frames(), true, out.samples);
    return out;
}

}  // namespace yx
