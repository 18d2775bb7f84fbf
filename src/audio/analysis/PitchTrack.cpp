#include "audio/analysis/PitchTrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/AubioLibrary.h"
#include "audio/analysis/CentredHops.h"
#include "audio/analysis/VoiceActivity.h"
#include "core/Error.h"

namespace yx {
namespace {

constexpr int kWindow = 512;  // 32 ms: YIN looks for periods up to half of it (down to kLowestPitchHz)
constexpr float kMinimumConfidence = 0.6f;  // 1 − the YIN dip; below this the frame has no clear period
constexpr float kSilenceDb = -60;           // aubio leaves frames quieter than this unvoiced
constexpr int kMedianSpan = 5;
constexpr float kOctaveSlipSemitones = 8;
constexpr int kSlipSpan = 15;
constexpr double kLowPassHz = 400;       // the tracker hears the fundamental, not a strong formant's harmonic
constexpr int kShortestRun = 3;          // voiced frames in a row below which a run is a stray detection
constexpr float kStrayRunSemitones = 9;  // a run this far from the voice's median is a stray detection
// A voice is heard down to this far under its median (where that lies under kLowestPitchHz).
constexpr float kReachBelowMedianSemitones = 12;

struct AubioDeleter {
    void operator()(aubio_pitch_t* p) const { aubio().del_aubio_pitch(p); }
    void operator()(fvec_t* v) const { aubio().del_fvec(v); }
};

// Values more than kOctaveSlipSemitones from the middle of the voice around them (kSlipSpan frames either
// way) moved by an octave towards it: YIN now and then takes twice or half the period, and speech moves
// less than that within a third of a second.
void foldOctaveSlips(std::vector<float>& curve) {
    const std::vector<float> raw = curve;
    const int count = static_cast<int>(raw.size());
    std::vector<float> around;
    for (int k = 0; k < count; ++k) {
        if (raw[static_cast<std::size_t>(k)] <= 0)
            continue;
        around.clear();
        for (int j = std::max(0, k - kSlipSpan); j <= std::min(count - 1, k + kSlipSpan); ++j)
            if (raw[static_cast<std::size_t>(j)] > 0)
                around.push_back(semitonesOf(raw[static_cast<std::size_t>(j)]));
        std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2),
                         around.end());
        const float middle = around[around.size() / 2];
        const float st = semitonesOf(raw[static_cast<std::size_t>(k)]);
        float& hz = curve[static_cast<std::size_t>(k)];
        if (st > middle + kOctaveSlipSemitones)
            hz /= 2;
        else if (st < middle - kOctaveSlipSemitones)
            hz *= 2;
    }
}

// Voiced values in Hz replaced by the median of the voiced values among their neighbours.
void medianFilter(std::vector<float>& curve) {
    const std::vector<float> raw = curve;
    const int count = static_cast<int>(raw.size());
    std::array<float, kMedianSpan> window{};
    for (int k = 0; k < count; ++k) {
        if (raw[static_cast<std::size_t>(k)] <= 0)
            continue;
        int n = 0;
        for (int j = std::max(0, k - kMedianSpan / 2); j <= std::min(count - 1, k + kMedianSpan / 2); ++j)
            if (raw[static_cast<std::size_t>(j)] > 0)
                window[static_cast<std::size_t>(n++)] = raw[static_cast<std::size_t>(j)];
        std::nth_element(window.begin(), window.begin() + n / 2, window.begin() + n);
        curve[static_cast<std::size_t>(k)] = window[static_cast<std::size_t>(n / 2)];
    }
}

// `samples` through a fourth-order Butterworth low-pass at kLowPassHz (two second-order sections). A strong
// first formant otherwise makes YIN take the period of one of its harmonics, two octaves above the voice.
std::vector<float> lowPassed(const std::vector<float>& samples) {
    const double w = 2 * std::numbers::pi * kLowPassHz / kAnalysisRate;
    std::vector<float> out = samples;
    for (const double q : {0.5412, 1.3066}) {  // the Q of each section of a fourth-order Butterworth
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = (1 - std::cos(w)) / 2 / a0, b1 = (1 - std::cos(w)) / a0, b2 = b0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& s : out) {
            const double x = s;
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            s = static_cast<float>(y);
        }
    }
    return out;
}

// The median in semitones of the voiced values of `curve[first, last)`.
float medianSemitones(const std::vector<float>& curve, std::size_t first, std::size_t last) {
    std::vector<float> st;
    for (std::size_t k = first; k < last; ++k)
        if (curve[k] > 0)
            st.push_back(semitonesOf(curve[k]));
    std::nth_element(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(st.size() / 2), st.end());
    return st[st.size() / 2];
}

// A run of voiced frames of a pitch curve: frames first to last - 1.
struct VoicedRun {
    std::size_t first, last;
};

std::vector<VoicedRun> voicedRuns(const std::vector<float>& curve) {
    std::vector<VoicedRun> runs;
    for (std::size_t k = 0; k < curve.size();) {
        if (curve[k] <= 0) {
            ++k;
            continue;
        }
        const std::size_t first = k;
        while (k < curve.size() && curve[k] > 0)
            ++k;
        runs.push_back({first, k});
    }
    return runs;
}

// Runs of voiced frames that cannot belong to the voice left unvoiced: runs shorter than kShortestRun
// frames (a flicker of periodicity in a consonant or in breath), and runs whose middle lies more than
// kStrayRunSemitones from the middle of the whole voice (the tracker locking onto a fricative's or the
// breath's noise at the edges of a word, far above the speaker's own range).
void dropStrayRuns(std::vector<float>& curve) {
    const std::vector<VoicedRun> runs = voicedRuns(curve);
    const auto clear = [&curve](const VoicedRun& run) {
        std::fill(curve.begin() + static_cast<std::ptrdiff_t>(run.first),
                  curve.begin() + static_cast<std::ptrdiff_t>(run.last), 0.0f);
    };
    for (const VoicedRun& run : runs)
        if (run.last - run.first < static_cast<std::size_t>(kShortestRun))
            clear(run);
    if (std::none_of(curve.begin(), curve.end(), [](float hz) { return hz > 0; }))
        return;
    const float middle = medianSemitones(curve, 0, curve.size());
    for (const VoicedRun& run : runs)
        if (curve[run.first] > 0 &&
            std::abs(medianSemitones(curve, run.first, run.last) - middle) > kStrayRunSemitones)
            clear(run);
}

// The curve of `lowPassedSamples` as YIN gives it with a window of `window` samples, before any cleaning:
// frames with a period between `lowestHz` and kHighestPitchHz and confidence enough, 0 elsewhere.
std::vector<float> trackedCurve(const std::vector<float>& lowPassedSamples, int window, float lowestHz) {
    const int frames = static_cast<int>((lowPassedSamples.size() + kHopSamples - 1) / kHopSamples);
    std::vector<float> curve(static_cast<std::size_t>(frames), 0.0f);
    const AubioFunctions& a = aubio();
    std::unique_ptr<aubio_pitch_t, AubioDeleter> pitch(
        a.new_aubio_pitch("yinfast", window, kHopSamples, kAnalysisRate));
    if (!pitch)
        throw Error(QStringLiteral("The pitch tracker could not be set up"));
    a.aubio_pitch_set_unit(pitch.get(), "Hz");
    a.aubio_pitch_set_silence(pitch.get(), kSilenceDb);
    std::unique_ptr<fvec_t, AubioDeleter> out(a.new_fvec(1));
    feedCentredHops(
        lowPassedSamples, window, [&](fvec_t* hop) { a.aubio_pitch_do(pitch.get(), hop, out.get()); },
        [&](int k) {
            const float hz = a.fvec_get_sample(out.get(), 0);
            const bool voiced = a.aubio_pitch_get_confidence(pitch.get()) >= kMinimumConfidence &&
                                hz >= lowestHz && hz <= kHighestPitchHz;
            curve[static_cast<std::size_t>(k)] = voiced ? hz : 0.0f;
        });
    return curve;
}

// `raw` with octave slips folded back, smoothed and without stray runs.
std::vector<float> cleaned(std::vector<float> raw) {
    foldOctaveSlips(raw);
    medianFilter(raw);
    dropStrayRuns(raw);
    return raw;
}

// The window for YIN to hear periods down to `lowestHz`: two periods, a whole number of hops.
int windowFor(float lowestHz) {
    const int samples = static_cast<int>(std::ceil(2 * kAnalysisRate / lowestHz));
    return (samples + kHopSamples - 1) / kHopSamples * kHopSamples;
}

// Fills the unvoiced frames of `raw` from `deep` where that hears a pitch under kLowestPitchHz and the frame
// so joins a run of kShortestRun voiced frames or more: a lone frame would be dropped as stray in the end,
// but only after pulling its neighbours' values. Returns whether any frame was filled.
bool fillFromDeeperPass(std::vector<float>& raw, const std::vector<float>& deep) {
    std::vector<float> merged = raw;
    for (std::size_t k = 0; k < raw.size(); ++k)
        if (raw[k] <= 0 && deep[k] > 0 && deep[k] < kLowestPitchHz)
            merged[k] = deep[k];
    bool filled = false;
    for (const VoicedRun& run : voicedRuns(merged)) {
        if (run.last - run.first < static_cast<std::size_t>(kShortestRun))
            continue;
        for (std::size_t j = run.first; j < run.last; ++j) {
            filled = filled || raw[j] != merged[j];
            raw[j] = merged[j];
        }
    }
    return filled;
}

}  // namespace

std::vector<float> pitchCurve(const std::vector<float>& samples) {
    if (samples.empty())
        return {};
    const std::vector<float> input = lowPassed(samples);
    std::vector<float> raw = trackedCurve(input, kWindow, kLowestPitchHz);
    const std::vector<float> curve = cleaned(raw);
    if (std::none_of(curve.begin(), curve.end(), [](float hz) { return hz > 0; }))
        return curve;
    const float lowest = hzOfSemitones(medianSemitones(curve, 0, curve.size()) - kReachBelowMedianSemitones);
    if (lowest >= kLowestPitchHz)
        return curve;
    // A low voice: its lowest stretches (the low start of a word, the end of a falling one) may lie under
    // what the short window hears. A second pass with a window long enough for an octave under the
    // voice's middle gives those frames only; the short window follows quick movements better.
    const std::vector<float> deep = trackedCurve(input, windowFor(lowest), lowest);
    return fillFromDeeperPass(raw, deep) ? cleaned(raw) : curve;
}

float semitonesOf(float hz) {
    return 12.0f * std::log2(hz / 100.0f);
}

float hzOfSemitones(float semitones) {
    return 100.0f * std::exp2(semitones / 12.0f);
}

}  // namespace yx
