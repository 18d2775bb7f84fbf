#include "audio/analysis/VoiceActivity.h"

#include <algorithm>
#include <cmath>

#include "audio/analysis/AnalysisSignal.h"

namespace yx {
namespace {

constexpr int kLevelWindow = 2 * kHopSamples;
constexpr float kRangeBelowPeakDb = 30;  // quieter than this below the loudest frame is no voice
constexpr float kAboveFloorDb = 8;       // the threshold lies at least this far above the noise floor
constexpr float kMinimumContrastDb =
    15;                                  // a recording whose loudest frame is nearer the floor holds no voice
constexpr float kQuietestVoiceDb = -55;  // after normalisation, no voice frame is quieter than this
constexpr int kMinimumRun = 3;           // frames in a row that make a stretch of voice (a click is shorter)
constexpr int kMargin = 2;               // frames kept on either side of the voice

}  // namespace

std::vector<float> frameLevelsDb(const std::vector<float>& samples) {
    const int count = static_cast<int>((samples.size() + kHopSamples - 1) / kHopSamples);
    std::vector<float> levels(static_cast<std::size_t>(count));
    const int size = static_cast<int>(samples.size());
    const double floorPower = std::pow(10.0, kNoiseFloorDbfs / 10);
    for (int k = 0; k < count; ++k) {
        const int begin = std::max(0, k * kHopSamples - kLevelWindow / 2);
        const int end = std::min(size, k * kHopSamples + kLevelWindow / 2);
        double energy = 0;
        for (int i = begin; i < end; ++i)
            energy += static_cast<double>(samples[static_cast<std::size_t>(i)]) *
                      samples[static_cast<std::size_t>(i)];
        levels[static_cast<std::size_t>(k)] =
            static_cast<float>(10 * std::log10(energy / kLevelWindow + floorPower));
    }
    return levels;
}

VoiceSpan findVoice(const std::vector<float>& levelsDb) {
    if (levelsDb.empty())
        return {};
    std::vector<float> sorted = levelsDb;
    const auto tenth = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 10);
    std::nth_element(sorted.begin(), tenth, sorted.end());
    const float floor = *tenth;
    const float peak = *std::max_element(levelsDb.begin(), levelsDb.end());
    if (peak < kQuietestVoiceDb || peak - floor < kMinimumContrastDb)
        return {};
    const float threshold = std::max({peak - kRangeBelowPeakDb, floor + kAboveFloorDb, kQuietestVoiceDb});

    const int count = static_cast<int>(levelsDb.size());
    const auto active = [&](int k) { return levelsDb[static_cast<std::size_t>(k)] >= threshold; };
    // The first and last frames that begin (or end) a run of kMinimumRun active frames.
    int first = -1;
    for (int k = 0, run = 0; k < count && first < 0; ++k) {
        run = active(k) ? run + 1 : 0;
        if (run == kMinimumRun)
            first = k - kMinimumRun + 1;
    }
    if (first < 0)
        return {};
    int last = -1;
    for (int k = count - 1, run = 0; k >= 0 && last < 0; --k) {
        run = active(k) ? run + 1 : 0;
        if (run == kMinimumRun)
            last = k + kMinimumRun - 1;
    }
    return {std::max(0, first - kMargin), std::min(count - 1, last + kMargin)};
}

}  // namespace yx
