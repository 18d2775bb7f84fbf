#pragma once
// MPEG-1 Layer III streams as the export writes them: splitting bytes into frames, the CRC-16 of the LAME
// tag, and completing a LAME tag frame ("Info" header and LAME extension) for a stream that was put
// together from separately encoded pieces, so that players see its exact length.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace yx::mp3 {

inline constexpr int kSamplesPerFrame = 1152;

// Length in bytes of the MPEG-1 Layer III frame whose 4-byte header starts at `header`, or 0 when the
// bytes are no such header (free-format frames count as none).
int frameLength(const uchar* header);

// Start offsets of the frames that make up `bytes` exactly. Throws yx::Error when the bytes do not split
// into whole frames.
std::vector<qint64> frameOffsets(const QByteArray& bytes);

// CRC-16 as the LAME tag uses it (polynomial 0x8005, reflected, no final xor), continued from `crc`.
quint16 crc16(const char* data, qint64 size, quint16 crc = 0);

// What the tag frame of a finished stream states.
struct TagFacts {
    qint64 audioFrames = 0;   // frames after the tag frame
    qint64 fileBytes = 0;     // the whole stream, tag frame included
    int encoderDelay = 576;   // samples the decoder drops at the start
    int padding = 0;          // samples the decoder drops at the end
    quint16 musicCrc = 0;     // CRC-16 of the bytes after the tag frame
    std::vector<qint64> toc;  // file offsets of the frames at 0 %, 1 %, … 99 % of the length (100 values)
};

// Offsets and values read from a LAME tag frame.
struct TagFields {
    int encoderDelay = 0;
    int padding = 0;
    qint64 audioFrames = 0;
    qint64 fileBytes = 0;
    qint64 musicLength = 0;
    quint16 musicCrc = 0;
    quint16 tagCrc = 0;
};
// Reads the tag of a LAME tag frame; throws yx::Error when `frame` holds no LAME tag.
TagFields readTag(const QByteArray& frame);

// `tagTemplate` (a LAME tag frame of an encoder with the export's settings) with the facts of the whole
// stream written into it and both CRCs recomputed. Throws yx::Error when the template holds no LAME tag.
QByteArray completeTag(const QByteArray& tagTemplate, const TagFacts& facts);

// The 100 seek-table offsets for a stream whose audio frames start at `frameStarts` (file offsets).
std::vector<qint64> seekTable(const std::vector<qint64>& frameStarts);

}  // namespace yx::mp3
