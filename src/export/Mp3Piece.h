#pragma once
// One piece of an exported lesson — a clip or a run of silence — as an MP3 stream of its own, encoded by a
// fresh encoder in the export format (44 100 Hz, joint stereo, 128 kbit/s CBR). Nothing in its frames refers
// to bytes outside the piece, so its frames can be copied into the output as often as needed: a clip is
// encoded once for all its plays and one run of silence serves every pause.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <vector>

#include "audio/AudioFile.h"

namespace yx {

inline constexpr int kExportRate = 44100;
inline constexpr int kExportChannels = 2;

struct Mp3Piece {
    QByteArray bytes;                 // whole frames; the encoder's tag frame is left out
    std::vector<qint64> frameStarts;  // offset of every frame in `bytes`
    qint64 samples = 0;               // PCM frames that were encoded
    QByteArray tagTemplate;           // the encoder's LAME tag frame, a model for the output's tag

    int frames() const { return static_cast<int>(frameStarts.size()); }
    // Bytes taken by the first `n` frames (all of them when `n` is larger).
    qint64 bytesOfFrames(int n) const;
};

// Encodes interleaved PCM in the export's rate and channel count. Returns nullopt when `cancel` turned true
// on the way (it is checked about every second of sound).
std::optional<Mp3Piece> encodePiece(const float* pcm, qint64 frames, const std::atomic<bool>& cancel);

// A run of `frames` frames of exact silence.
std::optional<Mp3Piece> encodeSilence(qint64 frames, const std::atomic<bool>& cancel);

// A clip (MP3 or WAV of any rate and channel count) decoded and converted to the export's rate and channel
// count. Throws yx::Error when the bytes are not a sound; `name` names the clip in the message.
PcmBuffer decodeClip(const QByteArray& bytes, const QString& name);

}  // namespace yx
