/*
 * Reads and writes RIFF/WAVE data held in memory: parseWav walks the chunks to fill a WavFormat,
 * decodeWavFrames turns a range of its frames into interleaved floats through sampleAt, and
 * encodeWav with writeWavFile produce 16-bit integer PCM files. parseWav must come first, since
 * decoding relies on the data offset, sample width and frame count it has checked.
 */
#include "audio/WavFormat.h"

#include <QtEndian>

#include <cstring>

#include "audio/AudioFile.h"
#include "core/Error.h"

namespace yx {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// Maps one little-endian sample to a float near −1 … 1 by its width: 8-bit is unsigned around 128
// (0 gives −1.0, 255 gives about 0.992), the wider integers are divided by their full scale, and
// 32 bits are float or integer as the header says.
float sampleAt(const char* p, const WavFormat& wav) {
    switch (wav.bitsPerSample) {
        case 8:
            return (static_cast<unsigned char>(*p) - 128) / 128.0f;
        case 16:
            return qFromLittleEndian<qint16>(p) / 32768.0f;
        case 24: {
            // The three bytes fill the top of a 32-bit word so the sign comes from the top byte;
            // bytes 00 00 80 give 0x80000000, which is −1.0 after the division.
            const quint32 raw = (static_cast<quint32>(static_cast<unsigned char>(p[0])) << 8) |
                                (static_cast<quint32>(static_cast<unsigned char>(p[1])) << 16) |
                                (static_cast<quint32>(static_cast<unsigned char>(p[2])) << 24);
            return static_cast<float>(static_cast<qint32>(raw) / 2147483648.0);
        }
        default:
            if (wav.isFloat) {
                float f;
                const quint32 bits = u32(p);
                std::memcpy(&f, &bits, sizeof f);
                return f;
            }
            return static_cast<float>(qFromLittleEndian<qint32>(p) / 2147483648.0);
    }
}

void appendLe16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void appendLe32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

bool looksLikeWav(const QByteArray& bytes) {
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

WavFormat parseWav(const QByteArray& bytes, const QString& name) {
    const auto bad = [&](const QString& why) {
        return Error(QStringLiteral("Cannot read %1: %2").arg(name, why));
    };
    if (!looksLikeWav(bytes))
        throw bad(QStringLiteral("not a WAV file"));
    WavFormat wav;
    bool haveFormat = false;
    qint64 pos = 12;
    const qint64 size = bytes.size();
    // Each chunk has an 8-byte head (a four-byte id and a 32-bit length); chunks other than "fmt "
    // and "data" are stepped over, and the walk ends at the first data chunk.
    while (pos + 8 <= size) {
        const char* chunk = bytes.constData() + pos;
        const QByteArray id(chunk, 4);
        const qint64 length = u32(chunk + 4);
        const qint64 body = pos + 8;
        if (id == "fmt ") {
            if (length < 16 || body + 16 > size)
                throw bad(QStringLiteral("damaged format chunk"));
            const char* f = bytes.constData() + body;
            quint16 tag = u16(f);
            wav.channels = u16(f + 2);
            wav.sampleRate = static_cast<int>(u32(f + 4));
            wav.bitsPerSample = u16(f + 14);
            if (tag == kFormatExtensible && length >= 40 && body + 26 <= size)
                tag = u16(f + 24);  // the first two bytes of the sub-format GUID carry the format tag
            wav.isFloat = tag == kFormatFloat;
            // Integer PCM is accepted at 8, 16, 24 or 32 bits and float only at 32 bits; anything
            // else throws with the tag and width.
            if ((tag != kFormatPcm && tag != kFormatFloat) || (wav.isFloat && wav.bitsPerSample != 32) ||
                (!wav.isFloat && wav.bitsPerSample != 8 && wav.bitsPerSample != 16 &&
                 wav.bitsPerSample != 24 && wav.bitsPerSample != 32))
                throw bad(
                    QStringLiteral("unsupported sample format %1/%2 bit").arg(tag).arg(wav.bitsPerSample));
            if (wav.channels < 1 || wav.channels > 8 || wav.sampleRate < 1000 || wav.sampleRate > 384000)
                throw bad(QStringLiteral("unsupported rate or channel count"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                throw bad(QStringLiteral("data before format"));
            // A data length beyond the file (a recording that was never finalised) is cut at the file's end.
            const qint64 available = std::min(length, size - body);
            wav.dataOffset = body;
            // The divisor cannot be zero because the format chunk was checked before; a trailing
            // partial frame is dropped, so 1001 bytes of 16-bit stereo give 250 frames.
            wav.frames = available / (wav.bitsPerSample / 8 * wav.channels);
            return wav;
        }
        pos = body + length + (length & 1);  // chunks are padded to even length
    }
    throw bad(haveFormat ? QStringLiteral("no data chunk") : QStringLiteral("no format chunk"));
}

// first + count is expected to lie within wav.frames; the result holds count × channels samples in
// file order.
std::vector<float> decodeWavFrames(const QByteArray& bytes, const WavFormat& wav, qint64 first,
                                   qint64 count) {
    const int sampleBytes = wav.bitsPerSample / 8;
    std::vector<float> out(static_cast<size_t>(count * wav.channels));
    const char* p = bytes.constData() + wav.dataOffset + first * sampleBytes * wav.channels;
    for (float& s : out) {
        s = sampleAt(p, wav);
        p += sampleBytes;
    }
    return out;
}

QByteArray encodeWav(const PcmBuffer& pcm) {
    // Writes the 44-byte canonical header: the RIFF length is 36 + data bytes (the file size minus
    // its first 8), and for 44 100 Hz stereo the byte rate is 176 400 with 4-byte frames.
    const std::vector<qint16> samples = toInt16(pcm.samples);
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF");
    appendLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    appendLe32(out, 16);
    appendLe16(out, kFormatPcm);
    appendLe16(out, static_cast<quint16>(pcm.channels));
    appendLe32(out, static_cast<quint32>(pcm.sampleRate));
    appendLe32(out, static_cast<quint32>(pcm.sampleRate * pcm.channels * 2));
    appendLe16(out, static_cast<quint16>(pcm.channels * 2));
    appendLe16(out, 16);
    out.append("data");
    appendLe32(out, dataBytes);
    for (qint16 s : samples)
        appendLe16(out, static_cast<quint16>(s));
    return out;
}

// Encodes before opening, so a failed open or a short write throws with the file's own error text;
// an existing file is truncated.
void writeWavFile(const QString& path, const PcmBuffer& pcm) {
    QFile file(path);
    const QByteArray bytes = encodeWav(pcm);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace yx
