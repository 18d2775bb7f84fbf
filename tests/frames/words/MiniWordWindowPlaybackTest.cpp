// Automatic playback of the mini word window, and how it shares player 2 with the word learning frame.

#include "MiniWordWindowFixture.h"

namespace yx::test {
namespace {

namespace keys = settings::MiniWindow;

class MiniPlaybackTest : public MiniWordWindowTest {
protected:
    // The clip now playing ends; the pause runs out.
    void endClipAndPause(int pauseMs) {
        endClip();
        clock.advance(pauseMs);
    }
    // Words played, by their number in the lesson.
    static std::vector<QString> codes(std::initializer_list<int> words) {
        std::vector<QString> all;
        for (int w : words)
            all.push_back(code(w));
        return all;
    }
};

TEST_F(MiniPlaybackTest, OpeningPlaysTheFirstWordAndShowsItsMeaningOneSecondLater) {
    config.write(settings::System::Tempo, 20);
    openMini();
    ASSERT_EQ(codesPlayed(), codes({0}));
    EXPECT_EQ(plays[0].tempo, 20);
    EXPECT_FALSE(plays[0].mute);
    EXPECT_EQ(word(), QStringLiteral("学校 (がっこう)"));
    EXPECT_TRUE(meaning().isEmpty());
    clock.advance(plays[0].atMs + MiniWordWindow::kMeaningDelayMs - 1 - clock.elapsedMs());
    EXPECT_TRUE(meaning().isEmpty());
    clock.advance(1);
    EXPECT_EQ(meaning(), QStringLiteral("[名] 学校"));
}

TEST_F(MiniPlaybackTest, TwoPlaysWithThreeSecondPausesAndTheFirstWordFollowsTheLast) {
    config.write(keys::SpeakTimes, 2);
    config.write(keys::PauseSeconds, 3);
    config.write(settings::WordLearning::kPlayback.pauseSeconds,
                 7);  // the word frame's pause is not the window's
    openMini();
    clock.advance(MiniWordWindow::kMeaningDelayMs);  // the first word's meaning shows
    for (int clip = 1; clip <= 10; ++clip) {
        endClip();
        const size_t before = plays.size();
        const QString shownMeaning = meaning();
        ASSERT_FALSE(shownMeaning.isEmpty()) << "clip " << clip;
        clock.advance(2999);
        EXPECT_EQ(plays.size(), before) << "clip " << clip;
        clock.advance(1);
        clock.advance(1);  // a new word comes through the row change a moment later
        ASSERT_EQ(plays.size(), before + 1) << "clip " << clip;
        // A repeated word keeps its lines; a new word's meaning replaces the last one a second later, and
        // till then the last one stays.
        EXPECT_EQ(meaning(), shownMeaning) << "clip " << clip;
        if (clip % 2 == 0) {
            clock.advance(MiniWordWindow::kMeaningDelayMs - 2);  // the word showed 1 ms ago
            EXPECT_EQ(meaning(), shownMeaning) << "clip " << clip;
            clock.advance(1);
            EXPECT_NE(meaning(), shownMeaning) << "clip " << clip;
        }
    }
    EXPECT_EQ(codesPlayed(), codes({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0}));
    EXPECT_EQ(word(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(mini->workingTable().recNo(), 1);
}

TEST_F(MiniPlaybackTest, WordsWithoutKanjiOrMeaningShowByTheWordRule) {
    openMini();
    endClipAndPause(1001);
    EXPECT_EQ(word(), QStringLiteral("りんご"));
    for (int i = 0; i < 3; ++i)
        endClipAndPause(1001);
    clock.advance(MiniWordWindow::kMeaningDelayMs);
    EXPECT_EQ(word(), QStringLiteral("はい"));
    EXPECT_EQ(meaning(), QStringLiteral("无"));
}

TEST_F(MiniPlaybackTest, ANewCountAppliesFromTheNextWordAndANewPauseFromTheNextPause) {
    openMini();
    item("M_Timers_Add")->trigger();  // 2 plays, but the word playing now keeps its 1
    endClipAndPause(1001);
    EXPECT_EQ(codesPlayed(), codes({0, 1}));
    endClipAndPause(1000);
    EXPECT_EQ(codesPlayed(), codes({0, 1, 1}));

    endClip();  // this pause has begun with 1 s
    item("M_JGTimer_Add")->trigger();
    clock.advance(1001);
    EXPECT_EQ(codesPlayed(), codes({0, 1, 1, 2}));
    endClip();  // the next pause is 2 s
    clock.advance(1999);
    EXPECT_EQ(plays.size(), 4u);
    clock.advance(1);
    EXPECT_EQ(codesPlayed(), codes({0, 1, 1, 2, 2}));
}

TEST_F(MiniPlaybackTest, AStoredCountOfZeroOrLessStillMovesOnAfterOnePlay) {
    for (int stored : {0, -2}) {
        plays.clear();
        config.write(keys::SpeakTimes, stored);
        if (mini)
            mini->close();
        openMini();
        for (int i = 0; i < 5; ++i)
            endClipAndPause(1001);
        EXPECT_EQ(codesPlayed(), codes({0, 1, 2, 3, 4, 0})) << stored;
    }
}

TEST_F(MiniPlaybackTest, TheWordFramesPlaybackAlsoMovesOnAfterOnePlayForAStoredZero) {
    config.write(settings::WordLearning::kPlayback.speakTimes, 0);
    open();
    click("sBitBtn1");
    for (int i = 0; i < 5; ++i)
        endClipAndPause(1000);
    EXPECT_EQ(codesPlayed(), codes({0, 1, 2, 3, 4, 0}));
}

TEST_F(MiniPlaybackTest, RandomOrderStopsPlaybackAndAutoPlayRestartsInTheNewOrder) {
    openMini();
    endClip();
    item("M_RandomOrder")->trigger();
    EXPECT_TRUE(config.read(keys::RandomOrder));
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(word().isEmpty());
    clock.advance(10000);
    EXPECT_EQ(plays.size(), 1u);

    item("M_AutoPlay")->trigger();
    EXPECT_TRUE(state.autoPlaying);
    clock.advance(2);
    for (int i = 0; i < 4; ++i)
        endClipAndPause(1001);
    std::vector<QString> round(plays.size() - 1);
    for (size_t i = 1; i < plays.size(); ++i)
        round[i - 1] = plays[i].code;
    std::vector<QString> table;
    WorkingTable& t = mini->workingTable();
    for (int row = 0; row < t.recordCount(); ++row)
        table.push_back(t.cell(row, t.fieldIndex(QStringLiteral("SoundCode"))).toString());
    EXPECT_EQ(round, table);  // the new round plays the table from its first row
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, codes({0, 1, 2, 3, 4}));
}

TEST_F(MiniPlaybackTest, MuteHoldsUntilTheNextReloadFromTheSettings) {
    openMini();
    item("M_Mute")->trigger();
    EXPECT_FALSE(config.read(settings::System::Mute));
    endClipAndPause(1001);
    EXPECT_TRUE(plays.back().mute);
    item("M_Stop")->trigger();
    item("M_AutoPlay")->trigger();
    clock.advance(2);
    EXPECT_FALSE(plays.back().mute);
    mini->updateMenu();
    EXPECT_FALSE(item("M_Mute")->isChecked());
}

TEST_F(MiniPlaybackTest, StopHaltsAtOnceAndAPendingStepDoesNothing) {
    openMini();
    endClip();
    item("M_Stop")->trigger();
    clock.advance(10000);
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_FALSE(state.autoPlaying);
}

// The frame under the main window plays its lesson (kLesson5), the mini window another (kLesson1).
TEST_F(MiniPlaybackTest, OpeningDuringTheWordFramesPlaybackSilencesItAndClosingLetsItPlayAgain) {
    config.write(keys::kLesson.lesson, kLesson1);
    open();
    click("sBitBtn1");
    endClip();  // the frame's pause has begun
    openMini();
    EXPECT_EQ(state.learnState, LearnState::MiniWindow);
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("继续"));
    for (int i = 0; i < 3; ++i)
        endClipAndPause(1001);
    EXPECT_EQ(codesPlayed(),
              (std::vector<QString>{code(0), QStringLiteral("QELTD020101"), QStringLiteral("QELTD020101"),
                                    QStringLiteral("QELTD020101"), QStringLiteral("QELTD020101")}));

    mini->close();
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(host->isVisible());
    clock.advance(10000);
    EXPECT_EQ(plays.size(), 5u);
    EXPECT_TRUE(button("sBitBtn1")->isVisible());
    EXPECT_FALSE(button("sBitBtn2")->isVisible());

    click("sBitBtn1");  // "继续"
    EXPECT_TRUE(state.autoPlaying);
    endClipAndPause(1000);
    EXPECT_EQ(plays[5].code, code(0));
    EXPECT_EQ(plays[6].code, code(1));
    click("sBitBtn2");  // "暂 停" works as before
    EXPECT_FALSE(state.autoPlaying);
}

TEST_F(MiniPlaybackTest, AFrameThatWasNotPlayingStaysAsItWas) {
    open();
    openMini();
    mini->close();
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播 放"));
    EXPECT_FALSE(button("sBitBtn3")->isEnabled());
}

}  // namespace
}  // namespace yx::test
