#pragma once
// The comparison of a learner's take with the model clip. Both sounds are brought to one loudness, trimmed
// to their voice, and described by their pitch curve and mel cepstra; the take is aligned to the model by
// dynamic time warping. From the alignment come a similarity score 0–100 and up to two short hints in
// Chinese, and the two pitch curves on the model's time axis for drawing.
//
// The sound is described by the cepstra of its spectral envelope; the take's are computed over a range of
// frequency warps (see WarpedCepstrum.h) and the warp that brings the take nearest the model is the one
// compared, so that a speaker with a longer or shorter vocal tract than the model's is not marked down for
// it. The score is the sound's similarity (mean cepstral distance along the alignment, each pair of frames
// weighed by the amplitude of the model's frame, so that the model's vowels count more than its soft edges
// and than what the take adds where the model is soft), lowered by a differing pitch movement and by a tempo
// far from the model's. Pitch is compared as movement: each speaker's curve is taken relative to its own
// middle, so a learner with a lower or higher voice than the model is not marked down.

#include <QString>
#include <QStringList>

#include <vector>

#include "audio/AudioFile.h"
#include "audio/analysis/FeatureMatrix.h"

namespace yx {

// The fixed table of hints, in the order of their weight (the first two that apply are given).
enum class VoiceHint {
    NoVoice,         // 没有录到声音
    TooQuiet,        // 声音太小
    DifferentSound,  // 发音与示范差别较大
    PitchDirection,  // 音高走向不同
    AccentFall,  // 声调：示范在第2拍后下降，你的读音在第1拍后下降 (see VoiceComparison::hintTexts)
    FlatPitch,  // 音调起伏不足
    TooFast,    // 说得太快
    TooSlow,    // 说得太慢
};
QString hintText(VoiceHint hint);

// What the comparison needs of one sound; the model's can be kept and compared with several takes.
struct VoiceFeatures {
    double originalLufs = 0;     // loudness as recorded (-infinity for silence)
    bool hasVoice = false;       // false when nothing rose above the noise floor
    double voiceStartMs = 0;     // where the voice begins in the sound
    std::vector<float> pitchHz;  // per 10 ms frame of the voice, 0 where unvoiced
    FeatureMatrix mfcc;          // per 10 ms frame of the voice: the envelope cepstra as they are (warp 1)
    // Envelope cepstra per 10 ms frame of the voice, one matrix per factor of speakerWarps(), each with
    // half its loudness-weighted mean taken off (the recording's and the voice's colour).
    std::vector<FeatureMatrix> envelopes;
    std::vector<float> levelDb;  // per 10 ms frame of the voice, relative to its loudest frame (≤ 0)

    int frames() const { return static_cast<int>(pitchHz.size()); }
    double voiceMs() const;
};

VoiceFeatures analyseVoice(const PcmBuffer& sound);

// What is known of the model's morae: how many its reading has (0: unknown) and, when its pitch accent is
// known, which of them are said high (empty: read from the model clip's own pitch curve). With the morae
// known, the pitch hint says after which mora the model's pitch falls and after which the take's does. The
// morae are compared by their mean pitch over the frames voiced in both curves, and the take counts as
// falling where the model does unless it clearly follows another pattern: another voice sinks through a
// word and leaves morae voiceless in its own way without saying another accent.
struct ModelMorae {
    int count = 0;
    std::vector<bool> high;
};

struct VoiceComparison {
    static constexpr double kFrameMs = 10;

    bool compared = false;         // false when the model itself holds no voice: no score can be given
    int score = 0;                 // 0–100
    std::vector<VoiceHint> hints;  // at most two

    // For drawing, one value per frame of the model's voice (kFrameMs apart), 0 where unvoiced.
    std::vector<float> modelPitchHz;
    // The take's pitch warped onto the model's frames and moved into the model's register by
    // takeTransposeSemitones.
    std::vector<float> takePitchHz;
    float takeTransposeSemitones = 0;

    // The parts of the score, each 0–1 (1: like the model), and the take's length over the model's.
    double soundSimilarity = 0;
    double pitchSimilarity = 0;
    double timingSimilarity = 0;
    double tempoRatio = 1;
    double soundDistance = 0;  // mean cepstral distance along the alignment, weighed by the model's loudness
    double speakerWarp = 1;    // the frequency warp of the take that came nearest the model

    // With the model's morae known: the mora (1-based) after which the pitch falls in the model and in the
    // take, 0 where it does not fall within the word.
    int modelFallMora = 0;
    int takeFallMora = 0;

    QStringList hintTexts() const;
    double durationMs() const { return static_cast<double>(modelPitchHz.size()) * kFrameMs; }
};

VoiceComparison compareVoices(const VoiceFeatures& model, const VoiceFeatures& take,
                              const ModelMorae& morae = {});
VoiceComparison compareVoices(const PcmBuffer& model, const PcmBuffer& take, const ModelMorae& morae = {});

// The text of the accent hint: "声调：示范在第2拍后下降，你的读音在第1拍后下降" ("没有下降" for 0).
QString accentFallText(int modelFallMora, int takeFallMora);

}  // namespace yx
