#pragma once
// Audio files: reading MP3 (libmpg123) and WAV into PCM, and writing PCM as MP3 (LAME) or 16-bit WAV.
//
// PCM is interleaved 32-bit float in [-1, 1] (PcmBuffer); lengths are counted in frames (one sample per
// channel). A WAV file is read whole when it opens and closed at once. An MP3 file is read as it decodes, so
// a long clip starts after reading its first frames; its reader holds the file open until the reader goes
// or the sound is decoded to its end. Meanwhile the file may be removed, or replaced by a new file of the
// same name, and the sound still decodes whole; a file cut short in place decodes as far as it now goes.
// Every failure (a missing or unreadable file, bytes that are not a sound) throws yx::Error naming the file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

namespace yx {

// A run of interleaved float PCM with its rate and channel count.
struct PcmBuffer {
    int sampleRate = 44100;  // frames per second
    int channels = 2;
    std::vector<float> samples;  // interleaved, frames() * channels values

    qint64 frames() const { return channels > 0 ? static_cast<qint64>(samples.size()) / channels : 0; }
    double durationMs() const { return sampleRate > 0 ? frames() * 1000.0 / sampleRate : 0.0; }
};

// Conversions between float PCM and 16-bit signed integers (clipped to the int16 range).
std::vector<qint16> toInt16(const std::vector<float>& samples);
std::vector<float> fromInt16(const qint16* samples, qint64 count);

// A sound being decoded: MP3 or WAV, recognised by its content (a RIFF/WAVE header means WAV, anything
// else is given to the MP3 decoder). Delivers the PCM in blocks at the sound's own rate and channel count.
class AudioReader {
public:
    // `name` is the file name used in error messages.
    static std::unique_ptr<AudioReader> openMemory(const QByteArray& bytes, const QString& name);
    static std::unique_ptr<AudioReader> openFile(const QString& path);
    virtual ~AudioReader() = default;

    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // The sound's length in frames, known once the reader is open: from the WAV header, or for MP3 from a
    // scan of the frame headers (which decodes nothing; exact once the encoder's padding is trimmed).
    virtual qint64 frames() const = 0;
    // Replaces `block` with the next up to `maxFrames` frames; returns false (and an empty block) at the end.
    virtual bool read(PcmBuffer& block, int maxFrames) = 0;
};

// Whole-sound decoding.
PcmBuffer decodeMemory(const QByteArray& bytes, const QString& name);
PcmBuffer decodeFile(const QString& path);

// MP3 output parameters; the defaults are those of the exported lesson files (CBR, LAME tag kept).
struct Mp3Settings {
    int sampleRate = 44100;
    int bitrateKbps = 128;
    int channels = 2;  // 1 or 2
};

// Encodes PCM of any rate and channel count into MP3 frames. LAME resamples to the output rate; the channel
// count is mixed down or up to the output's before encoding.
class Mp3Encoder {
public:
    Mp3Encoder(int inputRate, int inputChannels, const Mp3Settings& settings = {});
    ~Mp3Encoder();
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    // MP3 bytes for the next `frames` frames of interleaved input.
    QByteArray encode(const float* interleaved, qint64 frames);
    // The last MP3 bytes; call once at the end.
    QByteArray flush();
    // The LAME tag frame that replaces the first frame of the stream once flush() has run; it tells
    // players the exact length and the encoder's padding.
    QByteArray lameTagFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Writes an MP3 file block by block; finish() completes it (flush and LAME tag). A writer destroyed before
// finish() removes its incomplete file.
class Mp3Writer {
public:
    Mp3Writer(const QString& path, int inputRate, int inputChannels, const Mp3Settings& settings = {});
    ~Mp3Writer();

    void write(const float* interleaved, qint64 frames);
    void write(const PcmBuffer& pcm);  // rate and channels must be the writer's input format
    void finish();

private:
    void put(const QByteArray& bytes);

    QFile file_;
    Mp3Encoder encoder_;
    int inputRate_;
    int inputChannels_;
    bool finished_ = false;
};

// Whole-sound writing.
QByteArray encodeMp3(const PcmBuffer& pcm, const Mp3Settings& settings = {});
void writeMp3File(const QString& path, const PcmBuffer& pcm, const Mp3Settings& settings = {});
// 16-bit PCM WAV at the buffer's own rate and channel count.
QByteArray encodeWav(const PcmBuffer& pcm);
void writeWavFile(const QString& path, const PcmBuffer& pcm);

// A test and demo tone: a sine of `hz` at `amplitude` (0…1) lasting `ms`.
PcmBuffer makeTone(double hz, int ms, int sampleRate = 44100, int channels = 2, float amplitude = 0.5f);

}  // namespace yx
