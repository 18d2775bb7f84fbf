#include "audio/AudioFile.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numbers>

#include "audio/WavFormat.h"
#include "core/Error.h"

namespace yx {

std::vector<qint16> toInt16(const std::vector<float>& samples) {
    std::vector<qint16> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        const float scaled = std::round(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        return static_cast<qint16>(scaled);
    });
    return out;
}

std::vector<float> fromInt16(const qint16* samples, qint64 count) {
    std::vector<float> out(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i)
        out[static_cast<size_t>(i)] = samples[i] / 32768.0f;
    return out;
}

namespace {

void initMpg123() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// MP3 through libmpg123 reading from the bytes in memory. The reader is seekable, so the opening scan of the
// frame headers gives the exact length (after the encoder's padding is trimmed) without decoding; PCM then
// comes out frame by frame as 16-bit.
class Mp3Reader : public AudioReader {
public:
    Mp3Reader(const QByteArray& bytes, const QString& name) : bytes_(bytes), name_(name) {
        initMpg123();
        int err = MPG123_OK;
        handle_ = mpg123_new(nullptr, &err);
        if (!handle_)
            throw Error(QStringLiteral("Cannot decode %1: %2")
                            .arg(name_, QString::fromUtf8(mpg123_plain_strerror(err))));
        // ADD_FLAGS keeps gapless trimming, which a plain FLAGS assignment would switch off.
        mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        mpg123_format_none(handle_);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_replace_reader_handle(handle_, &Mp3Reader::readBytes, &Mp3Reader::seekBytes, nullptr) !=
                MPG123_OK ||
            mpg123_open_handle(handle_, this) != MPG123_OK)
            failToOpen();
        // Decode up to the first format report, so rate and channels are known from the start.
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        for (;;) {
            size_t done = 0;
            const int rc = mpg123_read(handle_, nullptr, 0, &done);
            if (rc == MPG123_NEW_FORMAT) {
                mpg123_getformat(handle_, &rate, &channels, &encoding);
                break;
            }
            if (rc != MPG123_OK)
                failToOpen();
        }
        rate_ = static_cast<int>(rate);
        channels_ = channels;
        if (mpg123_scan(handle_) != MPG123_OK)
            fail();
        frames_ = std::max<qint64>(0, mpg123_length(handle_));
    }
    ~Mp3Reader() override { mpg123_delete(handle_); }

    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    qint64 frames() const override { return frames_; }

    bool read(PcmBuffer& block, int maxFrames) override {
        block.sampleRate = rate_;
        block.channels = channels_;
        block.samples.clear();
        buffer_.resize(static_cast<size_t>(maxFrames) * channels_);
        size_t filled = 0;  // bytes
        const size_t capacity = buffer_.size() * sizeof(qint16);
        while (!ended_ && filled < capacity) {
            size_t done = 0;
            const int rc = mpg123_read(handle_, reinterpret_cast<unsigned char*>(buffer_.data()) + filled,
                                       capacity - filled, &done);
            filled += done;
            if (rc == MPG123_DONE)
                ended_ = true;
            else if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
                fail();
        }
        block.samples = fromInt16(buffer_.data(), static_cast<qint64>(filled / sizeof(qint16)));
        return !block.samples.empty();
    }

private:
    static mpg123_ssize_t readBytes(void* handle, void* buffer, size_t size) {
        auto* self = static_cast<Mp3Reader*>(handle);
        const qint64 n = std::min<qint64>(static_cast<qint64>(size), self->bytes_.size() - self->offset_);
        std::memcpy(buffer, self->bytes_.constData() + self->offset_, static_cast<size_t>(n));
        self->offset_ += n;
        return static_cast<mpg123_ssize_t>(n);
    }
    static off_t seekBytes(void* handle, off_t offset, int whence) {
        auto* self = static_cast<Mp3Reader*>(handle);
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self->offset_ : self->bytes_.size();
        const qint64 target = base + offset;
        if (target < 0 || target > self->bytes_.size())
            return -1;
        self->offset_ = target;
        return static_cast<off_t>(target);
    }

    Error decodeError() const {
        return Error(
            QStringLiteral("Cannot decode %1: %2").arg(name_, QString::fromUtf8(mpg123_strerror(handle_))));
    }
    [[noreturn]] void fail() { throw decodeError(); }
    // A reader whose constructor throws is never destroyed, so the handle goes before the error is thrown.
    [[noreturn]] void failToOpen() {
        const Error error = decodeError();
        mpg123_delete(handle_);
        throw error;
    }

    QByteArray bytes_;
    qint64 offset_ = 0;  // read position in bytes_
    QString name_;
    mpg123_handle* handle_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    qint64 frames_ = 0;
    bool ended_ = false;
    std::vector<qint16> buffer_;
};

// WAV from its parsed header; the sample data stays in the byte array.
class WavReader : public AudioReader {
public:
    WavReader(const QByteArray& bytes, const QString& name) : bytes_(bytes), wav_(parseWav(bytes_, name)) {}

    int sampleRate() const override { return wav_.sampleRate; }
    int channels() const override { return wav_.channels; }
    qint64 frames() const override { return wav_.frames; }

    bool read(PcmBuffer& block, int maxFrames) override {
        block.sampleRate = wav_.sampleRate;
        block.channels = wav_.channels;
        const qint64 frames = std::min<qint64>(maxFrames, wav_.frames - position_);
        block.samples = decodeWavFrames(bytes_, wav_, position_, frames);
        position_ += frames;
        return frames > 0;
    }

private:
    QByteArray bytes_;
    WavFormat wav_;
    qint64 position_ = 0;
};

}  // namespace

std::unique_ptr<AudioReader> AudioReader::openMemory(const QByteArray& bytes, const QString& name) {
    if (looksLikeWav(bytes))
        return std::make_unique<WavReader>(bytes, name);
    return std::make_unique<Mp3Reader>(bytes, name);
}

std::unique_ptr<AudioReader> AudioReader::openFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    return openMemory(bytes, path);
}

namespace {

PcmBuffer decodeAll(AudioReader& reader) {
    PcmBuffer all;
    all.sampleRate = reader.sampleRate();
    all.channels = reader.channels();
    all.samples.reserve(static_cast<size_t>(reader.frames() * reader.channels()));
    PcmBuffer block;
    while (reader.read(block, 16384))
        all.samples.insert(all.samples.end(), block.samples.begin(), block.samples.end());
    return all;
}

}  // namespace

PcmBuffer decodeMemory(const QByteArray& bytes, const QString& name) {
    return decodeAll(*AudioReader::openMemory(bytes, name));
}

PcmBuffer decodeFile(const QString& path) {
    return decodeAll(*AudioReader::openFile(path));
}

PcmBuffer makeTone(double hz, int ms, int sampleRate, int channels, float amplitude) {
    PcmBuffer pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = channels;
    const qint64 frames = static_cast<qint64>(ms) * sampleRate / 1000;
    pcm.samples.resize(static_cast<size_t>(frames * channels));
    for (qint64 i = 0; i < frames; ++i) {
        const float v =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / sampleRate));
        for (int c = 0; c < channels; ++c)
            pcm.samples[static_cast<size_t>(i * channels + c)] = v;
    }
    return pcm;
}

}  // namespace yx
