/*
 * Reads and patches MPEG-1 Layer III data at the byte level: frameLength reads one frame header,
 * frameOffsets walks a stream frame by frame, and readTag and completeTag read and fill the
 * Info/Xing header and LAME extension of a tag frame. Both tag functions go through tagLayout,
 * which finds every field from the frame's header and flags and throws yx::Error when a part is
 * missing. completeTag works on a copy of the template and writes the tag CRC last. Multi-byte
 * fields are big-endian.
 */
#include "export/Mp3Stream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/Error.h"

namespace yx::mp3 {
namespace {

// Indexed by the header's 4-bit bitrate field; frameLength rejects indexes 0 and 15, so entry 0
// never enters a length.
constexpr std::array<int, 15> kBitratesKbps = {0,   32,  40,  48,  56,  64,  80, 96,
                                               112, 128, 160, 192, 224, 256, 320};
// Indexed by the 2-bit sample-rate field; index 3 is rejected.
constexpr std::array<int, 3> kSampleRates = {44100, 48000, 32000};

quint32 readBe(const uchar* p, int bytes) {
    quint32 value = 0;
    // Most significant byte first: bytes 01 02 read as 0x0102.
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

void writeBe(uchar* p, int bytes, quint32 value) {
    for (int i = bytes - 1; i >= 0; --i) {
        p[i] = static_cast<uchar>(value & 0xff);
        value >>= 8;
    }
}

// Where the parts of a LAME tag frame lie.
struct TagLayout {
    int xing = 0;    // "Info"/"Xing"
    int frames = 0;  // frame count field
    int bytes = 0;   // byte count field
    int toc = 0;     // seek table
    int lame = 0;    // LAME extension ("LAME…")
};

constexpr int kLameDelayPadding = 21;
constexpr int kLameMusicLength = 28;
constexpr int kLameMusicCrc = 32;
constexpr int kLameTagCrc = 34;
constexpr int kLameSize = 36;

// The offset of the Xing/Info header in a frame: after the header, the CRC if present and the side info.
int xingOffset(const QByteArray& frame) {
    if (frame.size() < 4 || frameLength(reinterpret_cast<const uchar*>(frame.constData())) == 0)
        return -1;
    const auto* h = reinterpret_cast<const uchar*>(frame.constData());
    // Channel mode 3 is mono, whose side info takes 17 bytes instead of 32.
    const bool mono = (h[3] >> 6) == 3;
    // A cleared protection bit means a 2-byte CRC follows the header.
    const bool crc = (h[1] & 1) == 0;
    const int offset = 4 + (crc ? 2 : 0) + (mono ? 17 : 32);
    if (frame.size() < offset + 8)
        return -1;
    const char* id = frame.constData() + offset;
    return std::memcmp(id, "Info", 4) == 0 || std::memcmp(id, "Xing", 4) == 0 ? offset : -1;
}

TagLayout tagLayout(const QByteArray& frame) {
    TagLayout layout;
    layout.xing = xingOffset(frame);
    if (layout.xing < 0)
        throw Error(QStringLiteral("The MP3 tag frame holds no Info header"));
    const quint32 flags = readBe(reinterpret_cast<const uchar*>(frame.constData()) + layout.xing + 4, 4);
    // The offsets below assume that the frame count, byte count and seek table are all present, so
    // all three flag bits must be set.
    if ((flags & 0x7) != 0x7)
        throw Error(QStringLiteral("The MP3 tag frame lacks its frame count, byte count or seek table"));
    layout.frames = layout.xing + 8;
    layout.bytes = layout.frames + 4;
    layout.toc = layout.bytes + 4;
    // The optional quality field, flag bit 8, takes 4 more bytes before the LAME extension.
    layout.lame = layout.toc + 100 + ((flags & 0x8) ? 4 : 0);
    if (frame.size() < layout.lame + kLameSize ||
        std::memcmp(frame.constData() + layout.lame, "LAME", 4) != 0)
        throw Error(QStringLiteral("The MP3 tag frame holds no LAME tag"));
    return layout;
}

}  // namespace

int frameLength(const uchar* h) {
    // Sync, MPEG-1 (bits 11), Layer III (bits 01).
    if (h[0] != 0xff || (h[1] & 0xfe) != 0xfa)
        return 0;
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    const int padding = (h[2] >> 1) & 1;
    // At 128 kbit/s and 44 100 Hz, 144000 × 128 / 44100 gives 417 bytes, or 418 with the padding
    // bit.
    return 144000 * kBitratesKbps[static_cast<size_t>(bitrateIndex)] /
               kSampleRates[static_cast<size_t>(rateIndex)] +
           padding;
}

std::vector<qint64> frameOffsets(const QByteArray& bytes) {
    std::vector<qint64> offsets;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qint64 at = 0;
    while (at < bytes.size()) {
        const int length = bytes.size() - at >= 4 ? frameLength(data + at) : 0;
        if (length == 0 || at + length > bytes.size())
            throw Error(QStringLiteral("MP3 data breaks off at byte %1 of %2").arg(at).arg(bytes.size()));
        offsets.push_back(at);
        at += length;
    }
    return offsets;
}

quint16 crc16(const char* data, qint64 size, quint16 crc) {
    // The table uses the reflected polynomial 0xA001 and is built once, on the first call. Because
    // the caller passes the running value, a CRC can be carried across several blocks.
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint16 c = static_cast<quint16>(i);
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? static_cast<quint16>((c >> 1) ^ 0xA001) : static_cast<quint16>(c >> 1);
            t[static_cast<size_t>(i)] = c;
        }
        return t;
    }();
    const auto* p = reinterpret_cast<const uchar*>(data);
    for (qint64 i = 0; i < size; ++i)
        crc = static_cast<quint16>((crc >> 8) ^ table[(crc ^ p[i]) & 0xff]);
    return crc;
}

TagFields readTag(const QByteArray& frame) {
    const TagLayout layout = tagLayout(frame);
    const auto* f = reinterpret_cast<const uchar*>(frame.constData());
    const uchar* lame = f + layout.lame;
    const quint32 delayPadding = readBe(lame + kLameDelayPadding, 3);
    TagFields fields;
    // The 3-byte field holds the delay in its upper 12 bits and the padding in its lower 12.
    fields.encoderDelay = static_cast<int>(delayPadding >> 12);
    fields.padding = static_cast<int>(delayPadding & 0xfff);
    fields.audioFrames = readBe(f + layout.frames, 4);
    fields.fileBytes = readBe(f + layout.bytes, 4);
    fields.musicLength = readBe(lame + kLameMusicLength, 4);
    fields.musicCrc = static_cast<quint16>(readBe(lame + kLameMusicCrc, 2));
    fields.tagCrc = static_cast<quint16>(readBe(lame + kLameTagCrc, 2));
    return fields;
}

std::vector<qint64> seekTable(const std::vector<qint64>& frameStarts) {
    std::vector<qint64> toc(100, 0);
    const auto count = static_cast<qint64>(frameStarts.size());
    // Entry i is the start of frame i × count / 100: with 250 frames, entry 1 is frame 2; with no
    // frames, all entries stay 0.
    for (qint64 i = 0; i < 100 && count > 0; ++i)
        toc[static_cast<size_t>(i)] = frameStarts[static_cast<size_t>(i * count / 100)];
    return toc;
}

QByteArray completeTag(const QByteArray& tagTemplate, const TagFacts& facts) {
    QByteArray frame = tagTemplate;
    const TagLayout layout = tagLayout(frame);
    auto* f = reinterpret_cast<uchar*>(frame.data());
    writeBe(f + layout.frames, 4, static_cast<quint32>(facts.audioFrames));
    writeBe(f + layout.bytes, 4, static_cast<quint32>(facts.fileBytes));
    for (size_t i = 0; i < 100; ++i) {
        const qint64 at = i < facts.toc.size() ? facts.toc[i] : 0;
        // Each entry becomes a position in 256ths of the file: byte 5000 of 10000 gives 128,
        // clamped to 255.
        const qint64 point = facts.fileBytes > 0 ? at * 256 / facts.fileBytes : 0;
        f[layout.toc + static_cast<int>(i)] = static_cast<uchar>(std::clamp<qint64>(point, 0, 255));
    }
    uchar* lame = f + layout.lame;
    // Each value is kept to the 12 bits its half of the field holds.
    const quint32 delay = static_cast<quint32>(std::clamp(facts.encoderDelay, 0, 4095));
    const quint32 padding = static_cast<quint32>(std::clamp(facts.padding, 0, 4095));
    writeBe(lame + kLameDelayPadding, 3, (delay << 12) | padding);
    writeBe(lame + kLameMusicLength, 4, static_cast<quint32>(facts.fileBytes));
    writeBe(lame + kLameMusicCrc, 2, facts.musicCrc);
    // The tag CRC covers the frame up to the CRC field itself, so it is computed after every other
    // field is written.
    writeBe(lame + kLameTagCrc, 2, crc16(frame.constData(), layout.lame + kLameTagCrc));
    return frame;
}

}  // namespace yx::mp3
