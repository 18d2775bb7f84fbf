// Long use: an hour of automatic word playback on the manual clock, through the real clip service and the
// shared player, with the output pulling its blocks and the event loop running as in the program. The heap
// in use after the first cycle through the lesson must not grow over the rest of the hour.
#include <QCoreApplication>
#include <QEvent>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "../frames/words/WordFrameFixture.h"
#include "frames/common/ClipPlayback.h"

#if defined(__SANITIZE_ADDRESS__)
#define YX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YX_ASAN 1
#endif
#endif
#ifdef YX_ASAN
// The sanitizer runtime's count of the bytes its allocator hands out.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Bytes the program holds on the heap now (malloc and new alike).
qint64 heapInUse() {
#ifdef YX_ASAN
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
}

class LongPlaybackTest : public WordFrameTest {
protected:
    static constexpr int kClipMs = 600;
    static constexpr int kPauseSeconds = 1;
    static constexpr int kSpeakTimes = 2;
    // One pass through the five words: each clip played kSpeakTimes, each play followed by the pause.
    static constexpr qint64 kCycleMs = 5 * kSpeakTimes * (kClipMs + kPauseSeconds * 1000);
    // The output's block and the event loop's turn, in clock time.
    static constexpr int kBlockMs = 20;
    static constexpr int kBlockFrames = 44100 / 1000 * kBlockMs;

    LongPlaybackTest() {
        const QByteArray clip = encodeMp3(makeTone(440, kClipMs));
        for (const CourseWord& w : kWords5)
            content.clip("JapaneseWordSound01", "Word01", QString::fromUtf8(w.soundCode), clip);
        services.playSound = [this](const QString& code, double tempo, bool mute) {
            ++clipsPlayed;
            playback.playSound(code, tempo, mute);
        };
        config.write(keys::kPlayback.speakTimes, kSpeakTimes);
        config.write(keys::kPlayback.pauseSeconds, kPauseSeconds);
    }

    // Runs the program for `ms` of clock time: the clock moves a block at a time, the output mixes that
    // block, and posted events (deferred deletes included) are delivered.
    void run(qint64 ms) {
        for (qint64 done = 0; done < ms; done += kBlockMs) {
            clock.advance(kBlockMs);
            std::fill(block.begin(), block.end(), 0.0f);
            sound.renderMix(block.data(), kBlockFrames);
            if (*std::max_element(block.begin(), block.end()) > 0.1f)
                ++blocksHeard;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    ClipPlayback playback{sound, ProgramFolder(folder.path()), store};
    std::vector<float> block = std::vector<float>(2 * kBlockFrames);
    int clipsPlayed = 0;
    qint64 blocksHeard = 0;
};

TEST_F(LongPlaybackTest, AnHourOfAutomaticPlaybackHoldsItsMemory) {
    open();
    click("sBitBtn1");
    ASSERT_TRUE(state.autoPlaying);
    const double length = sound.soundLengthMs(SoundPlay::ClipPlayer);
    ASSERT_NEAR(length, kClipMs, 30);

    run(2 * kCycleMs);  // the first cycle, and a second for whatever the first one leaves to settle
    const qint64 baseline = heapInUse();
    const int clipsBefore = clipsPlayed;
    const qint64 blocksBefore = blocksHeard;

    constexpr int kTenMinutes = 10 * 60 * 1000;
    qint64 largest = baseline;
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        run(kTenMinutes);
        const qint64 now = heapInUse();
        largest = std::max(largest, now);
        std::printf("after %2d min: %lld bytes in use (%+lld since the first cycles), %d clips played\n",
                    minutes, static_cast<long long>(now), static_cast<long long>(now - baseline),
                    clipsPlayed);
    }

    // The playback really went on all hour, at its own pace.
    const double clipsPerHour = 60.0 * 60 * 1000 / (length + kPauseSeconds * 1000);
    EXPECT_NEAR(clipsPlayed - clipsBefore, clipsPerHour, clipsPerHour * 0.01);
    EXPECT_TRUE(state.autoPlaying);
    // … and the output mixed every clip: sound for the clip's length of each clip and pause.
    const double heardShare = static_cast<double>(blocksHeard - blocksBefore) * kBlockMs / (60.0 * 60 * 1000);
    EXPECT_NEAR(heardShare, length / (length + kPauseSeconds * 1000), 0.02);
    // A leak of as little as 16 bytes a clip (over 2 000 clips) shows; a clip's own buffers do not count, as
    // one clip is loaded at the baseline and one at the end.
    EXPECT_LT(largest - baseline, 32 * 1024) << "heap at the first cycles: " << baseline;
}

}  // namespace
}  // namespace yx::test
