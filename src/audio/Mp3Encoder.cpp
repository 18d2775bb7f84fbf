/*
 * Encodes interleaved float PCM to constant-bitrate MP3 with LAME. Mp3Encoder owns the LAME handle
 * through Impl, adapts the input's channel count to the output's, and encodes in chunks. flush()
 * yields the final frames and lameTagFrame() the tag frame, which callers write over the start of
 * the stream. Mp3Writer streams encoded bytes to a file and removes it unless finish() completed;
 * encodeMp3 and writeMp3File are one-shot helpers over the two.
 */
#include <lame/lame.h>

#include <algorithm>

#include "audio/AudioFile.h"
#include "core/Error.h"

namespace yx {

struct Mp3Encoder::Impl {
    lame_global_flags* lame = nullptr;
    int inputChannels = 2;
    int outputChannels = 2;
    std::vector<float> mixed;
    QByteArray buffer;

    ~Impl() {
        if (lame)
            lame_close(lame);
    }

    // Interleaved input in the output's channel count: mono is doubled, more channels are averaged.
    const float* toOutputChannels(const float* in, qint64 frames) {
        // Matching counts need no copy; otherwise the result lives in `mixed`, which the next call
        // reuses and overwrites.
        if (inputChannels == outputChannels)
            return in;
        mixed.resize(static_cast<size_t>(frames * outputChannels));
        for (qint64 i = 0; i < frames; ++i) {
            const float* frame = in + i * inputChannels;
            if (outputChannels == 1) {
                float sum = 0;
                for (int c = 0; c < inputChannels; ++c)
                    sum += frame[c];
                mixed[static_cast<size_t>(i)] = sum / static_cast<float>(inputChannels);
            } else if (inputChannels == 1) {
                mixed[static_cast<size_t>(2 * i)] = mixed[static_cast<size_t>(2 * i + 1)] = frame[0];
            } else {  // more than two: keep the first two
                mixed[static_cast<size_t>(2 * i)] = frame[0];
                mixed[static_cast<size_t>(2 * i + 1)] = frame[1];
            }
        }
        return mixed.data();
    }
};

Mp3Encoder::Mp3Encoder(int inputRate, int inputChannels, const Mp3Settings& settings)
    : impl_(std::make_unique<Impl>()) {
    // Checked before lame_init, so an invalid request allocates nothing; output is limited to one
    // or two channels, input to any positive count.
    if (inputRate <= 0 || inputChannels <= 0 || (settings.channels != 1 && settings.channels != 2))
        throw Error(QStringLiteral("Unsupported MP3 encoding %1 Hz, %2 → %3 channels")
                        .arg(inputRate)
                        .arg(inputChannels)
                        .arg(settings.channels));
    impl_->inputChannels = inputChannels;
    impl_->outputChannels = settings.channels;
    // If a later step throws, impl_ is already constructed and its destructor closes the handle.
    impl_->lame = lame_init();
    if (!impl_->lame)
        throw Error(QStringLiteral("Cannot start the MP3 encoder"));
    lame_set_in_samplerate(impl_->lame, inputRate);
    lame_set_out_samplerate(impl_->lame, settings.sampleRate);
    lame_set_num_channels(impl_->lame, settings.channels);
    lame_set_mode(impl_->lame, settings.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(impl_->lame, vbr_off);
    lame_set_brate(impl_->lame, settings.bitrateKbps);
    lame_set_bWriteVbrTag(impl_->lame, 1);
    if (lame_init_params(impl_->lame) < 0)
        throw Error(QStringLiteral("Unsupported MP3 settings %1 Hz, %2 kbit/s")
                        .arg(settings.sampleRate)
                        .arg(settings.bitrateKbps));
}

Mp3Encoder::~Mp3Encoder() = default;

QByteArray Mp3Encoder::encode(const float* interleaved, qint64 frames) {
    QByteArray out;
    constexpr qint64 kChunk = 8192;  // frames per LAME call, keeps the output buffer small
    // Zero frames give an empty result; for example, 20000 frames go in calls of 8192, 8192 and
    // 3616.
    for (qint64 done = 0; done < frames; done += kChunk) {
        const int n = static_cast<int>(std::min(kChunk, frames - done));
        const float* pcm = impl_->toOutputChannels(interleaved + done * impl_->inputChannels, n);
        // Output room of 1.25 × frames + 7200 bytes, for example 17440 for a full chunk of 8192.
        impl_->buffer.resize(n + n / 4 + 7200);
        auto* mp3 = reinterpret_cast<unsigned char*>(impl_->buffer.data());
        const int size = static_cast<int>(impl_->buffer.size());
        // For mono the same buffer is passed as both channel arguments.
        const int written = impl_->outputChannels == 1
                                ? lame_encode_buffer_ieee_float(impl_->lame, pcm, pcm, n, mp3, size)
                                : lame_encode_buffer_interleaved_ieee_float(impl_->lame, pcm, n, mp3, size);
        if (written < 0)
            throw Error(QStringLiteral("MP3 encoding failed (%1)").arg(written));
        // Only the bytes LAME reports as written are kept; the scratch buffer is reused for every
        // chunk.
        out.append(impl_->buffer.constData(), written);
    }
    return out;
}

QByteArray Mp3Encoder::flush() {
    impl_->buffer.resize(7200);
    const int written = lame_encode_flush(impl_->lame, reinterpret_cast<unsigned char*>(impl_->buffer.data()),
                                          static_cast<int>(impl_->buffer.size()));
    if (written < 0)
        throw Error(QStringLiteral("MP3 encoding failed (%1)").arg(written));
    return QByteArray(impl_->buffer.constData(), written);
}

QByteArray Mp3Encoder::lameTagFrame() {
    QByteArray tag(8192, '\0');
    const size_t size =
        lame_get_lametag_frame(impl_->lame, reinterpret_cast<unsigned char*>(tag.data()), tag.size());
    // A reported size larger than the buffer gives an empty tag, which callers take as no tag.
    tag.truncate(size <= static_cast<size_t>(tag.size()) ? static_cast<qsizetype>(size) : 0);
    return tag;
}

// ---------------------------------------------------------------------------------------------------------

Mp3Writer::Mp3Writer(const QString& path, int inputRate, int inputChannels, const Mp3Settings& settings)
    : file_(path),
      encoder_(inputRate, inputChannels, settings),
      inputRate_(inputRate),
      inputChannels_(inputChannels) {
    // Truncate drops any earlier content; finish() later seeks back to 0 to overwrite the start
    // with the tag frame.
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate))
        throw Error(QStringLiteral("Cannot write %1: %2").arg(path, file_.errorString()));
}

Mp3Writer::~Mp3Writer() {
    // A writer destroyed before finish() succeeded, including after a throw inside finish(),
    // deletes its partial file.
    if (!finished_) {
        file_.close();
        file_.remove();
    }
}

void Mp3Writer::put(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
}

void Mp3Writer::write(const float* interleaved, qint64 frames) {
    put(encoder_.encode(interleaved, frames));
}

void Mp3Writer::write(const PcmBuffer& pcm) {
    // Mismatched PCM is refused because the encoder was set up for inputRate_ and inputChannels_
    // at construction.
    if (pcm.sampleRate != inputRate_ || pcm.channels != inputChannels_)
        throw Error(
            QStringLiteral("Cannot write %1: PCM of %2 Hz/%3 channels given to a %4 Hz/%5 channel writer")
                .arg(file_.fileName())
                .arg(pcm.sampleRate)
                .arg(pcm.channels)
                .arg(inputRate_)
                .arg(inputChannels_));
    write(pcm.samples.data(), pcm.frames());
}

void Mp3Writer::finish() {
    // The flushed frames go out before the tag frame is fetched, and the tag overwrites bytes at
    // offset 0 rather than being appended.
    put(encoder_.flush());
    const QByteArray tag = encoder_.lameTagFrame();
    if (!tag.isEmpty()) {
        file_.seek(0);
        put(tag);
    }
    if (!file_.flush())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
    file_.close();
    finished_ = true;
}

QByteArray encodeMp3(const PcmBuffer& pcm, const Mp3Settings& settings) {
    Mp3Encoder encoder(pcm.sampleRate, pcm.channels, settings);
    QByteArray out = encoder.encode(pcm.samples.data(), pcm.frames());
    out += encoder.flush();
    const QByteArray tag = encoder.lameTagFrame();
    // The tag replaces the first bytes of the stream in place; it is dropped when longer than the
    // whole output.
    if (!tag.isEmpty() && tag.size() <= out.size())
        out.replace(0, tag.size(), tag);
    return out;
}

// A throw leaves no file behind, since the writer's destructor removes it when finish() was not
// reached.
void writeMp3File(const QString& path, const PcmBuffer& pcm, const Mp3Settings& settings) {
    Mp3Writer writer(path, pcm.sampleRate, pcm.channels, settings);
    writer.write(pcm);
    writer.finish();
}

}  // namespace yx
