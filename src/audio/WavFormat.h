#pragma once
// The RIFF/WAVE container as the audio files read it: the header of an integer or float PCM file and the
// decoding of its sample frames. Internal to the audio library; AudioFile.h is the public face.

#include <QByteArray>
#include <QString>

#include <vector>

namespace yx {

struct WavFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8, 16, 24 or 32
    bool isFloat = false;   // 32-bit IEEE float samples
    qint64 dataOffset = 0;  // byte offset of the first frame
    qint64 frames = 0;      // whole frames present in the data chunk
};

bool looksLikeWav(const QByteArray& bytes);
// Throws yx::Error naming `name` when the header is missing, damaged or of an unsupported sample format.
WavFormat parseWav(const QByteArray& bytes, const QString& name);
// Frames [first, first + count) as interleaved float.
std::vector<float> decodeWavFrames(const QByteArray& bytes, const WavFormat& wav, qint64 first, qint64 count);

}  // namespace yx
