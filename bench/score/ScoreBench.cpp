// Speed of the take-to-model comparison: a 3.5-second take (stereo, 44.1 kHz, as the recorder delivers it)
// against a model clip of the same length, the whole analysis of both and the comparison; and the
// comparison alone against a model analysed once.

#include <benchmark/benchmark.h>

#include "SyntheticVoice.h"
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

}  // namespace
}  // namespace yx
