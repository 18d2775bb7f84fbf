#include "VoiceTrim.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace yx::content {

namespace {

constexpr double kSilenceDb = -120.0;    // the level given to a window of zeros
constexpr double kSilentClipDb = -80.0;  // a clip whose loudest window stays under this holds no voice
// The voice threshold lies this far below the loudest window; that depends only on the voice, so a clip
// that has been trimmed already is judged as it was before. The faint first milliseconds of a consonant
// that lie under it stay within the margin kept before the voice.
constexpr double kMostBelowPeakDb = 40.0;
// In a noisy clip the threshold lies this far above the noise floor instead, and never nearer the loudest
// window than kLeastBelowPeakDb. The noise floor is the level that kNoisePercentile of the quiet windows
// (those more than kLeastBelowPeakDb under the loudest) stay under.
constexpr double kAboveNoiseDb = 6.0;
constexpr double kLeastBelowPeakDb = 30.0;
constexpr double kNoisePercentile = 0.15;
// Voice is found in runs of consecutive voiced windows at least this long; shorter ones, which a click or
// noise near the threshold gives now and then, neither start nor extend the voice.
constexpr int kLeastRunWindows = 3;
// Runs closer than this are one stretch of voice (a consonant's closure lies between them).
constexpr int kJoinGapWindows = 5;
// A stretch counts as voice when it reaches this close to the loudest window; a breath or a synthesiser's
// end noise in the silence does not.
constexpr double kStretchBelowPeakDb = 30.0;
// Raised whenever the finding of the voice changes, so that cached clips are trimmed again.
constexpr int kDetectorRevision = 4;

// The RMS level in dB of each window of `window` frames, over all channels.
std::vector<double> windowLevels(const PcmBuffer& pcm, qint64 window) {
    std::vector<double> levels;
    const qint64 frames = pcm.frames();
    for (qint64 first = 0; first < frames; first += window) {
        const qint64 last = std::min(frames, first + window);
        double energy = 0;
        for (qint64 i = first * pcm.channels; i < last * pcm.channels; ++i) {
            energy += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        }
        const double meanSquare = energy / static_cast<double>((last - first) * pcm.channels);
        levels.push_back(meanSquare > 0 ? std::max(kSilenceDb, 10.0 * std::log10(meanSquare)) : kSilenceDb);
    }
    return levels;
}

double voiceThreshold(const std::vector<double>& levels) {
    const double peak = *std::max_element(levels.begin(), levels.end());
    std::vector<double> quiet;
    std::copy_if(levels.begin(), levels.end(), std::back_inserter(quiet),
                 [&](double level) { return level < peak - kLeastBelowPeakDb; });
    if (quiet.empty()) {
        return peak - kLeastBelowPeakDb;
    }
    std::sort(quiet.begin(), quiet.end());
    const double noise = quiet[static_cast<size_t>(kNoisePercentile * static_cast<double>(quiet.size() - 1))];
    return std::min(std::max(peak - kMostBelowPeakDb, noise + kAboveNoiseDb), peak - kLeastBelowPeakDb);
}

}  // namespace

std::optional<FrameSpan> findVoice(const PcmBuffer& pcm) {
    const qint64 window = std::max<qint64>(1, static_cast<qint64>(pcm.sampleRate) * kVoiceWindowMs / 1000);
    const std::vector<double> levels = windowLevels(pcm, window);
    if (static_cast<int>(levels.size()) < kLeastRunWindows ||
        *std::max_element(levels.begin(), levels.end()) < kSilentClipDb) {
        return std::nullopt;
    }
    const double threshold = voiceThreshold(levels);
    const double peak = *std::max_element(levels.begin(), levels.end());
    const auto count = static_cast<int>(levels.size());
    std::vector<std::pair<int, int>> runs;  // [first, end) windows
    for (int i = 0; i < count;) {
        int end = i;
        while (end < count && levels[end] >= threshold) {
            ++end;
        }
        if (end - i >= kLeastRunWindows) {
            runs.emplace_back(i, end);
        }
        i = std::max(end, i + 1);
    }
    std::optional<FrameSpan> voice;
    for (size_t r = 0; r < runs.size();) {
        // One stretch: runs [r, next) with gaps of at most kJoinGapWindows.
        size_t next = r + 1;
        while (next < runs.size() && runs[next].first - runs[next - 1].second <= kJoinGapWindows) {
            ++next;
        }
        const auto begin = levels.begin();
        const double loudest = *std::max_element(begin + runs[r].first, begin + runs[next - 1].second);
        if (loudest >= peak - kStretchBelowPeakDb) {
            const FrameSpan stretch{runs[r].first * window,
                                    std::min(pcm.frames(), runs[next - 1].second * window)};
            voice = voice ? FrameSpan{voice->begin, stretch.end} : stretch;
        }
        r = next;
    }
    return voice;
}

void trimToVoice(PcmBuffer& pcm, const TrimSettings& settings) {
    if (const std::optional<FrameSpan> voice = findVoice(pcm)) {
        const qint64 rate = pcm.sampleRate;
        const qint64 begin = std::max<qint64>(0, voice->begin - rate * settings.leadMarginMs / 1000);
        const qint64 end = std::min(pcm.frames(), voice->end + rate * settings.tailMarginMs / 1000);
        pcm.samples.erase(pcm.samples.begin() + end * pcm.channels, pcm.samples.end());
        pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + begin * pcm.channels);
    }
    fadeEdges(pcm, settings.fadeMs);
}

void fadeEdges(PcmBuffer& pcm, int ms) {
    const qint64 frames = pcm.frames();
    const qint64 length = std::min(frames / 2, qint64{pcm.sampleRate} * ms / 1000);
    for (qint64 i = 0; i < length; ++i) {
        const auto gain = static_cast<float>(
            0.5 - 0.5 * std::cos(M_PI * (static_cast<double>(i) + 0.5) / static_cast<double>(length)));
        for (int c = 0; c < pcm.channels; ++c) {
            pcm.samples[i * pcm.channels + c] *= gain;
            pcm.samples[(frames - 1 - i) * pcm.channels + c] *= gain;
        }
    }
}

QString describe(const TrimSettings& settings) {
    return QStringLiteral(
               "trim %1+%2 fade %3 revision %4 window %5 noise %6+%7 peak-%8..%9 runs %10 "
               "gap %11 peak-%12")
        .arg(settings.leadMarginMs)
        .arg(settings.tailMarginMs)
        .arg(settings.fadeMs)
        .arg(kDetectorRevision)
        .arg(kVoiceWindowMs)
        .arg(kNoisePercentile)
        .arg(kAboveNoiseDb)
        .arg(kLeastBelowPeakDb)
        .arg(kMostBelowPeakDb)
        .arg(kLeastRunWindows)
        .arg(kJoinGapWindows)
        .arg(kStretchBelowPeakDb);
}

}  // namespace yx::content
