// A take's comparison runs off the window's thread: the view shows a progress mark until the result is done,
// and a result that a new take or item has overtaken is never shown.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

#include "AppEnvironment.h"
#include "audio/AudioFile.h"
#include "frames/common/TakeComparison.h"
#include "ui/PitchComparisonView.h"

namespace yx {
namespace {

// A voiced syllable in the recorder's format: a tone gliding up, swelling and fading over `ms`.
PcmBuffer syllable(int ms) {
    // makeTone is used only for a buffer of the right length and format; the loop below overwrites
    // every sample.
    PcmBuffer pcm = makeTone(200, ms, kRecordSampleRate, kRecordChannels);
    const qint64 frames = pcm.frames();
    double phase = 0;
    for (qint64 f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / static_cast<double>(frames);
        // The phase is built up step by step, so the pitch glides smoothly from 190 Hz at t = 0 to
        // 260 Hz at t = 1 (225 Hz halfway) without jumps.
        phase += 2 * M_PI * (190 + 70 * t) / kRecordSampleRate;
        // The sin(πt) envelope is 0 at both ends and peaks at amplitude 0.5 in the middle.
        const auto value = static_cast<float>(0.5 * std::sin(M_PI * t) * std::sin(phase));
        // Samples are interleaved, so frame f of channel c sits at f * kRecordChannels + c, and
        // every channel gets the same value.
        for (int c = 0; c < kRecordChannels; ++c)
            pcm.samples[static_cast<size_t>(f * kRecordChannels + c)] = value;
    }
    return pcm;
}

// A comparison's two stages, queued by the test's runner so the test itself decides when each one
// runs.
struct PendingRun {
    std::function<void()> work;
    std::function<void()> done;
};

class TakeComparisonTest : public ::testing::Test, public test::AppEnvironment {
protected:
    TakeComparisonTest() {
        // Every compareTake now queues here instead of running, which lets a test overtake a
        // comparison before it ends.
        TakeComparison::setRunner([this](std::function<void()> work, std::function<void()> done) {
            pending.push_back({std::move(work), std::move(done)});
        });
        const PcmBuffer model = syllable(800);
        comparison.setItemSound(encodeWav(model), QStringLiteral("model"));
        // The input gives back the model's own samples, so a recorded take matches the model and
        // scores high.
        input.setPattern(toInt16(model.samples));
    }
    ~TakeComparisonTest() override {
        // The queuing runner captures `this`, so it is swapped for one that runs both stages at
        // once; otherwise a later comparison would push into a destroyed fixture.
        TakeComparison::setRunner([](std::function<void()> work, std::function<void()> done) {
            work();
            done();
        });
    }

    // A take of `ms` as a page records one: the view cleared at the press, the take finalised.
    void recordTake(int ms) {
        comparison.clearView();
        comparison.takeStarted();
        recorder.startRecording(0, 0, QString());
        clock.advance(ms);
        recorder.stopRecording();
        // Advancing by zero runs what is already due without moving the time.
        clock.advance(0);
    }
    // Runs a queued comparison as the worker would: the work, then the end. at() throws on an
    // index that was never queued.
    void finish(std::size_t run) {
        pending.at(run).work();
        pending.at(run).done();
    }

    PitchComparisonView view;
    TakeComparison comparison{store, recorder, view};
    std::vector<PendingRun> pending;
};

TEST_F(TakeComparisonTest, TheViewShowsTheProgressMarkUntilTheResultIsDone) {
    recordTake(1000);
    EXPECT_TRUE(comparison.compareTake());
    EXPECT_TRUE(comparison.comparing());
    EXPECT_EQ(view.notice(), TakeComparison::progressNotice());
    EXPECT_FALSE(view.hasComparison());
    ASSERT_EQ(pending.size(), 1u);

    // The work alone must leave the view untouched; only the end step shows anything.
    pending[0].work();
    EXPECT_FALSE(view.hasComparison()) << "shown only on the window's thread, at the end";
    pending[0].done();
    ASSERT_TRUE(view.hasComparison());
    EXPECT_TRUE(view.notice().isEmpty());
    EXPECT_FALSE(comparison.comparing());
    // The take is the model itself, so its score clears 60.
    EXPECT_GT(view.comparison().score, 60);
}

struct OvertakeCase {
    const char* name;
    std::function<void(TakeComparison&)> act;
};

class StaleComparison : public TakeComparisonTest, public ::testing::WithParamInterface<OvertakeCase> {};

// Each case overtakes the running comparison. It stops counting as comparing at once, yet its
// queued stages still run later and must show nothing.
TEST_P(StaleComparison, IsDroppedWhenDone) {
    recordTake(1000);
    ASSERT_TRUE(comparison.compareTake());
    GetParam().act(comparison);
    EXPECT_FALSE(comparison.comparing());
    finish(0);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_TRUE(view.notice().isEmpty()) << "no progress mark is left behind";
}

// The third argument turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    NewTakeOrItem, StaleComparison,
    ::testing::Values(OvertakeCase{"RecordPressed", [](TakeComparison& c) { c.clearView(); }},
                      OvertakeCase{"AnotherItem", [](TakeComparison& c) { c.setItem(QString()); }},
                      OvertakeCase{"AnotherItemSound",
                                   [](TakeComparison& c) { c.setItemSound(QByteArray(), QString()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two comparisons are queued. The first ends while the second is still current, so it is dropped
// and the progress mark stays. The second, taken over silence, is the one that shows, with a low
// score.
TEST_F(TakeComparisonTest, TheNextTakesResultIsShownNotTheOneItOvertook) {
    recordTake(1000);
    ASSERT_TRUE(comparison.compareTake());
    input.setPattern({});  // silence: a low score
    recordTake(1000);
    ASSERT_TRUE(comparison.compareTake());
    ASSERT_EQ(pending.size(), 2u);
    finish(0);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_EQ(view.notice(), TakeComparison::progressNotice()) << "the second take is still being compared";
    finish(1);
    ASSERT_TRUE(view.hasComparison());
    EXPECT_LT(view.comparison().score, 30);
}

// A second comparison bound to the same view is destroyed while its run is still queued.
TEST_F(TakeComparisonTest, AResultDoneAfterThePageWentTouchesNothing) {
    auto gone = std::make_unique<TakeComparison>(store, recorder, view);
    gone->setItemSound(encodeWav(syllable(800)), QStringLiteral("model"));
    recordTake(1000);
    gone->takeStarted();
    ASSERT_TRUE(gone->compareTake());
    gone.reset();
    view.clear();
    // The last queued run is the destroyed comparison's; its end must not reach the view.
    finish(static_cast<std::size_t>(pending.size() - 1));
    EXPECT_FALSE(view.hasComparison());
}

// Uses the real worker runner: the work must run on another thread and the end back on this one,
// which the event loop waits for.
TEST(TakeComparisonWorker, RunsTheWorkOffTheWindowsThreadAndEndsOnIt) {
    test::uiApplication();
    QThread* workThread = nullptr;
    QThread* doneThread = nullptr;
    QEventLoop loop;
    TakeComparison::runOnWorkerThread([&] { workThread = QThread::currentThread(); },
                                      [&] {
                                          doneThread = QThread::currentThread();
                                          loop.quit();
                                      });
    // If the end never comes, the loop quits after 20 s, doneThread stays null and the assertion
    // below fails.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);  // a bound, should the end never come
    loop.exec();
    ASSERT_NE(doneThread, nullptr);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
}

}  // namespace
}  // namespace yx
