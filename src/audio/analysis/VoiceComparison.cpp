#include "audio/analysis/VoiceComparison.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/Dtw.h"
#include "audio/analysis/PitchTrack.h"
#include "audio/analysis/VoiceActivity.h"
#include "audio/analysis/WarpedCepstrum.h"

namespace yx {
namespace {

// Below this loudness as recorded the take holds no voice worth analysing; below the second it is too quiet.
constexpr double kNoVoiceLufs = -60;
constexpr double kQuietLufs = -42;

// Weighted mean cepstral distance along the alignment at which the sound counts as the same, and as another
// sound (measured with bench/score-sense on the course's kana said by other voices).
constexpr double kSameSoundDistance = 1.0;
constexpr double kDifferentSoundDistance = 3.5;
constexpr double kDifferentSoundBelow = 0.5;  // sound similarity under which the sound hint is given

// Pitch: the model's movement is judged when it has this many voiced frames; the RMS difference of the two
// movements (mean distance in semitones) at which pitch counts as the same, and as unrelated; the share of
// the model's voiced frames that must be voiced in the take too for the full pitch similarity.
constexpr int kJudgedVoicedFrames = 10;
constexpr double kSamePitchSemitones = 0.75;
constexpr double kUnrelatedPitchSemitones = 2.5;
constexpr double kFullCoverage = 0.6;
constexpr double kMovingRangeSemitones = 3.0;  // a model range from which the pitch hints apply
constexpr double kFlatRangeShare = 0.5;        // a take range under this share of the model's is too flat
constexpr double kSameDirection = 0.3;         // correlation of the two movements under which they differ
constexpr double kUnlikePitch = 0.8;  // with the morae known, a pitch similarity under which a hint is given
constexpr double kWrongFallPitch = 0.5;      // the most pitch similarity a take that falls elsewhere keeps
constexpr double kFallSemitones = 1.0;       // a take's high morae less above its low ones than this: no fall
constexpr double kClearFallSemitones = 1.0;  // how much more clearly a take must follow another fall
constexpr double kClipLeaningSemitones = 1.0;  // the most of the model clip's own leaning that is forgiven

// Tempo: within this ratio either way the timing is as good as the model's; at the second it counts 0.
constexpr double kFreeTempoRatio = 1.25;
constexpr double kWorstTempoRatio = 2.0;
constexpr double kTempoHintRatio = 1.3;

// How much pitch and timing can take off the sound's similarity.
constexpr double kPitchWeight = 0.4;
constexpr double kTimingWeight = 0.3;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The value at `share` (0–1) of the sorted values.
float quantile(std::vector<float> values, double share) {
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

std::vector<float> voicedSemitones(const std::vector<float>& pitchHz) {
    std::vector<float> st;
    for (float hz : pitchHz)
        if (hz > 0)
            st.push_back(semitonesOf(hz));
    return st;
}

double correlation(const std::vector<float>& x, const std::vector<float>& y) {
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
        syy += (y[k] - my) * (y[k] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

// The take's pitch on the model's frames: the mean (in semitones) of the voiced take frames aligned to each.
std::vector<float> warpedTakePitch(const std::vector<std::pair<int, int>>& path, const VoiceFeatures& take,
                                   int modelFrames) {
    std::vector<float> sum(static_cast<std::size_t>(modelFrames), 0.0f);
    std::vector<int> count(static_cast<std::size_t>(modelFrames), 0);
    for (const auto& [i, j] : path) {
        const float hz = take.pitchHz[static_cast<std::size_t>(j)];
        if (hz > 0) {
            sum[static_cast<std::size_t>(i)] += semitonesOf(hz);
            ++count[static_cast<std::size_t>(i)];
        }
    }
    std::vector<float> warped(static_cast<std::size_t>(modelFrames), 0.0f);
    for (std::size_t i = 0; i < warped.size(); ++i)
        if (count[i] > 0)
            warped[i] = hzOfSemitones(sum[i] / static_cast<float>(count[i]));
    return warped;
}

// Semitones of the frames voiced in both curves, model and take side by side.
struct PitchPairs {
    std::vector<float> model;
    std::vector<float> take;
};

PitchPairs voicedPairs(const std::vector<float>& model, const std::vector<float>& take) {
    PitchPairs pairs;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (model[i] > 0 && take[i] > 0) {
            pairs.model.push_back(semitonesOf(model[i]));
            pairs.take.push_back(semitonesOf(take[i]));
        }
    }
    return pairs;
}

// A difference in semitones less whole octaves: a frame an octave off is the tracker's slip, not the voice's.
float withoutOctaves(float semitones) {
    return semitones - 12 * std::round(semitones / 12);
}

// Moves the warped take curve into the model's register: by the median difference of the frames voiced in
// both. Returns the shift in semitones.
float transposeToModel(const std::vector<float>& model, std::vector<float>& take) {
    const PitchPairs pairs = voicedPairs(model, take);
    if (pairs.model.empty())
        return 0;
    std::vector<float> differences(pairs.model.size());
    for (std::size_t k = 0; k < differences.size(); ++k)
        differences[k] = pairs.model[k] - pairs.take[k];
    const float shift = quantile(differences, 0.5);
    for (float& hz : take)
        if (hz > 0)
            hz = hzOfSemitones(semitonesOf(hz) + shift);
    return shift;
}

// The mean distance of the aligned frame pairs of `modelRows` and `takeRows`, each weighed by the amplitude
// of the model's frame: the model's vowels count most, and what a take says loudly where the model is soft
// (another voice's longer aspiration of a k, breath, noise) counts as little as the model's soft edges.
double weightedDistance(const DtwAlignment& alignment, const VoiceFeatures& model,
                        const FeatureMatrix& modelRows, const FeatureMatrix& takeRows) {
    double sum = 0, weights = 0;
    for (const auto& [i, j] : alignment.path) {
        const double weight = std::pow(10.0, model.levelDb[static_cast<std::size_t>(i)] / 20);
        sum += weight * featureDistance(modelRows.row(i), takeRows.row(j), modelRows.dimensions);
        weights += weight;
    }
    return weights > 0 ? sum / weights : 0;
}

// Takes half the mean of each coefficient off, each frame weighed by its amplitude (`levelDb`, ≤ 0).
void takeOffHalfMean(FeatureMatrix& rows, const std::vector<float>& levelDb) {
    const int frames = rows.frames();
    double weights = 0;
    std::vector<double> sums(static_cast<std::size_t>(rows.dimensions), 0.0);
    for (int k = 0; k < frames; ++k) {
        const double weight = std::pow(10.0, levelDb[static_cast<std::size_t>(k)] / 20);
        weights += weight;
        for (int d = 0; d < rows.dimensions; ++d)
            sums[static_cast<std::size_t>(d)] += weight * rows.row(k)[d];
    }
    if (weights <= 0)
        return;
    for (int k = 0; k < frames; ++k)
        for (int d = 0; d < rows.dimensions; ++d)
            rows.values[static_cast<std::size_t>(k * rows.dimensions + d)] -=
                static_cast<float>(0.5 * sums[static_cast<std::size_t>(d)] / weights);
}

std::size_t unitWarpIndex() {
    const std::vector<double>& warps = speakerWarps();
    return static_cast<std::size_t>(std::find(warps.begin(), warps.end(), 1.0) - warps.begin());
}

// Pitch similarity and hints from the model's curve and the warped, transposed take curve.
void comparePitch(const std::vector<float>& model, const std::vector<float>& take, VoiceComparison& result,
                  std::vector<VoiceHint>& hints) {
    const std::vector<float> modelVoiced = voicedSemitones(model);
    if (static_cast<int>(modelVoiced.size()) < kJudgedVoicedFrames) {
        result.pitchSimilarity = 1;  // nothing to judge (whispered or very short model)
        return;
    }
    const PitchPairs pairs = voicedPairs(model, take);
    const double coverage = static_cast<double>(pairs.model.size()) / static_cast<double>(modelVoiced.size());
    if (pairs.model.size() < 2) {
        result.pitchSimilarity = 0;
        hints.push_back(VoiceHint::PitchDirection);
        return;
    }
    double apart = 0;
    for (std::size_t k = 0; k < pairs.model.size(); ++k)
        apart += std::abs(withoutOctaves(pairs.model[k] - pairs.take[k]));
    apart /= static_cast<double>(pairs.model.size());
    result.pitchSimilarity =
        clamp01((kUnrelatedPitchSemitones - apart) / (kUnrelatedPitchSemitones - kSamePitchSemitones)) *
        clamp01(coverage / kFullCoverage);

    const double modelRange = quantile(modelVoiced, 0.9) - quantile(modelVoiced, 0.1);
    if (modelRange < kMovingRangeSemitones)
        return;
    const double takeRange = quantile(pairs.take, 0.9) - quantile(pairs.take, 0.1);
    if (takeRange < kFlatRangeShare * modelRange)
        hints.push_back(VoiceHint::FlatPitch);
    else if (correlation(pairs.model, pairs.take) < kSameDirection)
        hints.push_back(VoiceHint::PitchDirection);
}

// The mean pitch in semitones of each of `count` equal parts of a curve (frames 0 where unvoiced), NaN for a
// part without a voiced frame (a voiceless mora such as the devoiced し of はしが).
std::vector<double> moraLevels(const std::vector<float>& pitchHz, int count) {
    std::vector<double> levels(static_cast<std::size_t>(count), std::nan(""));
    const auto frames = static_cast<int>(pitchHz.size());
    for (int m = 0; m < count; ++m) {
        double sum = 0;
        int voiced = 0;
        for (int k = m * frames / count; k < (m + 1) * frames / count; ++k)
            if (const float hz = pitchHz[static_cast<std::size_t>(k)]; hz > 0) {
                sum += semitonesOf(hz);
                ++voiced;
            }
        if (voiced > 0)
            levels[static_cast<std::size_t>(m)] = sum / voiced;
    }
    return levels;
}

// The high morae of a word of `count` morae whose pitch falls after mora `fall` (1-based, 0: no fall): the
// first mora low unless the fall follows it, the morae up to the fall high, the rest low.
std::vector<bool> highMoraeFallingAfter(int fall, int count) {
    std::vector<bool> high(static_cast<std::size_t>(count), false);
    for (int m = 0; m < count; ++m)
        high[static_cast<std::size_t>(m)] = fall == 1 ? m == 0 : m > 0 && (fall == 0 || m < fall);
    return high;
}

// The per-mora levels of the model clip and of the take (on the model's frames), and which morae are voiced
// in both: only those tell how either falls.
struct MoraPitch {
    std::vector<double> model;
    std::vector<double> take;
    std::vector<bool> heard;

    int count() const { return static_cast<int>(heard.size()); }

    // How much higher the high morae of a fall after `fall` lie than its low ones in `levels`, over the
    // heard morae; nullopt when the heard morae hold no high or no low one.
    std::optional<double> contrast(const std::vector<double>& levels, int fall) const {
        const std::vector<bool> high = highMoraeFallingAfter(fall, count());
        double highSum = 0, lowSum = 0;
        int highs = 0, lows = 0;
        for (std::size_t m = 0; m < heard.size(); ++m) {
            if (!heard[m])
                continue;
            (high[m] ? highSum : lowSum) += levels[m];
            ++(high[m] ? highs : lows);
        }
        if (highs == 0 || lows == 0)
            return std::nullopt;
        return highSum / highs - lowSum / lows;
    }

    // The fall whose pattern `levels` follow most clearly (0 when no pattern can be told from the heard
    // morae).
    int clearestFall(const std::vector<double>& levels) const {
        int best = 0;
        std::optional<double> bestContrast;
        for (int fall = 0; fall < count(); ++fall) {
            const std::optional<double> c = contrast(levels, fall);
            if (c && (!bestContrast || *c > *bestContrast)) {
                best = fall;
                bestContrast = c;
            }
        }
        return best;
    }
};

MoraPitch moraPitch(const std::vector<float>& modelPitchHz, const std::vector<float>& takePitchHz,
                    int count) {
    MoraPitch pitch{moraLevels(modelPitchHz, count), moraLevels(takePitchHz, count), {}};
    for (int m = 0; m < count; ++m)
        pitch.heard.push_back(!std::isnan(pitch.model[static_cast<std::size_t>(m)]) &&
                              !std::isnan(pitch.take[static_cast<std::size_t>(m)]));
    return pitch;
}

// After which mora the take falls, judged against the model's fall `modelFall`. Another voice says the same
// accent with its own range, declination and voiceless morae, so the take is taken to fall where the model
// does unless it differs clearly: it follows the pattern of another fall by kClearFallSemitones more than
// the model's pattern (less what the model clip itself leans that way, up to kClipLeaningSemitones: how
// this speaker says the word), or it keeps less than kFallSemitones of the model's fall where the model clip
// shows it by kClearFallSemitones more.
int takeFallAgainst(const MoraPitch& pitch, int modelFall) {
    const std::optional<double> takeAtModelFall = pitch.contrast(pitch.take, modelFall);
    if (!takeAtModelFall)
        return modelFall;  // the heard morae cannot tell
    const double clipAtModelFall = *pitch.contrast(pitch.model, modelFall);
    const int takeBest = pitch.clearestFall(pitch.take);
    if (takeBest != modelFall) {
        const double clipLeaning =
            std::clamp(*pitch.contrast(pitch.model, takeBest) - clipAtModelFall, 0.0, kClipLeaningSemitones);
        if (*pitch.contrast(pitch.take, takeBest) - *takeAtModelFall - clipLeaning >= kClearFallSemitones)
            return takeBest;
    }
    if (modelFall > 0 && *takeAtModelFall < std::min(kFallSemitones, clipAtModelFall - kClearFallSemitones))
        return 0;
    return modelFall;
}

// The mora after which a high-low pattern falls first, 0 when it does not.
int fallFromPattern(const std::vector<bool>& high) {
    for (std::size_t m = 0; m + 1 < high.size(); ++m)
        if (high[m] && !high[m + 1])
            return static_cast<int>(m) + 1;
    return 0;
}

}  // namespace

QString accentFallText(int modelFallMora, int takeFallMora) {
    const auto where = [](int mora) {
        return mora > 0 ? QStringLiteral("在第%1拍后下降").arg(mora) : QStringLiteral("没有下降");
    };
    return QStringLiteral("声调：示范%1，你的读音%2").arg(where(modelFallMora), where(takeFallMora));
}

QString hintText(VoiceHint hint) {
    switch (hint) {
        case VoiceHint::NoVoice:
            return QStringLiteral("没有录到声音");
        case VoiceHint::TooQuiet:
            return QStringLiteral("声音太小");
        case VoiceHint::DifferentSound:
            return QStringLiteral("发音与示范差别较大");
        case VoiceHint::PitchDirection:
            return QStringLiteral("音高走向不同");
        case VoiceHint::AccentFall:
            return QStringLiteral("声调与示范不同");
        case VoiceHint::FlatPitch:
            return QStringLiteral("音调起伏不足");
        case VoiceHint::TooFast:
            return QStringLiteral("说得太快");
        case VoiceHint::TooSlow:
            return QStringLiteral("说得太慢");
    }
    return {};
}

double VoiceFeatures::voiceMs() const {
    return frames() * VoiceComparison::kFrameMs;
}

QStringList VoiceComparison::hintTexts() const {
    QStringList texts;
    for (VoiceHint hint : hints)
        texts << (hint == VoiceHint::AccentFall ? accentFallText(modelFallMora, takeFallMora)
                                                : hintText(hint));
    return texts;
}

VoiceFeatures analyseVoice(const PcmBuffer& sound) {
    VoiceFeatures features;
    const AnalysisSignal signal = makeAnalysisSignal(sound);
    features.originalLufs = signal.originalLufs;
    if (!(signal.originalLufs >= kNoVoiceLufs))
        return features;
    const std::vector<float> levels = frameLevelsDb(signal.samples);
    const VoiceSpan span = findVoice(levels);
    if (span.empty())
        return features;
    features.hasVoice = true;
    features.voiceStartMs = span.first * VoiceComparison::kFrameMs;
    // Only the voice is analysed, with a window's worth of the sound on either side.
    constexpr int kContextFrames = 7;  // more than half the longest analysis window
    const int firstFrame = std::max(0, span.first - kContextFrames);
    const int end =
        std::min(static_cast<int>(signal.samples.size()), (span.last + 1 + kContextFrames) * kHopSamples);
    const std::vector<float> part(signal.samples.begin() + firstFrame * kHopSamples,
                                  signal.samples.begin() + end);
    const int offset = span.first - firstFrame;
    const std::vector<float> pitch = pitchCurve(part);
    features.pitchHz.assign(pitch.begin() + offset, pitch.begin() + offset + span.frames());
    features.levelDb.assign(levels.begin() + span.first, levels.begin() + span.last + 1);
    const float loudest = *std::max_element(features.levelDb.begin(), features.levelDb.end());
    for (float& level : features.levelDb)
        level -= loudest;
    const std::vector<FeatureMatrix> warped = warpedCepstra(part, speakerWarps());
    features.mfcc = warped[unitWarpIndex()].slice(offset, span.frames());
    for (const FeatureMatrix& rows : warped) {
        features.envelopes.push_back(rows.slice(offset, span.frames()));
        takeOffHalfMean(features.envelopes.back(), features.levelDb);
    }
    return features;
}

VoiceComparison compareVoices(const VoiceFeatures& model, const VoiceFeatures& take,
                              const ModelMorae& morae) {
    VoiceComparison result;
    if (!model.hasVoice)
        return result;
    result.compared = true;
    result.modelPitchHz = model.pitchHz;
    if (!take.hasVoice) {
        result.hints = {VoiceHint::NoVoice};
        result.takePitchHz.assign(model.pitchHz.size(), 0.0f);
        return result;
    }

    std::vector<VoiceHint> hints;
    if (take.originalLufs < kQuietLufs)
        hints.push_back(VoiceHint::TooQuiet);

    const FeatureMatrix& modelRows = model.envelopes[unitWarpIndex()];
    DtwAlignment alignment;
    result.soundDistance = std::numeric_limits<double>::infinity();
    for (std::size_t w = 0; w < take.envelopes.size(); ++w) {
        DtwAlignment tried = alignByDtw(modelRows, take.envelopes[w]);
        const double distance = weightedDistance(tried, model, modelRows, take.envelopes[w]);
        if (distance < result.soundDistance) {
            result.soundDistance = distance;
            result.speakerWarp = speakerWarps()[w];
            alignment = std::move(tried);
        }
    }
    result.soundSimilarity = clamp01((kDifferentSoundDistance - result.soundDistance) /
                                     (kDifferentSoundDistance - kSameSoundDistance));
    if (result.soundSimilarity < kDifferentSoundBelow)
        hints.push_back(VoiceHint::DifferentSound);

    result.takePitchHz = warpedTakePitch(alignment.path, take, model.frames());
    result.takeTransposeSemitones = transposeToModel(result.modelPitchHz, result.takePitchHz);
    if (morae.count > 1) {
        std::vector<VoiceHint> movementHints;
        comparePitch(result.modelPitchHz, result.takePitchHz, result, movementHints);
        const MoraPitch pitch = moraPitch(result.modelPitchHz, result.takePitchHz, morae.count);
        result.modelFallMora = static_cast<int>(morae.high.size()) == morae.count
                                   ? fallFromPattern(morae.high)
                                   : pitch.clearestFall(pitch.model);
        result.takeFallMora = takeFallAgainst(pitch, result.modelFallMora);
        if (result.takeFallMora != result.modelFallMora) {
            hints.push_back(VoiceHint::AccentFall);
            result.pitchSimilarity = std::min(result.pitchSimilarity, kWrongFallPitch);
        } else if (result.pitchSimilarity < kUnlikePitch) {
            hints.push_back(VoiceHint::PitchDirection);
        }
    } else {
        comparePitch(result.modelPitchHz, result.takePitchHz, result, hints);
    }

    result.tempoRatio = static_cast<double>(take.frames()) / model.frames();
    const double stretch = std::abs(std::log(result.tempoRatio));
    result.timingSimilarity = clamp01((std::log(kWorstTempoRatio) - stretch) /
                                      (std::log(kWorstTempoRatio) - std::log(kFreeTempoRatio)));
    if (result.tempoRatio > kTempoHintRatio)
        hints.push_back(VoiceHint::TooSlow);
    else if (result.tempoRatio < 1 / kTempoHintRatio)
        hints.push_back(VoiceHint::TooFast);

    const double score = 100 * result.soundSimilarity * (1 - kPitchWeight * (1 - result.pitchSimilarity)) *
                         (1 - kTimingWeight * (1 - result.timingSimilarity));
    result.score = static_cast<int>(std::lround(score));
    std::stable_sort(hints.begin(), hints.end());
    if (hints.size() > 2)
        hints.resize(2);
    result.hints = hints;
    return result;
}

VoiceComparison compareVoices(const PcmBuffer& model, const PcmBuffer& take, const ModelMorae& morae) {
    return compareVoices(analyseVoice(model), analyseVoice(take), morae);
}

}  // namespace yx
