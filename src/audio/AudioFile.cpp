#include "audio/AudioFile.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <algorithm>
#include <cerrno>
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

// True when MP3 data of `totalSize` bytes that begins with `bytes` opens (after any ID3v2 tag) with a Layer
// III frame holding an Info or Xing tag that counts the stream's frames and bytes, and the data holds all
// those bytes: the decoder then knows the length from the tag. A file cut short keeps a tag that overstates
// it, and a file without one has only an estimate.
bool lengthTagHolds(QByteArrayView bytes, qint64 totalSize) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<quint32>(static_cast<quint8>(bytes[i])); };
    const auto word = [&byte](qsizetype i) {
        return byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3);
    };
    qsizetype frame = 0;
    if (bytes.size() >= 10 && bytes.startsWith("ID3")) {
        const qsizetype tagSize =
            (byte(6) & 0x7f) << 21 | (byte(7) & 0x7f) << 14 | (byte(8) & 0x7f) << 7 | (byte(9) & 0x7f);
        frame = 10 + tagSize + ((byte(5) & 0x10) ? 10 : 0);  // with its footer when the flag says so
    }
    if (frame + 4 > bytes.size() || byte(frame) != 0xff || (byte(frame + 1) & 0xe0) != 0xe0 ||
        ((byte(frame + 1) >> 1) & 3) != 1)
        return false;
    const bool mpeg1 = (byte(frame + 1) & 0x18) == 0x18;
    const bool mono = (byte(frame + 3) & 0xc0) == 0xc0;
    const qsizetype sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const qsizetype tag = frame + 4 + sideInfo;
    if (tag + 16 > bytes.size())
        return false;
    const QByteArrayView id = bytes.sliced(tag, 4);
    constexpr quint32 kFramesAndBytes = 3;
    if ((id != "Info" && id != "Xing") || (word(tag + 4) & kFramesAndBytes) != kFramesAndBytes)
        return false;
    return frame + static_cast<qint64>(word(tag + 12)) <= totalSize;
}

// Where an MP3 reader's bytes come from: a copy in memory, or a file read as the decoder asks for them, a
// window at a time, through a descriptor held until the reader goes (a long clip starts after reading only
// its first frames). A file removed meanwhile still reads whole; one cut short reads as far as it now goes.
class Mp3Bytes {
public:
    explicit Mp3Bytes(const QByteArray& bytes) : memory_(bytes), size_(bytes.size()) {}
    Mp3Bytes(int fd, qint64 size) : fd_(fd), size_(size) {}
    ~Mp3Bytes() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Mp3Bytes(const Mp3Bytes&) = delete;
    Mp3Bytes& operator=(const Mp3Bytes&) = delete;

    qint64 size() const { return size_; }

    // Copies up to `n` bytes from `offset` to `out`; returns how many (fewer at the end).
    qint64 copy(qint64 offset, char* out, qint64 n) {
        if (fd_ < 0) {
            const qint64 count = std::clamp<qint64>(size_ - offset, 0, n);
            std::memcpy(out, memory_.constData() + offset, static_cast<size_t>(count));
            return count;
        }
        qint64 copied = 0;
        while (copied < n) {
            const qint64 at = offset + copied;
            if ((at < windowStart_ || at >= windowStart_ + window_.size()) && !fill(at))
                break;
            const qint64 count = std::min(n - copied, windowStart_ + window_.size() - at);
            std::memcpy(out + copied, window_.constData() + (at - windowStart_), static_cast<size_t>(count));
            copied += count;
        }
        return copied;
    }

    // The first bytes: all of them in memory, the first window of a file.
    QByteArrayView head() {
        if (fd_ < 0)
            return memory_;
        if (windowStart_ != 0 || window_.isEmpty())
            fill(0);
        return window_;
    }

private:
    static constexpr qint64 kWindowBytes = 32 * 1024;

    // The window becomes the file's bytes from `offset`; false when there are none.
    bool fill(qint64 offset) {
        window_.resize(kWindowBytes);
        ssize_t n = 0;
        do
            n = ::pread(fd_, window_.data(), static_cast<size_t>(kWindowBytes), static_cast<off_t>(offset));
        while (n < 0 && errno == EINTR);
        window_.resize(std::max<qsizetype>(n, 0));
        windowStart_ = offset;
        return n > 0;
    }

    QByteArray memory_;
    int fd_ = -1;
    qint64 size_ = 0;
    QByteArray window_;
    qint64 windowStart_ = 0;
};

// MP3 through libmpg123 reading from its bytes (Mp3Bytes). The exact length (after the encoder's padding is
// trimmed) comes from the Info or Xing tag when the file has one; otherwise the reader, being seekable, scans
// the frame headers for it without decoding. PCM then comes out frame by frame as 16-bit.
class Mp3Reader : public AudioReader {
public:
    Mp3Reader(const QByteArray& bytes, const QString& name) : bytes_(bytes), name_(name) { open(); }
    // Reads the file open on `fd` (of `size` bytes) as the decoder needs it, and closes it when it goes.
    Mp3Reader(int fd, qint64 size, const QString& name) : bytes_(fd, size), name_(name) { open(); }
    ~Mp3Reader() override { mpg123_delete(handle_); }

    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    qint64 frames() const override { return frames_; }

    bool read(PcmBuffer& block, int maxFrames) override {
        block.sampleRate = rate_;
        block.channels = channels_;
        block.samples.clear();
        const auto samples = static_cast<size_t>(maxFrames) * channels_;
        if (bufferSize_ < samples) {
            buffer_.reset(new qint16[samples]);  // left uninitialised: the decoder fills what is used
            bufferSize_ = samples;
        }
        size_t filled = 0;  // bytes
        const size_t capacity = samples * sizeof(qint16);
        while (!ended_ && filled < capacity) {
            size_t done = 0;
            const int rc = mpg123_read(handle_, reinterpret_cast<unsigned char*>(buffer_.get()) + filled,
                                       capacity - filled, &done);
            filled += done;
            if (rc == MPG123_DONE)
                ended_ = true;
            else if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
                fail();
        }
        block.samples = fromInt16(buffer_.get(), static_cast<qint64>(filled / sizeof(qint16)));
        return !block.samples.empty();
    }

private:
    void open() {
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
        if (!lengthTagHolds(bytes_.head(), bytes_.size()) && mpg123_scan(handle_) != MPG123_OK)
            fail();
        frames_ = std::max<qint64>(0, mpg123_length(handle_));
    }

    static mpg123_ssize_t readBytes(void* handle, void* buffer, size_t size) {
        auto* self = static_cast<Mp3Reader*>(handle);
        const qint64 n =
            self->bytes_.copy(self->offset_, static_cast<char*>(buffer), static_cast<qint64>(size));
        self->offset_ += n;
        return static_cast<mpg123_ssize_t>(n);
    }
    static off_t seekBytes(void* handle, off_t offset, int whence) {
        auto* self = static_cast<Mp3Reader*>(handle);
        const qint64 size = self->bytes_.size();
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self->offset_ : size;
        const qint64 target = base + offset;
        if (target < 0 || target > size)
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

    Mp3Bytes bytes_;
    qint64 offset_ = 0;  // read position in the source
    QString name_;
    mpg123_handle* handle_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    qint64 frames_ = 0;
    bool ended_ = false;
    std::unique_ptr<qint16[]> buffer_;
    size_t bufferSize_ = 0;  // samples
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

namespace {

// A descriptor open on the file at `path` for reading, and the file's size.
struct OpenedFile {
    int fd = -1;
    qint64 size = 0;
};

OpenedFile openForReading(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const auto failure = [&path] {
        return Error(
            QStringLiteral("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    };
    if (fd < 0)
        throw failure();
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            errno = EISDIR;
        const Error error = failure();
        ::close(fd);
        throw error;
    }
    return {fd, static_cast<qint64>(info.st_size)};
}

// Up to `size` bytes of the file from `offset`; fewer when the file got shorter since its size was taken.
QByteArray readBytes(int fd, qint64 offset, qint64 size) {
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got),
                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace

std::unique_ptr<AudioReader> AudioReader::openFile(const QString& path) {
    const OpenedFile file = openForReading(path);
    // A WAV file is read whole and closed at once; an MP3 file is read as it decodes, through the descriptor
    // its reader closes when it goes.
    if (!looksLikeWav(readBytes(file.fd, 0, 12)))
        return std::make_unique<Mp3Reader>(file.fd, file.size, path);
    const QByteArray bytes = readBytes(file.fd, 0, file.size);
    ::close(file.fd);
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
