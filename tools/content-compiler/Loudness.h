#pragma once
// Loudness of clips after EBU R 128 (libebur128): the integrated loudness and the true peak of a sound, and
// bringing a clip to the course's one loudness so that words, sentences and kana sound equally loud. A mono
// sound is measured as played on two speakers, so it reads the same as its two-channel copy.

#include <QString>

#include "audio/AudioFile.h"

namespace yx::content {

struct LoudnessSettings {
    double targetLufs = -18.0;          // integrated loudness
    double truePeakCeilingDbtp = -1.0;  // no true peak above this
};

// Integrated loudness in LUFS; minus infinity for silence. A sound shorter than one gating block (400 ms)
// is measured as if it were played over and over, which leaves its loudness as it is.
double integratedLoudness(const PcmBuffer& pcm);
// The highest true (inter-sample) peak over all channels in dBTP; minus infinity for silence.
double truePeak(const PcmBuffer& pcm);
// Scales `pcm` to the target loudness; peaks that would then pass the ceiling are held below it by a short
// look-ahead limiter. Silence is left as it is.
void normaliseLoudness(PcmBuffer& pcm, const LoudnessSettings& settings = {});
// Raises (or lowers) the level of `pcm` by `db`.
void changeGain(PcmBuffer& pcm, double db);
// Every value that decides how a clip's loudness is set, as text for the clip cache's keys.
QString describe(const LoudnessSettings& settings);

}  // namespace yx::content
