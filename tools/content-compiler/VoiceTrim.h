#pragma once
// Finding the voice in a spoken clip and cutting away the silence around it. The clip is measured in 10 ms
// windows; the voice threshold lies 40 dB under the loudest window (higher only in a noisy clip), so the
// soft start of a fricative such as は, ふ or さ and the fading end of ん count as voice, and the margin
// kept before the voice holds what lies under the threshold of a consonant's start. A short lone sound in
// the silence (a click, a breath, a synthesiser's end noise) is not voice. The cut edges fade in and out so
// no click is heard.

#include <QString>

#include <optional>

#include "audio/AudioFile.h"

namespace yx::content {

constexpr int kVoiceWindowMs = 10;

struct TrimSettings {
    int leadMarginMs = 70;  // silence kept before the voice
    int tailMarginMs = 80;  // and after it
    int fadeMs = 5;
};

// Frames [begin, end) of a sound.
struct FrameSpan {
    qint64 begin = 0;
    qint64 end = 0;
};

// The voiced part of `pcm`, from the first voice window to the end of the last; nullopt when nothing in it
// stands out from its noise floor (silence, or a sound too short to judge).
std::optional<FrameSpan> findVoice(const PcmBuffer& pcm);
// Cuts `pcm` to its voice with the margins of `settings` (never beyond its own ends) and fades the new edges.
// A sound without voice is only faded.
void trimToVoice(PcmBuffer& pcm, const TrimSettings& settings = {});
// Fades the first and last `ms` milliseconds in and out (a raised cosine).
void fadeEdges(PcmBuffer& pcm, int ms);
// Every value that decides how a clip is trimmed, as text for the clip cache's keys.
QString describe(const TrimSettings& settings);

}  // namespace yx::content
