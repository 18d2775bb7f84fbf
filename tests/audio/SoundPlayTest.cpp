/*
 * Tests SoundPlay, which mixes several numbered players, against a ManualClock and a SilentOutput.
 * The tests expect soundDone to fire as the clock advances, at the sound's length divided by its
 * tempo speed, while renderMix supplies the audio that is checked for level, length and pitch. The
 * fixture opens players 1 to 3 and logs each soundDone with the clock time. Cases cover stopping,
 * replacing and closing sounds, loading from files, memory and recorded PCM, volume, level taps,
 * and waveform peak analysis and drawing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <vector>

#include "TestFolder.h"
#include "audio/SoundPlay.h"
#include "audio/Waveform.h"

namespace yx {
namespace {

// Three players on a manual clock with a silent 44.1 kHz stereo output; records every end event.
class SoundPlayTest : public ::testing::Test {
protected:
    SoundPlayTest() : play(clock, std::make_unique<SilentOutput>(44100, 2)) {
        // Players are numbered 1 to 3; loads into 0 or 4 are expected to fail.
        play.openPlayers(3);
        QObject::connect(&play, &SoundPlay::soundDone, [this](int player) {
            // Storing the clock time at the moment of emission lets tests compare end times to the
            // millisecond.
            done.push_back({player, clock.elapsedMs()});
        });
    }

    static QByteArray mp3Tone(int ms) { return encodeMp3(makeTone(440, ms)); }
    bool loadBytes(int player, const QByteArray& bytes) {
        return play.loadSoundFromMemory(player, bytes.constData(), bytes.size());
    }
    // Renders until the players fall silent; returns the peak amplitude and the frames before silence.
    std::pair<float, qint64> renderAll() {
        float peak = 0;
        qint64 lastSound = 0;
        std::vector<float> block(2 * 1024);
        // The loop renders ten seconds in 1024-frame blocks whatever the players do. Each block is
        // zeroed first so the peak reflects the mix alone.
        for (qint64 frame = 0; frame < 44100 * 10; frame += 1024) {
            std::fill(block.begin(), block.end(), 0.0f);
            play.renderMix(block.data(), 1024);
            for (size_t i = 0; i < block.size(); ++i) {
                if (std::fabs(block[i]) > 1e-4f)
                    lastSound = frame + static_cast<qint64>(i / 2) + 1;
                peak = std::max(peak, std::fabs(block[i]));
            }
        }
        return {peak, lastSound};
    }

    struct Done {
        int player;
        qint64 atMs;
    };
    ManualClock clock;
    SoundPlay play;
    std::vector<Done> done;
};

struct TempoCase {
    double tempo;
    double speed;
};

class SoundEnds : public SoundPlayTest, public ::testing::WithParamInterface<TempoCase> {};

TEST_P(SoundEnds, EndEventComesAfterLengthAtTempo) {
    ASSERT_TRUE(loadBytes(2, mp3Tone(1200)));
    const double sourceMs = play.soundLengthMs(2);
    ASSERT_NEAR(sourceMs, 1200, 60);
    play.setTempoPercent(2, GetParam().tempo);
    play.playSound(2);
    // The cases pair tempo 120 with speed 1.5 and −90 with 0.5, the same speeds as +50 and −50.
    // For a 1200 ms sound at speed 1.5 the end is expected at 800 ms.
    const qint64 expected = static_cast<qint64>(std::ceil(sourceMs / GetParam().speed));

    // The end must not fire one millisecond early and must fire exactly at the expected time.
    clock.advance(expected - 1);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(play.isPlaying(2));
    clock.advance(1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].player, 2);
    EXPECT_EQ(done[0].atMs, expected);
    EXPECT_FALSE(play.isPlaying(2));
    clock.advance(5000);
    EXPECT_EQ(done.size(), 1u);  // a player never repeats by itself
}

INSTANTIATE_TEST_SUITE_P(Tempi, SoundEnds,
                         ::testing::Values(TempoCase{0, 1.0}, TempoCase{50, 1.5}, TempoCase{-50, 0.5},
                                           TempoCase{120, 1.5}, TempoCase{-90, 0.5}));

TEST_F(SoundPlayTest, MutedSoundRunsItsFullLengthSilently) {
    ASSERT_TRUE(loadBytes(2, mp3Tone(800)));
    const double length = play.soundLengthMs(2);
    // At volume 0 the render is silent, yet the end still comes at the sound's length. Advancing
    // length−1 and then 2 more brackets the ceiling of a fractional length.
    play.setVolume(2, 0);
    play.playSound(2);
    EXPECT_EQ(renderAll().first, 0.0f);
    clock.advance(static_cast<qint64>(length) - 1);
    EXPECT_TRUE(done.empty());
    clock.advance(2);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SoundPlayTest, StoppedSoundNeverEndsAndReplaysFromItsStart) {
    ASSERT_TRUE(loadBytes(2, mp3Tone(1000)));
    play.playSound(2);
    clock.advance(600);
    play.stopSound(2);
    EXPECT_FALSE(play.isPlaying(2));
    // A second of 0 means no audible frame is rendered after the stop.
    EXPECT_EQ(renderAll().second, 0);  // stops at once
    clock.advance(3000);
    EXPECT_TRUE(done.empty());

    play.playSound(2);
    clock.advance(static_cast<qint64>(std::ceil(play.soundLengthMs(2))));
    ASSERT_EQ(done.size(), 1u);
    // Replay starts at 600 + 3000 = 3600 ms, and the end comes a full length later, so replaying
    // starts from 0 rather than from 600.
    EXPECT_EQ(done[0].atMs, 3600 + static_cast<qint64>(std::ceil(play.soundLengthMs(2))));
}

TEST_F(SoundPlayTest, ReplacedSoundGivesOnlyTheSecondEnd) {
    ASSERT_TRUE(loadBytes(2, mp3Tone(2000)));
    play.playSound(2);
    clock.advance(100);
    play.stopSound(2);
    play.closeSound(2);
    ASSERT_TRUE(loadBytes(2, mp3Tone(500)));
    play.playSound(2);
    // The second sound starts at 100 ms; the 2000 ms sound, had it kept playing, would have ended
    // at 2000.
    const qint64 second = 100 + static_cast<qint64>(std::ceil(play.soundLengthMs(2)));
    clock.advance(5000);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].atMs, second);
}

TEST_F(SoundPlayTest, PlayersAreIndependent) {
    ASSERT_TRUE(loadBytes(1, mp3Tone(300)));
    ASSERT_TRUE(loadBytes(2, mp3Tone(900)));
    ASSERT_TRUE(loadBytes(3, encodeWav(makeTone(880, 600, 22050, 1))));
    for (int p = 1; p <= 3; ++p)
        play.playSound(p);
    play.stopSound(1);
    clock.advance(2000);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].player, 3);
    // Player 3 is a 600 ms WAV and must end at exactly 600, ahead of the 900 ms MP3 on player 2.
    // The stopped player 1 never reports an end.
    EXPECT_EQ(done[0].atMs, 600);
    EXPECT_EQ(done[1].player, 2);
}

TEST_F(SoundPlayTest, CallsOnPlayersOutsideTheSystemDoNothing) {
    const QByteArray mp3 = mp3Tone(200);
    // 0, 4 and −1 all lie outside the opened players 1 to 3.
    EXPECT_FALSE(loadBytes(0, mp3));
    EXPECT_FALSE(loadBytes(4, mp3));
    play.playSound(4);
    play.stopSound(-1);
    EXPECT_FALSE(play.isPlaying(4));
    clock.advance(1000);
    EXPECT_TRUE(done.empty());
}

struct FileCase {
    const char* name;
    bool mp3;
    int rate;
    int channels;
};

class SoundFiles : public SoundPlayTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SoundFiles, LoadsFromFilePlaysAudiblyAndEnds) {
    const FileCase c = GetParam();
    test::TestFolder folder;
    const PcmBuffer tone = makeTone(500, 700, c.rate, c.channels, 0.4f);
    const QString path = folder.file(QString::fromLatin1(c.name));
    if (c.mp3)
        writeMp3File(path, tone, {c.rate, 128, c.channels});
    else
        writeWavFile(path, tone);
    ASSERT_TRUE(play.loadSound(2, path));
    EXPECT_TRUE(QFile::remove(path));  // nothing holds the file
    play.playSound(2);
    const auto [peak, frames] = renderAll();
    EXPECT_NEAR(peak, 0.4, 0.05);
    // Frames are counted at the 44100 output rate whatever the file's rate, so 700 ms is about
    // 30870 frames.
    EXPECT_NEAR(frames * 1000.0 / 44100, 700, 60);  // resampled to the output rate
    clock.advance(800);
    EXPECT_EQ(done.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundFiles,
    ::testing::Values(FileCase{"clip.mp3", true, 44100, 2}, FileCase{"kana.MP3", true, 22050, 1},
                      FileCase{"ok.wav", false, 44100, 1}, FileCase{"no.wav", false, 48000, 2}),
    [](const auto& info) {
        // Names such as mp3_22050; the four cases give four distinct names.
        return std::string(info.param.mp3 ? "mp3_" : "wav_") + std::to_string(info.param.rate);
    });

// An MP3 file is read as it plays; the player lets go of it once the sound is closed, replaced by another
// or played to its end, so that the file can be overwritten.
TEST_F(SoundPlayTest, APlayerLetsGoOfItsFileWhenTheSoundIsClosedReplacedOrPlayedOut) {
    test::TestFolder folder;
    const QString path = folder.file("Sound.mp3");
    writeMp3File(path, makeTone(440, 300));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Each /proc/self/fd entry links to the file a descriptor has open. Comparing against the
    // canonical path matches the resolved link target.
    const auto fileIsOpen = [&canonical] {
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files))
            if (fd.symLinkTarget() == canonical)
                return true;
        return false;
    };
    // Each ending runs after a fresh load. The check and the closeSound that follow reset player 2
    // before the next case.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed", [this] { play.closeSound(2); }},
        {"replaced", [this] { ASSERT_TRUE(loadBytes(2, mp3Tone(200))); }},
        {"played out",
         [this] {
             play.playSound(2);
             renderAll();
         }},
    };
    for (const auto& [ending, end] : endings) {
        ASSERT_TRUE(play.loadSound(2, path));
        end();
        EXPECT_FALSE(fileIsOpen()) << ending;
        play.closeSound(2);
    }
}

TEST_F(SoundPlayTest, MemoryBufferIsCopied) {
    QByteArray bytes = mp3Tone(500);
    ASSERT_TRUE(loadBytes(2, bytes));
    // Zeroing the caller's bytes after loading must not silence playback, so the player works from
    // its own copy.
    bytes.fill('\0');
    play.playSound(2);
    EXPECT_NEAR(renderAll().first, 0.5, 0.05);
}

TEST_F(SoundPlayTest, UnreadableSoundLeavesThePlayerEmpty) {
    ASSERT_TRUE(loadBytes(2, mp3Tone(500)));
    // A failed load also drops the sound loaded before it, so the later playSound has nothing to
    // play.
    EXPECT_FALSE(loadBytes(2, QByteArray("not a sound at all")));
    EXPECT_FALSE(play.loadSound(2, "/no/such/file.mp3"));
    play.playSound(2);
    EXPECT_FALSE(play.isPlaying(2));
    clock.advance(2000);
    EXPECT_TRUE(done.empty());
}

TEST_F(SoundPlayTest, VolumeScalesTheMix) {
    ASSERT_TRUE(loadBytes(3, encodeWav(makeTone(440, 300, 44100, 2, 0.8f))));
    play.setVolume(3, 50);
    play.playSound(3);
    // Volume 50 halves a 0.8 peak to 0.4.
    EXPECT_NEAR(renderAll().first, 0.4, 0.01);
}

TEST_F(SoundPlayTest, TempoChangesRenderedLengthNotPitch) {
    // 441 Hz at 44100 Hz is exactly 100 frames per period. Tempo 50 plays at speed 1.5, so 1000 ms
    // should fit into about 29400 frames of the one rendered second.
    ASSERT_TRUE(loadBytes(2, encodeWav(makeTone(441, 1000, 44100, 1))));
    play.setTempoPercent(2, 50);
    play.playSound(2);
    std::vector<float> out(2 * 44100, 0.0f);
    play.renderMix(out.data(), 44100);
    // Count zero crossings of the left channel over the rendered part: the same 441 Hz.
    qint64 crossings = 0;
    qint64 last = 0;
    for (qint64 i = 1; i < 44100; ++i) {
        if ((out[2 * i - 2] < 0) != (out[2 * i] < 0))
            ++crossings;
        if (std::fabs(out[2 * i]) > 1e-4f)
            last = i;
    }
    EXPECT_NEAR(last, 44100 / 1.5, 2000);
    // Each period has two crossings, so crossings per second divided by 2 gives the pitch, which
    // must stay at 441 Hz.
    EXPECT_NEAR(crossings / (last / 44100.0) / 2, 441, 15);
}

TEST_F(SoundPlayTest, TempoChangeWhilePlayingMovesTheEnd) {
    ASSERT_TRUE(loadBytes(2, encodeWav(makeTone(440, 1000))));
    play.playSound(2);
    clock.advance(400);           // 400 ms of 1000 played
    play.setTempoPercent(2, 50);  // the remaining 600 ms take 400
    clock.advance(399);
    EXPECT_TRUE(done.empty());
    clock.advance(1);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SoundPlayTest, RecordingSessionPcmPlays) {
    const std::vector<qint16> pcm = toInt16(makeTone(300, 500, 44100, 2).samples);
    // The frame count is the sample count divided by 2 channels.
    ASSERT_TRUE(play.loadTake(1, pcm.data(), static_cast<qint64>(pcm.size() / 2), 44100, 2));
    EXPECT_NEAR(play.soundLengthMs(1), 500, 1);
    play.playSound(1);
    clock.advance(500);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].player, 1);
}

TEST_F(SoundPlayTest, LevelTapFollowsThePlayingSound) {
    ASSERT_TRUE(loadBytes(1, encodeWav(makeTone(440, 1000, 44100, 1, 0.5f))));
    EXPECT_EQ(play.recentLevel(1), 0.0f);
    play.playSound(1);
    clock.advance(200);
    // 50 ms at 44100 Hz is 2205 frames.
    EXPECT_EQ(play.recentPcm(1, 50).frames(), 44100 / 20);
    // The RMS of a sine with peak 0.5 is 0.5/√2 ≈ 0.354.
    EXPECT_NEAR(play.recentLevel(1), 0.5 / std::sqrt(2.0), 0.02);
    play.setVolume(1, 0);
    EXPECT_EQ(play.recentLevel(1), 0.0f);
    play.stopSound(1);
    EXPECT_TRUE(play.recentPcm(1, 50).samples.empty());
}

class WaveformTest : public SoundPlayTest {
protected:
    WaveformTest() {
        QObject::connect(&play, &SoundPlay::waveAnalysisStopped, [this](int player, int peaks, float ms) {
            analyses.push_back({player, peaks});
            EXPECT_EQ(ms, kPeakSliceMs);
        });
    }
    std::vector<std::pair<int, int>> analyses;
};

TEST_F(WaveformTest, PeakCountGrowsWithDurationAndArrivesFromTheEventLoop) {
    for (const int ms : {200, 1000, 3500}) {
        analyses.clear();
        const std::vector<qint16> pcm = toInt16(makeTone(300, ms, 44100, 2).samples);
        ASSERT_TRUE(play.loadTake(1, pcm.data(), static_cast<qint64>(pcm.size() / 2), 44100, 2));
        play.analyseWaveform(1);
        EXPECT_TRUE(analyses.empty());  // not inside the call
        // The analysis does not arrive inside analyseWaveform; advancing by zero lets it arrive.
        clock.advance(0);
        ASSERT_EQ(analyses.size(), 1u);
        EXPECT_EQ(analyses[0].first, 1);
        // One peak per 10 ms: 200 ms gives 20, 1000 ms gives 100 and 3500 ms gives 350.
        EXPECT_EQ(analyses[0].second, ms / 10);
    }
}

TEST_F(WaveformTest, RenderDrawsOneColumnPerPeakInTheGivenColours) {
    ASSERT_TRUE(loadBytes(1, encodeWav(makeTone(300, 1000, 44100, 1, 0.9f))));
    play.setWaveformColour(1, QColor(255, 0, 0));
    play.setWaveformShadowColour(1, QColor(0, 0, 255));
    play.analyseWaveform(1);
    clock.advance(0);

    const QImage wide = play.renderWaveform(1, 270, 67);
    ASSERT_EQ(wide.size(), QSize(270, 67));
    int drawn = 0;
    for (int x = 0; x < wide.width(); ++x)
        drawn += qAlpha(wide.pixel(x, 33)) != 0;
    EXPECT_NEAR(drawn, 100, 1);  // 100 peaks, plus the shadow's offset column
    EXPECT_EQ(wide.pixelColor(50, 33), QColor(255, 0, 0));
    // The 100 peaks fill columns 0 to 99, so column 100 holds only the offset shadow.
    EXPECT_EQ(wide.pixelColor(100, 40), QColor(0, 0, 255));  // the shadow's last column
    EXPECT_EQ(qAlpha(wide.pixel(50, 0)), 0);                 // 0.9 of the half height stays inside

    const QImage narrow = play.renderWaveform(1, 40, 20);
    // With 100 peaks in 40 columns, every column must be drawn on the middle row.
    for (int x = 0; x < 40; ++x)
        EXPECT_NE(qAlpha(narrow.pixel(x, 10)), 0) << x;
}

TEST(Waveform, PeaksAreTheLoudestSampleOfEachSlice) {
    PcmBuffer sound;
    sound.sampleRate = 1000;  // 10 frames per slice
    sound.channels = 2;
    sound.samples.assign(2 * 25, 0.0f);
    sound.samples[2 * 3 + 1] = -0.7f;
    sound.samples[2 * 12] = 0.2f;
    sound.samples[2 * 24] = 1.5f;
    // Slices are 10 frames each. Frames 0–9 peak at |−0.7| on channel 1, frames 10–19 at 0.2, and
    // the partial slice of frames 20–24 holds 1.5, which is clipped to 1.0.
    EXPECT_EQ(analysePeaks(sound), (std::vector<float>{0.7f, 0.2f, 1.0f}));
    EXPECT_TRUE(analysePeaks(PcmBuffer{}).empty());
}

}  // namespace
}  // namespace yx
