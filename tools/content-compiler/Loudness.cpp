#include "Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "core/Error.h"

namespace yx::content {

namespace {

constexpr int kGatingBlockMs = 400;
// A clip shorter than one gating block is measured over this many milliseconds of repetitions.
constexpr int kRepeatedMeasureMs = 3000;
// Half the span over which the limiter lowers the gain around a peak.
constexpr int kLimiterRadiusMs = 5;
constexpr int kLimiterRounds = 4;
// Kept under the ceiling by this much, so that MP3 encoding does not push a peak over it.
constexpr double kCeilingReserveDb = 0.2;

double toDb(double linear) {
    return linear > 0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

float fromDb(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// One libebur128 meter over a sound's channel layout.
class Meter {
public:
    Meter(const PcmBuffer& pcm, int mode)
        : state_(ebur128_init(static_cast<unsigned>(pcm.channels), static_cast<unsigned long>(pcm.sampleRate),
                              mode)) {
        if (state_ == nullptr) {
            throw Error(QStringLiteral("cannot measure the loudness of a sound of %1 channels at %2 Hz")
                            .arg(pcm.channels)
                            .arg(pcm.sampleRate));
        }
        if (pcm.channels == 1) {
            ebur128_set_channel(state_, 0, EBUR128_DUAL_MONO);
        }
    }
    ~Meter() { ebur128_destroy(&state_); }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    void add(const PcmBuffer& pcm) {
        if (ebur128_add_frames_float(state_, pcm.samples.data(), static_cast<size_t>(pcm.frames())) !=
            EBUR128_SUCCESS) {
            throw Error(QStringLiteral("the loudness meter failed"));
        }
    }
    ebur128_state* state() { return state_; }

private:
    ebur128_state* state_;
};

void scale(PcmBuffer& pcm, float gain) {
    for (float& s : pcm.samples) {
        s *= gain;
    }
}

double samplePeak(const PcmBuffer& pcm) {
    float peak = 0;
    for (const float s : pcm.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return toDb(peak);
}

// The smallest value of `values` within `radius` of each position.
std::vector<float> slidingMinimum(const std::vector<float>& values, qint64 radius) {
    const auto n = static_cast<qint64>(values.size());
    std::vector<float> out(values.size());
    std::deque<qint64> window;  // positions whose values rise from front to back
    qint64 added = 0;
    for (qint64 i = 0; i < n; ++i) {
        for (; added < n && added <= i + radius; ++added) {
            while (!window.empty() && values[window.back()] >= values[added]) {
                window.pop_back();
            }
            window.push_back(added);
        }
        while (window.front() < i - radius) {
            window.pop_front();
        }
        out[i] = values[window.front()];
    }
    return out;
}

// Lowers the gain around every sample whose magnitude passes `ceiling`. The gain needed at each frame is
// spread by a sliding minimum and then smoothed by a moving average of the same reach, which never rises
// above what any frame needs, so no sample stays above the ceiling and the gain has no steps.
void limitPeaks(PcmBuffer& pcm, float ceiling) {
    const qint64 frames = pcm.frames();
    std::vector<float> needed(frames, 1.0f);
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < pcm.channels; ++c) {
            const float magnitude = std::abs(pcm.samples[f * pcm.channels + c]);
            if (magnitude > ceiling) {
                needed[f] = std::min(needed[f], ceiling / magnitude);
            }
        }
    }
    const qint64 radius = static_cast<qint64>(pcm.sampleRate) * kLimiterRadiusMs / 1000;
    const std::vector<float> spread = slidingMinimum(needed, radius);
    std::vector<double> sums(frames + 1, 0.0);
    for (qint64 f = 0; f < frames; ++f) {
        sums[f + 1] = sums[f] + spread[f];
    }
    for (qint64 f = 0; f < frames; ++f) {
        const qint64 from = std::max<qint64>(0, f - radius);
        const qint64 to = std::min(frames, f + radius + 1);
        const auto gain = static_cast<float>((sums[to] - sums[from]) / static_cast<double>(to - from));
        for (int c = 0; c < pcm.channels; ++c) {
            pcm.samples[f * pcm.channels + c] *= gain;
        }
    }
}

}  // namespace

double integratedLoudness(const PcmBuffer& pcm) {
    if (pcm.frames() == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    Meter meter(pcm, EBUR128_MODE_I);
    const qint64 blockFrames = static_cast<qint64>(pcm.sampleRate) * kGatingBlockMs / 1000;
    const qint64 wanted = pcm.frames() >= blockFrames
                              ? pcm.frames()
                              : static_cast<qint64>(pcm.sampleRate) * kRepeatedMeasureMs / 1000;
    for (qint64 fed = 0; fed < wanted; fed += pcm.frames()) {
        meter.add(pcm);
    }
    double loudness = 0;
    if (ebur128_loudness_global(meter.state(), &loudness) != EBUR128_SUCCESS) {
        throw Error(QStringLiteral("the loudness meter failed"));
    }
    return loudness;
}

double truePeak(const PcmBuffer& pcm) {
    if (pcm.frames() == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    Meter meter(pcm, EBUR128_MODE_TRUE_PEAK);
    meter.add(pcm);
    double peak = 0;
    for (int c = 0; c < pcm.channels; ++c) {
        double channelPeak = 0;
        if (ebur128_true_peak(meter.state(), static_cast<unsigned>(c), &channelPeak) != EBUR128_SUCCESS) {
            throw Error(QStringLiteral("the loudness meter failed"));
        }
        peak = std::max(peak, channelPeak);
    }
    return toDb(peak);
}

void normaliseLoudness(PcmBuffer& pcm, const LoudnessSettings& settings) {
    const double ceiling = settings.truePeakCeilingDbtp - kCeilingReserveDb;
    for (int round = 0; round < kLimiterRounds; ++round) {
        const double loudness = integratedLoudness(pcm);
        if (!std::isfinite(loudness)) {
            return;
        }
        scale(pcm, fromDb(settings.targetLufs - loudness));
        const double peak = truePeak(pcm);
        if (peak <= ceiling) {
            return;
        }
        // True peaks lie above the samples by as much as they did before limiting.
        limitPeaks(pcm, fromDb(ceiling - (peak - samplePeak(pcm))));
    }
    const double peak = truePeak(pcm);
    if (peak > ceiling) {
        scale(pcm, fromDb(ceiling - peak));
    }
}

void changeGain(PcmBuffer& pcm, double db) {
    scale(pcm, fromDb(db));
}

QString describe(const LoudnessSettings& settings) {
    return QStringLiteral("loudness %1 LUFS peak %2-%3 dBTP limiter %4 ms x%5")
        .arg(settings.targetLufs)
        .arg(settings.truePeakCeilingDbtp)
        .arg(kCeilingReserveDb)
        .arg(kLimiterRadiusMs)
        .arg(kLimiterRounds);
}

}  // namespace yx::content
