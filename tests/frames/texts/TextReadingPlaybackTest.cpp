// Automatic reading on the manual clock with clips that really run their length: the number of plays, the
// pause after each clip, the end at the last sentence with or without loop, mute, pause and "继续", and
// what the learner can still use while reading runs.

#include <QTest>

#include "TextReadingFixture.h"
#include "frames/common/RecordGrid.h"

namespace yx::test {
namespace {

using B = ButtonStates;

class TextPlaybackTest : public TextReadingTest {
protected:
    // Each play starts exactly `pauseMs` after the end of the clip before it.
    void expectPausesOf(qint64 pauseMs) {
        // Play i is measured from the end of clip i−1, so every play but the last needs a recorded
        // end before it. The last clip may still be running.
        ASSERT_GE(clipEnds.size() + 1, plays.size());
        // With a 700 ms clip ending at 700 ms and a 2000 ms pause, play 1 must start at 2700.
        for (size_t i = 1; i < plays.size(); ++i)
            EXPECT_EQ(plays[i].atMs - clipEnds[i - 1], pauseMs) << "play " << i;
    }
    // Turns literals into QStrings for comparison with codesPlayed().
    static std::vector<QString> codes(std::initializer_list<const char*> list) {
        std::vector<QString> out;
        for (const char* c : list)
            out.push_back(QLatin1String(c));
        return out;
    }
};

TEST_F(TextPlaybackTest, ThreePlaysWithTwoSecondsAfterEachThenStopAtTheLastSentence) {
    config.write(settings::TextReading::kPlayback.speakTimes, 3);
    config.write(settings::TextReading::kPlayback.pauseSeconds, 2);
    TextReadingFrame& f = open();
    click("sBitBtn1");
    EXPECT_TRUE(state.autoPlaying);
    EXPECT_EQ(buttons(), (B{false, true, true, false, false}));
    EXPECT_FALSE(settingsPanel()->isEnabled());

    clock.advance(60'000);
    EXPECT_EQ(codesPlayed(), codes({"QELTK010101", "QELTK010101", "QELTK010101", "QELTK010102", "QELTK010102",
                                    "QELTK010102", "QELTK010103", "QELTK010103", "QELTK010103"}));
    expectPausesOf(2000);
    ASSERT_EQ(clipEnds.size(), 9u);
    // The clip really runs its length: its end comes at least kClipMs after its start.
    EXPECT_GE(clipEnds[0] - plays[0].atMs, kClipMs);

    // The stop follows the silence after the last play.
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(f.sentences().recNo(), 3);
    EXPECT_EQ(buttons(), (B{true, false, false, true, false}));
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播放"));
    EXPECT_TRUE(settingsPanel()->isEnabled());
    EXPECT_EQ(text("LL_DispLabel"), QString::fromUtf8(kBasicA[2].japanese));
}

// The expectations imply the defaults of one play per sentence and a 1000 ms pause. Seven plays
// take about 7 × 1700 = 11.9 s, within 20 s. After row 3, reading goes back to row 1 and does not
// stop.
TEST_F(TextPlaybackTest, WithLoopReadingGoesOnAtSentenceOne) {
    config.write(settings::TextReading::Loop, true);
    open();
    click("sBitBtn1");
    clock.advance(20'000);
    const std::vector<QString> played = codesPlayed();
    ASSERT_GE(played.size(), 7u);
    const std::vector<QString> first7(played.begin(), played.begin() + 7);
    EXPECT_EQ(first7, codes({"QELTK010101", "QELTK010102", "QELTK010103", "QELTK010101", "QELTK010102",
                             "QELTK010103", "QELTK010101"}));
    expectPausesOf(1000);
    EXPECT_TRUE(state.autoPlaying);
    EXPECT_EQ(buttons(), (B{false, true, true, false, false}));
    EXPECT_FALSE(settingsPanel()->isEnabled());
}

TEST_F(TextPlaybackTest, MuteKeepsThePaceOfReading) {
    config.write(settings::TextReading::kPlayback.speakTimes, 2);
    // Each run opens a fresh frame, takes play times from its own start, then cleans up and clears
    // frame so the next open() and the destructor do not touch the old one. Two plays of each of 3
    // sentences gives 6 plays.
    auto run = [this](bool mute) {
        config.write(settings::TextReading::kPlayback.mute, mute);
        open();
        const qint64 start = clock.elapsedMs();
        plays.clear();
        click("sBitBtn1");
        clock.advance(30'000);
        std::vector<qint64> times;
        for (const PlayCall& p : plays) {
            EXPECT_EQ(p.mute, mute);
            times.push_back(p.atMs - start);
        }
        frame->cleanUp();
        frame = nullptr;
        return times;
    };
    const std::vector<qint64> loud = run(false);
    const std::vector<qint64> silent = run(true);
    EXPECT_EQ(loud.size(), 6u);
    EXPECT_EQ(silent, loud);
}

TEST_F(TextPlaybackTest, PauseAndResumeReplaysTheCurrentSentenceWithAFullCount) {
    config.write(settings::TextReading::kPlayback.speakTimes, 3);
    open();
    click("sBitBtn5");
    plays.clear();
    click("sBitBtn1");
    // After 2000 ms, play one ran from 0 to 700 and play two started at 1700, so two plays have
    // run.
    clock.advance(kClipMs + 1000 + 300);  // the second play of sentence 2 is running
    ASSERT_EQ(plays.size(), 2u);

    click("sBitBtn2");
    EXPECT_FALSE(state.autoPlaying);
    // While paused, play is shown again as "继续", stop stays on and both moves stay off.
    EXPECT_EQ(buttons(), (B{true, false, true, false, false}));
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("继续"));
    EXPECT_TRUE(settingsPanel()->isEnabled());
    clock.advance(20'000);
    EXPECT_EQ(plays.size(), 2u);

    // Settings changed while paused count from "继续" on.
    timesSpin()->setValue(2);
    plays.clear();
    clipEnds.clear();
    click("sBitBtn1");
    // With the count now 2, sentence 2 plays at 0 and 1700 and sentence 3 plays at 3400, all
    // before 3700. Clearing clipEnds keeps the pause check to the resumed plays.
    clock.advance(2 * (kClipMs + 1000) + 300);
    EXPECT_EQ(codesPlayed(), codes({"QELTK010102", "QELTK010102", "QELTK010103"}));
    expectPausesOf(1000);
}

TEST_F(TextPlaybackTest, StopKeepsTheRowAndSetsTheMovesByPosition) {
    TextReadingFrame& f = open();
    click("sBitBtn1");
    // With one play each, sentence 2 starts at 1700, before the 2000 ms point.
    clock.advance(kClipMs + 1000 + 300);  // on sentence 2
    click("sBitBtn3");
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(f.sentences().recNo(), 2);
    // Row 2 is a middle row, so both moves are on after the stop.
    EXPECT_EQ(buttons(), (B{true, false, false, true, true}));
    const size_t played = plays.size();
    clock.advance(20'000);
    EXPECT_EQ(plays.size(), played);
}

// All content order is 0101, 0201, 0102, 0103, 0202. Model row 3 is recNo 4, whose clip plays on
// the click. That clip ends near 800 ms, and after the 1000 ms pause row 5's clip starts within
// the next 2000 ms, so 0202 is the only code recorded after the clear.
TEST_F(TextPlaybackTest, AGridClickDuringReadingPlaysThatRowAndReadingGoesOnFromIt) {
    TextReadingFrame& f = open();
    contentKindBox()->setCurrentIndex(TextReadingFrame::kAllContent);
    clock.advance(0);
    click("sBitBtn1");
    clock.advance(100);
    RecordGrid* grid = sentenceGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(3, 0)).center());
    EXPECT_EQ(f.sentences().recNo(), 4);
    EXPECT_EQ(buttons(), (B{false, true, true, false, false}));
    plays.clear();
    clock.advance(kClipMs + 1000 + 300);
    EXPECT_EQ(codesPlayed(), codes({"QELTK010202"}));
    EXPECT_TRUE(state.autoPlaying);
}

}  // namespace
}  // namespace yx::test
