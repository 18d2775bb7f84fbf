// Speed of the take-to-model comparison: a 3.5-second take (stereo, 44.1 kHz, as the recorder delivers it)
// against a model clip of the same length, the whole analysis of both and the comparison; and the
// comparison alone against a model analysed once; and the pitch curve of a 30-second take by an ordinary and
// by a low voice, which is tracked a second time for what lies under the common floor.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "SyntheticVoice.h"
#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/PitchTrack.h"
#include "audio/analysis/VoiceComparison.h"

namespace yx {
namespace {

// 3.5 seconds at stretch 1: 2.9 s of voice with 300 ms of silence either side.
PcmBuffer threeAndAHalfSeconds(double stretch) {
    test::VoiceShape voice;
    voice.syllables = {test::kVowelA, test::kVowelI, test::kVowelU, test::kVowelE,
                       test::kVowelO, test::kVowelA, test::kVowelO, test::kVowelI,
                       test::kVowelE, test::kVowelU, test::kVowelA, test::kVowelE,
                       test::kVowelO, test::kVowelI, test::kVowelU, test::kVowelA};
    voice.stretch = stretch;
    voice.channels = 2;
    return test::syntheticVoice(voice);
}

void BM_CompareTakeWithModel(benchmark::State& state) {
    const PcmBuffer model = threeAndAHalfSeconds(0.9);
    const PcmBuffer take = threeAndAHalfSeconds(1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(compareVoices(model, take).score);
    state.counters["take_s"] = take.durationMs() / 1000;
}
BENCHMARK(BM_CompareTakeWithModel)->Unit(benchmark::kMillisecond);

void BM_CompareTakeWithAnalysedModel(benchmark::State& state) {
    const VoiceFeatures model = analyseVoice(threeAndAHalfSeconds(0.9));
    const PcmBuffer take = threeAndAHalfSeconds(1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(compareVoices(model, analyseVoice(take)).score);
}
BENCHMARK(BM_CompareTakeWithAnalysedModel)->Unit(benchmark::kMillisecond);

// The pitch curve of 30 seconds of voice at the analysis rate, words of five syllables rising and falling
// 5 semitones around `state.range(0)` Hz.
void BM_PitchCurveOfThirtySeconds(benchmark::State& state) {
    test::VoiceShape voice;
    voice.syllables.clear();
    for (int word = 0; word < 33; ++word)
        voice.syllables.insert(voice.syllables.end(),
                               {test::kVowelA, test::kVowelI, test::kVowelU, test::kVowelE, test::kVowelO});
    const double middleHz = static_cast<double>(state.range(0));
    voice.pitch = [middleHz](double u) {
        return middleHz * std::exp2(5.0 / 12 * (std::sin(std::numbers::pi * 33 * u) - 0.5));
    };
    voice.sampleRate = kAnalysisRate;
    voice.leadMs = 0;
    const PcmBuffer take = test::syntheticVoice(voice);
    for (auto _ : state)
        benchmark::DoNotOptimize(pitchCurve(take.samples).size());
    state.counters["take_s"] = take.durationMs() / 1000;
}
BENCHMARK(BM_PitchCurveOfThirtySeconds)->Arg(160)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
