// The word review frame: set-up by the progress keys, mode entry and its settings, the settings bar in
// [WordFX], and the declaration the shell reads.

#include "ReviewFrameFixture.h"
#include "frames/common/LessonHint.h"
#include "frames/common/ModeButton.h"
#include "frames/words/WordFrames.h"

namespace yx::test {
namespace {

namespace keys = settings::WordReview;

// Adds a helper that collects the images of the review frame's kModes mode buttons, in order.
class WordReviewFrameTest : public ReviewFrameTest {
protected:
    std::vector<ModeImage> images() {
        std::vector<ModeImage> result;
        for (int mode = 1; mode <= WordReviewFrame::kModes; ++mode)
            result.push_back(frame->modeBar().button(mode)->image());
        return result;
    }
};

// Looks up the frame kind registered as "WordFrame02" and checks its bar item, fill placement,
// lesson menu and clean-up hook. It also checks that its factory builds a WordReviewFrame under
// the host.
TEST_F(WordReviewFrameTest, IsDeclaredOnTheWordBarWithTheLessonMenu) {
    const FrameKinds kinds = wordFrameKinds();
    const auto it = std::find_if(kinds.begin(), kinds.end(),
                                 [](const FrameKind& k) { return k.name == QStringLiteral("WordFrame02"); });
    ASSERT_NE(it, kinds.end());
    EXPECT_EQ(it->bar.item, NavigationItem::WordsAndTexts);
    EXPECT_EQ(it->placement, FramePlacement::Fill);
    EXPECT_TRUE(it->lessonMenu);
    EXPECT_EQ(it->cleanUp, kClipFrameCleanUp);
    host = std::make_unique<QWidget>();
    LearningFrame* made = it->create(services, host.get());
    EXPECT_NE(dynamic_cast<WordReviewFrame*>(made), nullptr);
}

// Progress keys and the mode that set-up enters.
struct StartCase {
    int finishProgress;
    int unfinished;
    // Also indexes the test's modeStates table, so 1, 2 and 3 stand for recall, choice and
    // dictation.
    int mode;  // 0: none
    bool finishedMessage;
};

class StartModeTest : public WordReviewFrameTest, public ::testing::WithParamInterface<StartCase> {};

// The expected page is mode − 1, or kModes when no mode is entered. The table is opened, and
// something is played, only when a mode is entered.
TEST_P(StartModeTest, SetUpEntersTheModeTheProgressKeysName) {
    const StartCase& c = GetParam();
    config.write(keys::FinishProgress, c.finishProgress);
    config.write(keys::UnfinishedPosition, c.unfinished);
    WordReviewFrame& f = open();
    const LearnState modeStates[] = {LearnState::None, LearnState::ReviewRecall, LearnState::ReviewChoice,
                                     LearnState::ReviewDictation};
    EXPECT_EQ(state.learnState, modeStates[c.mode]);
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(),
              c.mode == 0 ? WordReviewFrame::kModes : c.mode - 1);
    EXPECT_EQ(f.workingTable().isActive(), c.mode != 0);
    EXPECT_EQ(plays.empty(), c.mode == 0);
    ASSERT_EQ(prompts.boxes.size(), c.finishedMessage ? 1u : 0u);
    if (c.finishedMessage) {
        EXPECT_EQ(prompts.boxes[0].text,
                  kReview5 + QStringLiteral(" 在单词复习中已学习完！可选择新内容进行学习。"));
        EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("悦学—晨风教程「初级」v2.0提示"));
        EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
        EXPECT_EQ(images(), std::vector<ModeImage>(3, ModeImage::Done));
        EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("回想记忆"));
    }
    EXPECT_FALSE(f.settingUp());
}

// With FinishProgress 0 the stored position 3 is ignored and recall starts. With 1, positions 1 to
// 3 pick the mode and 4 enters none. With 2 the lesson is finished: recall starts and one message
// box appears. With 3 no mode is entered.
INSTANTIATE_TEST_SUITE_P(Progress, StartModeTest,
                         ::testing::Values(StartCase{0, 3, 1, false}, StartCase{1, 1, 1, false},
                                           StartCase{1, 2, 2, false}, StartCase{1, 3, 3, false},
                                           StartCase{1, 4, 0, false}, StartCase{2, 3, 1, true},
                                           StartCase{3, 1, 0, false}));

// Only Mode2Done is set. Recall is Current at open; after entering dictation, recall shows NotDone
// because its own key is not set.
TEST_F(WordReviewFrameTest, ModeButtonsShowWhichModesAreDone) {
    config.write(keys::Mode2Done, 1);
    WordReviewFrame& f = open();
    EXPECT_EQ(images(), (std::vector<ModeImage>{ModeImage::Current, ModeImage::Done, ModeImage::NotDone}));
    enterMode(WordReviewFrame::kDictation);
    EXPECT_EQ(images(), (std::vector<ModeImage>{ModeImage::NotDone, ModeImage::Done, ModeImage::Current}));
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("听写记忆"));
}

// Recall shows the stored 4 and 3 but disables both spins. Its first play is unmuted while config
// still holds mute as true.
TEST_F(WordReviewFrameTest, RecallKeepsThePlaysAndPauseAndSilencesNothingTheOtherModesSetThemToOne) {
    config.write(keys::kPlayback.speakTimes, 4);
    config.write(keys::kPlayback.pauseSeconds, 3);
    config.write(keys::kPlayback.mute, true);
    open();
    auto* speakTimes = find<QSpinBox>("sSpinEdit1");
    auto* pause = find<QSpinBox>("sSpinEdit2");
    auto* muteBox = find<QCheckBox>("sCheckBox2");
    EXPECT_EQ(speakTimes->value(), 4);
    EXPECT_EQ(pause->value(), 3);
    EXPECT_FALSE(speakTimes->isEnabled());
    EXPECT_FALSE(pause->isEnabled());
    // Recall is done by ear: the mute box is off and cannot be used.
    EXPECT_FALSE(muteBox->isChecked());
    EXPECT_FALSE(muteBox->isEnabled());
    EXPECT_FALSE(plays.at(0).mute);
    EXPECT_TRUE(config.read(keys::kPlayback.mute));  // set-up stores nothing
    EXPECT_EQ(config.read(keys::UnfinishedPosition), 1);

    // Config and spins are reset to 4 and 3 before each entry so that each mode's write of 1 can
    // be seen. UnfinishedPosition is set to 7 to detect whether entering the mode writes it.
    for (const int mode : {WordReviewFrame::kListenChoose, WordReviewFrame::kDictation}) {
        config.write(keys::kPlayback.speakTimes, 4);
        config.write(keys::kPlayback.pauseSeconds, 3);
        speakTimes->setValue(4);
        pause->setValue(3);
        config.write(keys::UnfinishedPosition, 7);
        enterMode(mode);
        EXPECT_EQ(speakTimes->value(), 1);
        EXPECT_EQ(pause->value(), 1);
        EXPECT_FALSE(speakTimes->isEnabled());
        EXPECT_EQ(config.read(keys::kPlayback.speakTimes), 1);
        EXPECT_EQ(config.read(keys::kPlayback.pauseSeconds), 1);
        EXPECT_TRUE(muteBox->isEnabled());
        EXPECT_EQ(config.read(keys::UnfinishedPosition), 7);  // only the recall stores it
    }
    // Mute can be used in dictation. Clicking it stores true, and the next play through
    // sSpeedButton12 is muted.
    muteBox->click();
    EXPECT_TRUE(config.read(keys::kPlayback.mute));
    click("sSpeedButton12");
    EXPECT_TRUE(plays.back().mute);
}

// The tempo goes to the shared System key. Random order goes to the review key and leaves the
// learning key false. After the load delay the box has reloaded the lesson, made one more play and
// queued all 5 words for recall.
TEST_F(WordReviewFrameTest, TheSettingsBarStoresIntoWordFX) {
    WordReviewFrame& f = open();
    find<QSlider>("sTrackBar1")->setValue(-20);
    EXPECT_EQ(config.read(settings::System::Tempo), -20);
    click("sSpeedButton11");
    EXPECT_EQ(plays.back().tempo, -20);
    click("sCheckBox1");
    EXPECT_TRUE(config.read(keys::RandomOrder));
    EXPECT_FALSE(config.read(settings::WordLearning::RandomOrder));
    // The box reloads the lesson and starts the round again.
    const size_t before = plays.size();
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(plays.size(), before + 1);
    EXPECT_EQ(f.recallPage().queue().left(), 5);
}

// Even with random order on, the table is filled in list order. The choice queue holds record
// numbers in asking order, and they are compared with 1 to 5. Advancing the clock 41 ms before
// each re-entry gives a new shuffle, up to six tries.
TEST_F(WordReviewFrameTest, ListenAndChooseFillsTheTableInListOrderAndAsksInTheLearnersOrder) {
    config.write(keys::RandomOrder, true);
    openIn(WordReviewFrame::kListenChoose);
    std::vector<QString> listOrder;
    for (const ReviewWord& w : kWords)
        listOrder.push_back(QString::fromUtf8(w.soundCode));
    bool shuffled = false;
    for (int load = 0; load < 6 && !shuffled; ++load) {
        EXPECT_EQ(columnOf(frame->workingTable(), "SoundCode"), listOrder);
        const auto& entries = frame->choicePage().queue().entries();
        shuffled = std::vector<int>(entries.begin(), entries.end()) != std::vector<int>{1, 2, 3, 4, 5};
        clock.advance(41);
        enterMode(WordReviewFrame::kListenChoose);
    }
    EXPECT_TRUE(shuffled);
}

// A lesson choice made while in dictation is stored. After the delay it starts recall of kReview3:
// the count label reads 3 and that lesson's first word is played.
TEST_F(WordReviewFrameTest, ALessonChoiceStartsTheRecallOfTheNewLesson) {
    WordReviewFrame& f = openIn(WordReviewFrame::kDictation);
    f.takeLessonChoice(kReviewUnit, kReview3, config);
    f.reloadLesson();
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(config.read(keys::kLesson.lesson), kReview3);
    EXPECT_EQ(state.learnState, LearnState::ReviewRecall);
    EXPECT_EQ(text("HX_RecCount_Label"), QStringLiteral("总共:3"));
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD130101"));
}

// An answer and a mode click leave timers pending before cleanUp. Afterwards the load timer and
// the choice page timers are stopped, the table is closed, and five seconds of clock produce no
// play and no box. Setting the pointer to null after delete leaves the fixture no dangling
// pointer.
TEST_F(WordReviewFrameTest, CleanUpStopsEveryTimerAndClosesTheTable) {
    WordReviewFrame& f = openIn(WordReviewFrame::kListenChoose);
    clock.advance(1);
    f.choicePage().answer(f.choicePage().rightPosition());
    click("sSpeedButton1");
    f.cleanUp();
    EXPECT_FALSE(f.loadTimer().isActive());
    EXPECT_FALSE(f.choicePage().timers().anyActive());
    EXPECT_FALSE(f.workingTable().isActive());
    const size_t before = plays.size();
    clock.advance(5000);
    EXPECT_EQ(plays.size(), before);
    EXPECT_TRUE(prompts.boxes.empty());
    delete frame;
    frame = nullptr;
}

// With hintShowCount at 0, opening the frame starts the lesson hint's timer.
TEST_F(WordReviewFrameTest, TheFirstStartsPointAtTheLessonLabel) {
    state.hintShowCount = 0;
    WordReviewFrame& f = open();
    EXPECT_TRUE(f.hint().timer().isActive());
}

}  // namespace
}  // namespace yx::test
