#pragma once
// The generated sounds of the program folder: the answer and game effects (short chimes, each with its own
// melody so that none is mistaken for another) and the silence clips that the MP3 export puts between
// repetitions.

#include <QByteArray>
#include <QString>

#include <vector>

#include "audio/AudioFile.h"

namespace yx::content {

struct EffectSound {
    QString fileName;  // "ok.wav", "no.wav", "Fail.wav", "pass.wav", "WRONG.wav", "Win.wav"
    PcmBuffer pcm;     // 44 100 Hz stereo
};

// All effect sounds, in the order above.
std::vector<EffectSound> effectSounds();
// `seconds` of silence, 44 100 Hz stereo, as MP3 bytes (the clip "MuteData/<seconds>.MP3").
QByteArray silenceMp3(int seconds);

}  // namespace yx::content
