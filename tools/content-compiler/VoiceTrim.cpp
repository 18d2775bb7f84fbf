#include "VoiceTrim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace yx::content {

namespace {

constexpr double kSilenceDb = -120.0;  // the level given to a window of zeros
// The noise floor is the level that this share of the windows stays under, or the median level of the
// windows at either end of the clip when that is lower: a clip already trimmed to its voice has little
// silence left, all of it at its ends.
constexpr double kNoisePercentile = 0.15;
constexpr int kEdgeWindows = 5;
// The voice threshold: this far above the noise floor, but within these distances below the loudest window.
constexpr double kAboveNoiseDb = 12.0;
constexpr double kMostBelowPeakDb = 50.0;
constexpr double kLeastBelowPeakDb = 30.0;
// Voiced windows closer than this are one stretch of voice.
constexpr int kJoinGapWindows = 10;
// A stretch counts as voice when it holds this many voiced windows and reaches this close to the loudest
// window; a click, a breath or a synthesiser's end noise in the silence does not.
constexpr int kLeastVoicedWindows = 3;
constexpr double kStretchBelowPeakDb = 30.0;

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

double median(std::vector<double> levels) {
    const auto middle = levels.begin() + static_cast<qsizetype>(levels.size() / 2);
    std::nth_element(levels.begin(), middle, levels.end());
    return *middle;
}

double noiseFloor(const std::vector<double>& levels) {
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double quietest = sorted[static_cast<size_t>(kNoisePercentile * static_cast<double>(sorted.size() - 1))];
    const auto edge = static_cast<qsizetype>(std::min<size_t>(kEdgeWindows, levels.size()));
    const double start = median({levels.begin(), levels.begin() + edge});
    const double end = median({levels.end() - edge, levels.end()});
    return std::min({quietest, start, end});
}

double voiceThreshold(const std::vector<double>& levels) {
    const double peak = *std::max_element(levels.begin(), levels.end());
    return std::clamp(noiseFloor(levels) + kAboveNoiseDb, peak - kMostBelowPeakDb, peak - kLeastBelowPeakDb);
}

}  // namespace

std::optional<FrameSpan> findVoice(const PcmBuffer& pcm) {
    const qint64 window = std::max<qint64>(1, static_cast<qint64>(pcm.sampleRate) * kVoiceWindowMs / 1000);
    const std::vector<double> levels = windowLevels(pcm, window);
    if (static_cast<int>(levels.size()) < kLeastVoicedWindows ||
        *std::max_element(levels.begin(), levels.end()) <= kSilenceDb + kMostBelowPeakDb) {
        return std::nullopt;
    }
    const double threshold = voiceThreshold(levels);
    const double peak = *std::max_element(levels.begin(), levels.end());
    const auto count = static_cast<int>(levels.size());
    std::optional<FrameSpan> voice;
    // Each stretch: voiced windows with gaps of at most kJoinGapWindows between them.
    for (int i = 0; i < count;) {
        if (levels[i] < threshold) {
            ++i;
            continue;
        }
        const int begin = i;
        int end = i + 1;
        int voiced = 0;
        double loudest = levels[i];
        for (int gap = 0; i < count && gap <= kJoinGapWindows; ++i) {
            if (levels[i] >= threshold) {
                ++voiced;
                loudest = std::max(loudest, levels[i]);
                end = i + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        i = end;
        if (voiced >= kLeastVoicedWindows && loudest >= peak - kStretchBelowPeakDb) {
            const FrameSpan stretch{begin * window, std::min(pcm.frames(), end * window)};
            voice = voice ? FrameSpan{voice->begin, stretch.end} : stretch;
        }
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
        const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * (static_cast<double>(i) + 0.5) /
                                                                  static_cast<double>(length)));
        for (int c = 0; c < pcm.channels; ++c) {
            pcm.samples[i * pcm.channels + c] *= gain;
            pcm.samples[(frames - 1 - i) * pcm.channels + c] *= gain;
        }
    }
}

QString describe(const TrimSettings& settings) {
    return QStringLiteral("trim %1+%2 fade %3 window %4 noise %5/%6+%7 peak-%8..%9 join %10 least %11 peak-%12")
        .arg(settings.leadMarginMs)
        .arg(settings.tailMarginMs)
        .arg(settings.fadeMs)
        .arg(kVoiceWindowMs)
        .arg(kNoisePercentile)
        .arg(kEdgeWindows)
        .arg(kAboveNoiseDb)
        .arg(kLeastBelowPeakDb)
        .arg(kMostBelowPeakDb)
        .arg(kJoinGapWindows)
        .arg(kLeastVoicedWindows)
        .arg(kStretchBelowPeakDb);
}

}  // namespace yx::content
