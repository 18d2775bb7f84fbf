// Speed of the audio engine: how soon a clip reaches the output after it is asked for, and how fast
// decoding and tempo change run compared with real time.

#include <benchmark/benchmark.h>

#include <QFile>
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

// A spoken-length clip of `seconds` as an MP3 file, made once per length.
QString clipFile(int seconds) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clip%1.mp3").arg(seconds));
    if (!QFile::exists(path))
        writeMp3File(path, makeTone(440, seconds * 1000));
    return path;
}

// What the learner waits for: loadSound of an MP3 file (as the program plays a clip), tempo, playSound and
// the first 10 ms block mixed for the device. range(0) is the clip length in seconds, range(1) the tempo in
// percent; the 2 s and 60 s clips side by side show whether the wait grows with the clip.
void BM_PlaySoundToFirstBlock(benchmark::State& state) {
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.openPlayers(3);
    const QString path = clipFile(static_cast<int>(state.range(0)));
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        play.stopSound(2);
        play.closeSound(2);
        play.loadSound(2, path);
        play.setVolume(2, 100);
        play.setTempoPercent(2, static_cast<double>(state.range(1)));
        play.playSound(2);
        std::fill(block.begin(), block.end(), 0.0f);
        play.renderMix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_PlaySoundToFirstBlock)
    ->ArgNames({"clip_s", "tempo"})
    ->ArgsProduct({{2, 60}, {0, 50, -50}})
    ->Unit(benchmark::kMillisecond);

// The same for the MP3 file named by YX_FIRST_SOUND_CLIP at tempo 0, as anchor_firstsound times it (bench/
// first-sound-vs-c gives both the same file).
void BM_PlayGivenFileToFirstBlock(benchmark::State& state) {
    const QString path = qEnvironmentVariable("YX_FIRST_SOUND_CLIP");
    if (path.isEmpty()) {
        state.SkipWithError("YX_FIRST_SOUND_CLIP names no clip");
        return;
    }
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.openPlayers(3);
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        play.stopSound(2);
        play.closeSound(2);
        if (!play.loadSound(2, path)) {
            state.SkipWithError("the clip does not load");
            return;
        }
        play.setVolume(2, 100);
        play.playSound(2);
        std::fill(block.begin(), block.end(), 0.0f);
        play.renderMix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_PlayGivenFileToFirstBlock)->Unit(benchmark::kMillisecond);

// The same from bytes in memory (loadSoundFromMemory), for the 2 s clip.
void BM_PlayMemoryToFirstBlock(benchmark::State& state) {
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.openPlayers(3);
    const QByteArray& clip = twoSecondClip();
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        play.closeSound(2);
        play.loadSoundFromMemory(2, clip.constData(), clip.size());
        play.setTempoPercent(2, static_cast<double>(state.range(0)));
        play.playSound(2);
        std::fill(block.begin(), block.end(), 0.0f);
        play.renderMix(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_PlayMemoryToFirstBlock)->ArgName("tempo")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// Decoding a whole clip and rendering it at a tempo; the rate counter is seconds of clip per second.
void BM_DecodeAndTempo(benchmark::State& state) {
    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.openPlayers(3);
    const QByteArray& clip = twoSecondClip();
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        play.loadSoundFromMemory(2, clip.constData(), clip.size());
        play.setTempoPercent(2, static_cast<double>(state.range(0)));
        play.playSound(2);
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
