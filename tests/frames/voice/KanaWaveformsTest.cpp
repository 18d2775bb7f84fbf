/*
 * Tests how KanaWaveforms places and draws the model clip's waveform and the learner's take in two
 * WaveformPanels, and how it drives a recording gauge. The fixture connects the SoundPlay analysis
 * report and the SoundRecorder finalisation signal to KanaWaveforms, so playing or recording on
 * the manual clock reaches the panels through those signals. playModel and record each end with
 * zero-length clock steps that let the queued reports arrive. The pure helpers waveformX and
 * fitPeaks are checked on their own tables.
 */
#include <gtest/gtest.h>

#include <QProgressBar>

#include "FakeAudioInput.h"
#include "UiTestApp.h"
#include "audio/AudioFile.h"
#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "frames/voice/KanaWaveforms.h"
#include "frames/voice/WaveformPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The expected x is (width − peaks) / 2 with halves rounded to even: 239 / 2 = 119.5 gives 120,
// 237 / 2 = 118.5 gives 118, −1 / 2 gives 0 and −3 / 2 gives −2.
TEST(WaveformX, CentresByPeakCountWithHalvesToEven) {
    struct Case {
        int width;
        int peaks;
        int x;
    };
    const Case cases[] = {
        {270, 30, 120}, {270, 31, 120}, {270, 33, 118},  {270, 270, 0},
        {270, 271, 0},  {270, 273, -2}, {270, 300, -15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KanaWaveforms::waveformX(c.width, c.peaks), c.x) << c.width << " " << c.peaks;
}

class KanaWaveformsTest : public ::testing::Test {
protected:
    KanaWaveformsTest() {
        sound.openPlayers(3);
        QObject::connect(&sound, &SoundPlay::waveAnalysisStopped, [this](int player, int peaks, float ms) {
            waves.waveAnalysisStopped(player, peaks, ms);
        });
        QObject::connect(&recorder, &SoundRecorder::takeFinalised,
                         [this](int result) { waves.takeFinalised(result); });
        // A square wave of two high and two low samples, so every recorded take has non-zero
        // peaks.
        input.setPattern({9000, 9000, -9000, -9000});
        // These panel sizes are the picture sizes the tests expect later: 67 pixels high for the
        // model and 63 for the learner.
        model.resize(270, 67);
        learner.resize(270, 63);
        gauge.setRange(0, KanaWaveforms::kRecordingLimitMs);
        waves.setColours();  // as the frame's set-up does
    }

    // Loads the clip into the kana player and points the next picture at the model panel. It then
    // plays and analyses the clip, and steps the clock so the analysis report arrives.
    void playModel(int ms) {
        sound.loadSoundFromMemory(SoundPlay::KanaPlayer, clip(ms).constData(), clip(ms).size());
        waves.aimAtModel();
        sound.playSound(SoundPlay::KanaPlayer);
        waves.analyseModelClip();
        clock.advance(0);
    }
    static QByteArray clip(int ms) { return encodeWav(makeTone(440, ms)); }

    // Presses record first, so the take's picture goes to the learner panel, then records for ms
    // on the manual clock.
    void record(int ms) {
        waves.recordPressed();
        recorder.startRecording(0, 0, QString());
        clock.advance(ms);
        recorder.stopRecording();
        clock.advance(0);  // finalisation, then the analysis of the take
        clock.advance(0);
    }

    QApplication& app = test::uiApplication();
    ManualClock clock;
    SoundPlay sound{clock, std::make_unique<SilentOutput>()};
    test::FakeAudioInput input{clock, {{"Mic", {"默认"}}}};
    SoundRecorder recorder{clock, input};
    Skin skin;
    WaveformPanel model;
    WaveformPanel learner;
    QProgressBar gauge;
    KanaWaveforms waves{sound, recorder, skin, model, learner, gauge};
};

TEST_F(KanaWaveformsTest, ModelAndRecordingAreCentredEachByItsOwnPeaks) {
    playModel(300);  // 30 peaks
    ASSERT_TRUE(model.hasPicture());
    EXPECT_EQ(model.pictureTopLeft(), QPoint(120, 0));
    EXPECT_EQ(model.picture().size(), QSize(270, 67));
    EXPECT_FALSE(learner.hasPicture());

    // 120 peaks in a 270-pixel panel give x = (270 − 120) / 2 = 75. The model keeps its own x of
    // 120, and the peak total follows the latest analysis.
    record(1200);  // 120 peaks
    ASSERT_TRUE(learner.hasPicture());
    EXPECT_EQ(learner.pictureTopLeft(), QPoint(75, 0));
    EXPECT_EQ(learner.picture().size(), QSize(270, 63));
    EXPECT_EQ(model.pictureTopLeft(), QPoint(120, 0));
    EXPECT_EQ(waves.totalWavePeaks(), 120);
}

// 3000 ms gives 300 peaks, drawn one per column without scaling, so x = (270 − 300) / 2 = −15.
TEST_F(KanaWaveformsTest, APeakCountWiderThanThePanelGivesANegativeX) {
    playModel(3000);
    EXPECT_EQ(waves.totalWavePeaks(), 300);
    EXPECT_EQ(model.pictureTopLeft(), QPoint(-15, 0));
}

// Fewer peaks than columns pass through unchanged. Otherwise each column takes the largest peak of
// its group: 4 peaks into 2 columns group as {0.1, 0.9} and {0.3, 0.2}, giving 0.9 and 0.3. For
// five peaks into two columns, the test expects the first column to cover three of them, {0.1,
// 0.2, 0.8}.
TEST(FitPeaks, MergesToTheColumnsKeepingEachGroupsLargest) {
    struct Case {
        std::vector<float> peaks;
        int columns;
        std::vector<float> fitted;
    };
    const Case cases[] = {
        {{0.1f, 0.2f, 0.3f}, 5, {0.1f, 0.2f, 0.3f}},
        {{0.1f, 0.9f, 0.3f, 0.2f}, 2, {0.9f, 0.3f}},
        {{0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.7f}, 3, {0.5f, 0.1f, 0.7f}},
        {{0.1f, 0.2f, 0.8f, 0.3f, 0.4f}, 2, {0.8f, 0.4f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KanaWaveforms::fitPeaks(c.peaks, c.columns), c.fitted) << c.columns;
}

TEST_F(KanaWaveformsTest, ATakeLongerThanThePanelIsDrawnWholeScaledToIt) {
    playModel(300);
    // 3 s: 300 peaks for a 270-pixel panel. The take's last half second is loud, the rest quiet, so the
    // loud end must show at the panel's right edge.
    std::vector<std::int16_t> pattern(kRecordSampleRate * kRecordChannels * 3, 1000);
    // Overwrites the last half second of frames, in both channels, with the loud value.
    std::fill(pattern.end() - kRecordSampleRate * kRecordChannels / 2, pattern.end(), 30000);
    input.setPattern(pattern);
    record(3000);
    ASSERT_TRUE(learner.hasPicture());
    // A take wider than the panel is fitted to it, so it starts at x 0 rather than going negative
    // as the model does.
    EXPECT_EQ(learner.pictureTopLeft(), QPoint(0, 0));
    const QImage& picture = learner.picture();
    // Counts the pixels in column x drawn in the skin's window colour, which gives the height of
    // the bar there.
    const auto barHeight = [&](int x) {
        int height = 0;
        for (int y = 0; y < picture.height(); ++y)
            height += picture.pixelColor(x, y).rgb() == skin.windowColor().rgb() ? 1 : 0;
        return height;
    };
    EXPECT_GT(barHeight(picture.width() - 2), picture.height() / 2);  // the loud end, at the right edge
    EXPECT_LT(barHeight(picture.width() / 2), picture.height() / 8);  // the quiet middle
    // The model is still drawn one column per 10 ms.
    EXPECT_EQ(model.pictureTopLeft(), QPoint(120, 0));
}

TEST_F(KanaWaveformsTest, ThePictureIsDrawnInTheSkinColours) {
    playModel(300);
    const QImage& picture = model.picture();
    bool main = false;
    // Looks for any pixel of the window colour in column 5 of the model's picture.
    for (int y = 0; y < picture.height() && !main; ++y)
        main = picture.pixelColor(5, y).rgb() == skin.windowColor().rgb();
    EXPECT_TRUE(main);
}

TEST_F(KanaWaveformsTest, AFailedTakeDrawsNothing) {
    playModel(300);
    waves.recordPressed();
    // Delivers a failed result directly instead of recording. The learner panel stays blank and
    // the peak total keeps the model's 30.
    waves.takeFinalised(SoundRecorder::kNothingRecorded);
    clock.advance(0);
    EXPECT_FALSE(learner.hasPicture());
    EXPECT_EQ(waves.totalWavePeaks(), 30);
}

TEST_F(KanaWaveformsTest, ReportsOfOtherPlayersAndZeroPeaksLeaveThePanels) {
    playModel(300);
    // A report for the clip player is ignored: neither the model's position nor the peak total
    // changes.
    waves.waveAnalysisStopped(SoundPlay::ClipPlayer, 100, 10.0f);
    EXPECT_EQ(model.pictureTopLeft(), QPoint(120, 0));
    EXPECT_EQ(waves.totalWavePeaks(), 30);

    // A kana-player report of zero peaks leaves the model picture where it was.
    waves.waveAnalysisStopped(SoundPlay::KanaPlayer, 0, 10.0f);
    EXPECT_EQ(model.pictureTopLeft(), QPoint(120, 0));
    // drawWaveform(false) with no take analysed leaves the learner panel without a picture.
    waves.drawWaveform(false);
    EXPECT_FALSE(learner.hasPicture());
}

TEST_F(KanaWaveformsTest, RecordPressClearsTheLearnerPanelAndAimsThereNext) {
    playModel(300);
    record(500);
    ASSERT_TRUE(learner.hasPicture());
    // A second press of record blanks the learner panel and aims the next picture at it, while the
    // model picture stays.
    waves.recordPressed();
    EXPECT_FALSE(learner.hasPicture());
    EXPECT_FALSE(waves.drawsModel());
    EXPECT_TRUE(model.hasPicture());
}

TEST_F(KanaWaveformsTest, GaugeFollowsTheDurationAndTheLimitIsPassedAbove3500) {
    struct Case {
        int ms;
        bool pastLimit;
        int gauge;
    };
    // Durations up to and including 3500 ms show as they are. Above that, the call reports that
    // the limit is passed and the gauge holds at 3500.
    const Case cases[] = {
        {100, false, 100}, {3499, false, 3499}, {3500, false, 3500}, {3501, true, 3500}, {4200, true, 3500}};
    for (const Case& c : cases) {
        EXPECT_EQ(waves.recordingDurationReported(c.ms), c.pastLimit) << c.ms;
        EXPECT_EQ(gauge.value(), c.gauge) << c.ms;
    }
    // Stopping resets the gauge to zero.
    waves.recordingStopped();
    EXPECT_EQ(gauge.value(), 0);
}

}  // namespace
}  // namespace yx
