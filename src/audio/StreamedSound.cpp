#include "audio/StreamedSound.h"

#include <algorithm>
#include <limits>

#include "core/Error.h"

namespace yx {

namespace {
constexpr qint64 kDecodeFrames = 4096;  // most frames decoded at a time
}

StreamedSound::StreamedSound(std::unique_ptr<AudioReader> reader)
    : reader_(std::move(reader)), expectedFrames_(reader_->frames()) {
    pcm_.sampleRate = reader_->sampleRate();
    pcm_.channels = reader_->channels();
    pcm_.samples.reserve(static_cast<size_t>(std::max<qint64>(expectedFrames_, 0) * pcm_.channels));
    if (expectedFrames_ <= 0)
        reader_.reset();
}

StreamedSound::StreamedSound(PcmBuffer pcm) : pcm_(std::move(pcm)) {}

qint64 StreamedSound::decodeTo(qint64 frame) {
    PcmBuffer block;
    while (reader_ && pcm_.frames() < frame) {
        bool more = false;
        try {
            // No more than asked for: the first block of a sound waits only for its own frames.
            more = reader_->read(block, static_cast<int>(std::min(frame - pcm_.frames(), kDecodeFrames)));
        } catch (const Error&) {
            more = false;
        }
        if (!more) {
            reader_.reset();
            break;
        }
        pcm_.samples.insert(pcm_.samples.end(), block.samples.begin(), block.samples.end());
    }
    return pcm_.frames();
}

const PcmBuffer& StreamedSound::whole() {
    decodeTo(std::numeric_limits<qint64>::max());
    return pcm_;
}

}  // namespace yx
