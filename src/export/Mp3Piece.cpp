#include "export/Mp3Piece.h"

#include <algorithm>
#include <mutex>

#include "audio/SampleRateConverter.h"
#include "export/Mp3Stream.h"

namespace yx {

qint64 Mp3Piece::bytesOfFrames(int n) const {
    if (n <= 0)
        return 0;
    return n < frames() ? frameStarts[static_cast<size_t>(n)] : bytes.size();
}

std::optional<Mp3Piece> encodePiece(const float* pcm, qint64 frames, const std::atomic<bool>& cancel) {
    // LAME fills some tables of its own when its first encoder starts, without a lock: that one starts alone.
    static std::once_flag tablesFilled;
    std::call_once(tablesFilled, [] { Mp3Encoder first(kExportRate, kExportChannels); });
    Mp3Encoder encoder(kExportRate, kExportChannels);
    QByteArray stream;
    constexpr qint64 kStep = kExportRate;  // one second between looks at `cancel`
    for (qint64 done = 0; done < frames; done += kStep) {
        if (cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        stream += encoder.encode(pcm + done * kExportChannels, std::min(kStep, frames - done));
    }
    stream += encoder.flush();

    Mp3Piece piece;
    piece.samples = frames;
    piece.tagTemplate = encoder.lameTagFrame();
    // The encoder's first frame is the place kept for its tag frame; the output gets a tag of its own.
    const std::vector<qint64> starts = mp3::frameOffsets(stream);
    const qint64 skip = starts.size() > 1 ? starts[1] : stream.size();
    piece.bytes = stream.mid(skip);
    for (size_t i = 1; i < starts.size(); ++i)
        piece.frameStarts.push_back(starts[i] - skip);
    return piece;
}

std::optional<Mp3Piece> encodeSilence(qint64 frames, const std::atomic<bool>& cancel) {
    const std::vector<float> zeros(static_cast<size_t>(frames * kExportChannels), 0.0f);
    return encodePiece(zeros.data(), frames, cancel);
}

PcmBuffer decodeClip(const QByteArray& bytes, const QString& name) {
    const PcmBuffer decoded = decodeMemory(bytes, name);
    if (decoded.sampleRate == kExportRate && decoded.channels == kExportChannels)
        return decoded;
    return convertPcm(decoded, kExportRate, kExportChannels);
}

}  // namespace yx
