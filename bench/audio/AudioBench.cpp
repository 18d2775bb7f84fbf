// Speed of the audio engine: how soon a clip reaches the output after it is asked for, and how fast
// decoding and tempo change run compared with real time.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <vector>

#include "audio/SoundPlay.h"

namespace yx {
namespace {

constexpr int kClipMs = 2000;
constexpr int kBlockFrames = 441;  // 10 ms at the output rate

const QByteArray& twoSecondClip() {
    static const QByteArray clip = encodeMp3(makeTone(440, kClipMs));
    return clip;
}

// Load (from memory, or from a file when range(1) is 1), tempo, play, and the first 10 ms block mixed for
// the output; range(0) is the tempo in percent.
void BM_PlaySoundToFirstBlock(benchmark::State& state) {
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.InitDJSystem(3);
    const QByteArray& clip = twoSecondClip();
    QTemporaryDir dir;
    const QString path = dir.filePath("Sound.mp3");
    if (state.range(1) == 1)
        writeMp3File(path, decodeMemory(clip, "clip"));
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        play.StopSound(2);
        play.CloseSound(2);
        if (state.range(1) == 1)
            play.LoadSound(2, path);
        else
            play.LoadSoundFromMemory(2, clip.constData(), clip.size());
        play.SetPlayerVolume(2, 100);
        play.SetTempoPerc(2, static_cast<double>(state.range(0)));
        play.PlaySound(2);
        std::fill(block.begin(), block.end(), 0.0f);
        play.renderMix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_PlaySoundToFirstBlock)
    ->ArgNames({"tempo", "file"})
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({-50, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

// Decoding a whole clip and rendering it at a tempo; the rate counter is seconds of clip per second.
void BM_DecodeAndTempo(benchmark::State& state) {
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.InitDJSystem(3);
    const QByteArray& clip = twoSecondClip();
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        play.LoadSoundFromMemory(2, clip.constData(), clip.size());
        play.SetTempoPerc(2, static_cast<double>(state.range(0)));
        play.PlaySound(2);
        for (int rendered = 0; rendered < 44100 * 4; rendered += 1024) {
            std::fill(block.begin(), block.end(), 0.0f);
            play.renderMix(block.data(), 1024);
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["x_realtime"] = benchmark::Counter(
        kClipMs / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndTempo)->ArgName("tempo")->Arg(0)->Arg(50)->Arg(-50)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3(benchmark::State& state) {
    const QByteArray& clip = twoSecondClip();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeMemory(clip, "clip").samples.data());
    state.counters["x_realtime"] = benchmark::Counter(
        kClipMs / 1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMp3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
