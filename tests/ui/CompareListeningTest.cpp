// "对比听" on the recording panel: the model, the take and the model again, each started by the end of the
// one before on the manual clock, and what ends the sequence early.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <vector>

#include "FakeAudioInput.h"
#include "FakePrompts.h"
#include "UiTestApp.h"
#include "audio/AudioFile.h"
#include "audio/SoundPlay.h"
#include "ui/CompareListening.h"
#include "ui/RecordingPanel.h"

namespace yx {
namespace {

using test::FakeAudioInput;
using test::FakePrompts;
using Step = CompareListening::Step;

// The length of the model tone. The test measures the decoded length, which may differ from this
// by up to 1 ms.
constexpr int kModelMs = 300;

class CompareListeningTest : public ::testing::Test {
protected:
    // The recorder plays back through takeOutput into the shared SoundPlay. The ±8000 input
    // pattern keeps the take from being silent. The callback logs each model start on the clock
    // and plays the model only if it loads, so an empty model is logged but makes no sound.
    CompareListeningTest() {
        sound.openPlayers(SoundPlay::kMaxPlayers);
        recorder.setOutput(&takeOutput);
        input.setPattern({8000, 8000, -8000, -8000});
        panel.setUp();
        panel.enableCompareListening(sound, SoundPlay::ClipPlayer, [this] {
            modelStarts.push_back(clock.elapsedMs());
            if (sound.loadSoundFromMemory(SoundPlay::ClipPlayer, model.constData(), model.size()))
                sound.playSound(SoundPlay::ClipPlayer);
        });
    }

    // Records for `ms` on the manual clock. The two zero-length advances after the stop click give
    // timers due at that moment their turn before the test reads the take.
    void record(int ms) {
        panel.recordButton()->click();
        clock.advance(ms);
        panel.recordButton()->click();
        clock.advance(0);
        clock.advance(0);
    }
    Step step() const { return panel.compareListening()->step(); }
    // The take is playing only while the recorder reports PlayingRecorded.
    bool takePlaying() const { return recorder.status() == RecorderStatus::PlayingRecorded; }

    QApplication& app = test::uiApplication();
    ManualClock clock;
    FakeAudioInput input{clock, {{"Mic", {"默认"}}}};
    SoundRecorder recorder{clock, input};
    SoundPlay sound{clock, std::make_unique<SilentOutput>()};
    SoundPlayRecordedOutput takeOutput{sound};
    FakePrompts prompts;
    RecordingPanel panel{recorder, clock, prompts, {"sSpeedButton13", "sSpeedButton14", true, true, QSize()}};
    QByteArray model = encodeWav(makeTone(440, kModelMs));
    std::vector<qint64> modelStarts;
};

// The button is only enabled, and compareListening() only non-null, once enableCompareListening
// has been called. withoutModel never calls it.
TEST_F(CompareListeningTest, TheButtonSaysWhatItDoesAndItsKeyAndWaitsForAModel) {
    QPushButton* button = panel.compareButton();
    EXPECT_EQ(button->objectName(), "CompareListenButton");
    EXPECT_EQ(button->text(), "对比听");
    EXPECT_EQ(button->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(button->toolTip().contains("F6"));
    EXPECT_TRUE(button->isEnabled());

    FakeAudioInput otherInput{clock, {{"Mic", {"默认"}}}};
    SoundRecorder otherRecorder{clock, otherInput};
    RecordingPanel withoutModel{otherRecorder, clock, prompts, {"a", "b", true, true, QSize()}};
    EXPECT_FALSE(withoutModel.compareButton()->isEnabled());
    EXPECT_EQ(withoutModel.compareListening(), nullptr);
}

TEST_F(CompareListeningTest, PlaysModelThenTakeThenModelEachAfterTheEndOfTheOneBefore) {
    // Worked sequence, with a take of about 500 ms and modelMs ≈ 300: the model starts at `start`,
    // the take at start + modelMs, the second model at start + modelMs + takeMs, and the sequence
    // goes Idle modelMs later.
    record(500);
    const auto takeMs = recorder.recordedDurationMs();
    ASSERT_GT(takeMs, 0);
    const qint64 start = clock.elapsedMs();
    panel.compareButton()->click();
    EXPECT_EQ(modelStarts, std::vector<qint64>{start});
    EXPECT_EQ(step(), Step::FirstModel);
    // The model's decoded length is rounded up to whole milliseconds so the clock can be advanced
    // to exactly its end.
    const auto modelMs = static_cast<int>(std::ceil(sound.soundLengthMs(SoundPlay::ClipPlayer)));
    EXPECT_NEAR(modelMs, kModelMs, 1);

    clock.advance(modelMs - 1);
    EXPECT_FALSE(takePlaying()) << "the take waits for the model's end";
    clock.advance(1);
    EXPECT_TRUE(takePlaying());
    EXPECT_EQ(step(), Step::Take);
    EXPECT_EQ(modelStarts.size(), 1u);

    clock.advance(static_cast<int>(takeMs));
    EXPECT_FALSE(takePlaying());
    EXPECT_EQ(modelStarts, (std::vector<qint64>{start, start + modelMs + takeMs}));
    EXPECT_EQ(step(), Step::SecondModel);

    clock.advance(modelMs);
    EXPECT_EQ(step(), Step::Idle);
    // Nothing more starts after Idle, even after a long wait.
    clock.advance(5000);
    EXPECT_EQ(modelStarts.size(), 2u);
    EXPECT_FALSE(takePlaying());
}

TEST_F(CompareListeningTest, WithoutATakeNothingPlaysAndWhileRecordingTheRecordingEndsFirst) {
    // Without a take, the click starts nothing and the step stays Idle.
    panel.compareButton()->click();
    EXPECT_TRUE(modelStarts.empty());
    EXPECT_EQ(step(), Step::Idle);

    panel.recordButton()->click();
    clock.advance(400);
    // A click during recording first stops and finalises the recording, then starts the model. The
    // take follows once the 300 ms model has ended.
    panel.compareButton()->click();
    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(panel.recordButton()->text(), RecordingPanel::recordCaption());
    EXPECT_EQ(modelStarts.size(), 1u);
    clock.advance(kModelMs + 1);
    EXPECT_TRUE(takePlaying()) << "the finalised take follows the model";
}

TEST_F(CompareListeningTest, AModelWithoutSoundIsSkipped) {
    // An empty model fails to load, so nothing plays. The callback still logs a start, and the
    // sequence moves straight to the take.
    model.clear();
    record(500);
    panel.compareButton()->click();
    EXPECT_TRUE(takePlaying()) << "straight to the take";
    clock.advance(static_cast<int>(recorder.recordedDurationMs()));
    // Both model turns are logged even though neither made a sound, and the sequence ends Idle
    // after the take.
    EXPECT_EQ(modelStarts.size(), 2u);
    EXPECT_EQ(step(), Step::Idle);
}

// Whatever the learner does in the middle ends the sequence: no later end moves it on.
struct InterruptCase {
    // Becomes the instance's test-name suffix through the name generator in
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // The step the sequence must have reached when `act` runs.
    Step during;
    std::function<void(RecordingPanel&)> act;
};

class CompareListeningInterrupted : public CompareListeningTest,
                                    public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(CompareListeningInterrupted, EndsTheSequence) {
    record(500);
    panel.compareButton()->click();
    // Steps 1 ms at a time until the wanted step is reached. The 5000 ms cap turns a step that
    // never comes into an ASSERT failure instead of an endless loop.
    for (int ms = 0; step() != GetParam().during && ms < 5000; ++ms)
        clock.advance(1);
    ASSERT_EQ(step(), GetParam().during);
    const std::size_t modelsBefore = modelStarts.size();
    GetParam().act(panel);
    EXPECT_EQ(step(), Step::Idle);
    // RecordDuringTheTake leaves a recording running. It is stopped here so the 5000 ms that
    // follow only check that no model is restarted.
    if (panel.isRecording())
        panel.recordButton()->click();
    clock.advance(5000);
    EXPECT_EQ(modelStarts.size(), modelsBefore);
    EXPECT_EQ(step(), Step::Idle);
}

INSTANTIATE_TEST_SUITE_P(
    LearnerActions, CompareListeningInterrupted,
    ::testing::Values(InterruptCase{"RecordDuringTheTake", Step::Take,
                                    [](RecordingPanel& p) { p.recordButton()->click(); }},
                      InterruptCase{"PlayBackDuringTheModel", Step::FirstModel,
                                    [](RecordingPanel& p) { p.playBackButton()->click(); }},
                      InterruptCase{"ItemLeftDuringTheTake", Step::Take,
                                    [](RecordingPanel& p) { p.abandonTake(); }},
                      InterruptCase{"ModelChangedDuringTheModel", Step::FirstModel,
                                    [](RecordingPanel& p) { p.stopCompareListening(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yx
