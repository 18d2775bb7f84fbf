// Set-up, mode entry, the lesson load and the browse page's display and manual navigation.

#include "WordFrameFixture.h"

#include <QTest>

#include "content/Schema.h"
#include "frames/common/ModeButton.h"
#include "frames/common/RecordGrid.h"
#include "ui/KanaAccentLabel.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Builds the expected values of one column by reading the given CourseWord member from each entry
// of kWords5, in list order. Tests compare a table column with it to check the unshuffled order,
// or sort both to check that a shuffle kept the same words.
std::vector<QString> listOrder(const char* CourseWord::*field) {
    std::vector<QString> values;
    for (const CourseWord& w : kWords5)
        values.push_back(QString::fromUtf8(w.*field));
    return values;
}

// Collects the image of mode buttons 1 to kModes, in button order, so a whole mode bar can be
// compared in one step. The const_cast lets modeBar() be called on a frame passed by const
// reference.
std::vector<ModeImage> images(const WordLearningFrame& frame) {
    std::vector<ModeImage> result;
    for (int mode = 1; mode <= WordLearningFrame::kModes; ++mode)
        result.push_back(const_cast<WordLearningFrame&>(frame).modeBar().button(mode)->image());
    return result;
}

// After open() the browse page is on the first of the five words, and the word is shown as "full
// (kana)". The meaning is shown with its part of speech in brackets and the counter reads "1/5".
// On the first word sBitBtn4 is disabled and sBitBtn5 is enabled. No word has been played yet.
TEST_F(WordFrameTest, InOrderTheRowsFollowTheWordListAndTheFirstWordIsShownWithoutPlaying) {
    WordLearningFrame& f = open();
    EXPECT_EQ(columnOf(frame->workingTable(), "JapaneseFull"), listOrder(&CourseWord::japaneseFull));
    EXPECT_EQ(columnOf(frame->workingTable(), "SoundCode"), listOrder(&CourseWord::soundCode));
    EXPECT_EQ(f.wordCount(), 5);
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("LL_ChineseLabel"), QStringLiteral("[名] 学校"));
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/5"));
    EXPECT_TRUE(button("sBitBtn1")->isVisible());
    EXPECT_FALSE(button("sBitBtn2")->isVisible());
    EXPECT_FALSE(button("sBitBtn3")->isEnabled());
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
    EXPECT_TRUE(plays.empty());
    EXPECT_FALSE(f.settingUp());
}

// The browse page marks the accent the course keeps for each word, on its kana, and copies it to the
// full-screen display; a word the course has no accent for is shown without marks.
TEST_F(WordFrameTest, TheKanaLineCarriesEachWordsAccentToTheFullScreenDisplay) {
    // Inserts a WordAccent row keyed by sound code. Only words 1 and 3 get one, so word 2 shows
    // the no-accent case. The stored text "0/4" is expected back as the pair {4, 0}, and "2/3" as
    // {3, 2}.
    const auto accent = [&](const char* code, const char* text) {
        content.insert(schema::kJapaneseWordText,
                       QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                       {QString::fromLatin1(code), QString::fromLatin1(text)});
    };
    accent("QELTD010101", "0/4");
    accent("QELTD010103", "2/3");
    // The full-screen service is set before open() so the frame has a display to copy the accent
    // to. It is marked as showing only after open(), and the copies are then checked on the next
    // words.
    services.fullScreen = &fullScreen;
    open();
    fullScreen.showing = true;
    auto* line = find<KanaAccentLabel>("LL_DispLabel");
    EXPECT_EQ(line->accent(), (KanaAccent{QStringLiteral("がっこう"), {{4, 0}}}));
    EXPECT_FALSE(line->accentMarks().isEmpty());
    // The second word has no accent row. Its line gets an empty WordAccent and no marks, and the
    // full-screen display is given the empty accent too, not the previous word's accent.
    click("sBitBtn5");
    EXPECT_EQ(line->accent().accent, WordAccent());
    EXPECT_TRUE(line->accentMarks().isEmpty());
    EXPECT_EQ(fullScreen.accent.accent, WordAccent());
    click("sBitBtn5");
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("食べる (たべる)"));
    EXPECT_EQ(line->accent(), (KanaAccent{QStringLiteral("たべる"), {{3, 2}}}));
    EXPECT_EQ(fullScreen.accent, line->accent());
    EXPECT_FALSE(line->accentMarks().isEmpty());
}

// The frame is built by hand here, not through open(), so the delayed load can be watched. One
// millisecond short of kLoadDelayMs the table is still closed, and the last millisecond loads all
// 5 records.
TEST_F(WordFrameTest, NothingIsLoadedBeforeTheDelayAfterSetUp) {
    host = std::make_unique<QWidget>();
    frame = new WordLearningFrame(services, host.get());
    holdPlayback(LearnState::WordBrowse);
    frame->setUp();
    clock.advance(WordLearningFrame::kLoadDelayMs - 1);
    EXPECT_FALSE(frame->workingTable().isActive());
    clock.advance(1);
    EXPECT_EQ(frame->workingTable().recordCount(), 5);
}

// Each of the eight reloads must hold the same set of sound codes as the list, so sorting both
// must give equal vectors. At least one load must come out in an order other than the list's.
TEST_F(WordFrameTest, RandomOrderYieldsEveryWordExactlyOnceAndReallyShuffles) {
    config.write(keys::RandomOrder, true);
    open();
    EXPECT_TRUE(randomOrderBox()->isChecked());
    std::vector<QString> sorted = listOrder(&CourseWord::soundCode);
    std::sort(sorted.begin(), sorted.end());
    bool someOtherOrder = false;
    for (int load = 0; load < 8; ++load) {
        clock.advance(37);  // a new seed for each load
        click("sSpeedButton1");
        clock.advance(WordLearningFrame::kLoadDelayMs);
        std::vector<QString> codes = columnOf(frame->workingTable(), "SoundCode");
        someOtherOrder |= codes != listOrder(&CourseWord::soundCode);
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, sorted) << "load " << load;
    }
    EXPECT_TRUE(someOtherOrder);
}

// Clicking the box stores RandomOrder and schedules a reload. If a shuffle happens to match list
// order, switching the box off and on again asks for another shuffle, up to six tries. After the
// reload the cursor is back on record 1.
TEST_F(WordFrameTest, TheRandomOrderBoxIsStoredAndReloadsTheLessonInTheNewOrder) {
    WordLearningFrame& f = open();
    randomOrderBox()->click();
    EXPECT_TRUE(config.read(keys::RandomOrder));
    bool shuffled = false;
    for (int i = 0; i < 6 && !shuffled; ++i) {
        clock.advance(WordLearningFrame::kLoadDelayMs);
        shuffled = columnOf(frame->workingTable(), "SoundCode") != listOrder(&CourseWord::soundCode);
        if (!shuffled) {
            randomOrderBox()->click();  // off and on again: another shuffle
            randomOrderBox()->click();
        }
    }
    EXPECT_TRUE(shuffled);
    EXPECT_EQ(f.workingTable().recNo(), 1);
}

// With a single word, previous is disabled and next stays enabled. This is unlike the empty
// lesson, where next is disabled too.
TEST_F(WordFrameTest, AOneWordLessonHasPreviousDisabledAndNextEnabled) {
    config.write(keys::kLesson.lesson, kLesson1);
    open();
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("水 (みず)"));
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/1"));
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
}

// An empty lesson shows an empty word line and "无" for the meaning. Play, next, a grid click and
// ten seconds of clock then produce no play at all.
TEST_F(WordFrameTest, ALessonWithoutWordsShowsNoMeaningAndPlaysNothing) {
    config.write(keys::kLesson.lesson, kEmptyLesson);
    WordLearningFrame& f = open();
    EXPECT_EQ(f.wordCount(), 0);
    EXPECT_EQ(text("LL_DispLabel"), QString());
    EXPECT_EQ(text("LL_ChineseLabel"), QStringLiteral("无"));
    click("sBitBtn1");
    click("sBitBtn5");
    emit find<RecordGrid>("DBGridEh1")->cellClicked();
    clock.advance(10000);
    EXPECT_TRUE(plays.empty());
}

// Nothing to play and nowhere to go: "播 放" and "下一个" are disabled, and the settings stay open.
TEST_F(WordFrameTest, ALessonWithoutWordsDisablesPlayAndNext) {
    // QTest delivers a real mouse click, and a disabled button ignores it, so the auto-play state
    // must stay off. The settings panel remains usable.
    config.write(keys::kLesson.lesson, kEmptyLesson);
    open();
    EXPECT_FALSE(button("sBitBtn1")->isEnabled());
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_FALSE(button("sBitBtn3")->isEnabled());
    QTest::mouseClick(button("sBitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(settingsPanel()->isEnabled());
    // A lesson with words enables them again.
    frame->takeLessonChoice(QStringLiteral("第 1 单元  测试"), kLesson5, config);
    frame->reloadLesson();
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_TRUE(button("sBitBtn1")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
}

// The slider value of −20 reaches each play as its tempo. A word without kanji, りんご, is shown as
// the kana alone.
TEST_F(WordFrameTest, NextAndPreviousMoveThroughTheListAndPlayEachWord) {
    open();
    speedSlider()->setValue(-20);
    click("sBitBtn5");
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("りんご"));
    EXPECT_EQ(text("LL_ChineseLabel"), QStringLiteral("[名] 苹果"));
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("2/5"));
    EXPECT_TRUE(button("sBitBtn4")->isEnabled());
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].code, QStringLiteral("QELTD010102"));
    EXPECT_EQ(plays[0].tempo, -20);
    EXPECT_FALSE(plays[0].mute);

    // Three more steps reach word 5, the last word, where next is disabled. Each click plays one
    // word, so 1 + 3 + 1 + 3 clicks give 8 plays, and the last of them is word 1.
    for (int i = 0; i < 3; ++i)
        click("sBitBtn5");
    EXPECT_EQ(text("LL_ChineseLabel"), QStringLiteral("无"));  // はい has no meaning
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
    EXPECT_TRUE(button("sBitBtn4")->isEnabled());

    click("sBitBtn4");
    EXPECT_EQ(text("LL_ChineseLabel"), QStringLiteral("谢谢"));  // no part of speech
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
    for (int i = 0; i < 3; ++i)
        click("sBitBtn4");
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_EQ(plays.back().code, QStringLiteral("QELTD010101"));
    EXPECT_EQ(plays.size(), 8u);
}

// The grid has one row per word. Its vertical headers count from 1, so row index 2 is labelled
// "3". Clicking that row moves the table to record 3 and is expected to leave two plays of that
// word.
TEST_F(WordFrameTest, AGridClickOnAnotherRowMovesThereAndPlaysIt) {
    WordLearningFrame& f = open();
    auto* grid = find<RecordGrid>("DBGridEh1");
    ASSERT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("单词"));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    grid->setCurrentIndex(grid->model()->index(2, 1));
    emit grid->cellClicked();
    EXPECT_EQ(f.workingTable().recNo(), 3);
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("食べる (たべる)"));
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010103", "QELTD010103"}));
    emit grid->cellClicked();  // the same row again: the word plays once more
    EXPECT_EQ(plays.size(), 3u);
    // Moving with next makes the grid select the table's new record, record 4, which is row index
    // 3.
    click("sBitBtn5");  // the grid follows the table
    EXPECT_EQ(grid->currentIndex().row(), 3);
}

// The columns share the grid width less 57 pixels in the ratio 0.35 : 0.15 : 0.5. At 657 wide that
// leaves 600, which splits exactly into 210, 90 and 300.
TEST_F(WordFrameTest, TheGridColumnsShareItsWidthInProportion) {
    open();
    auto* grid = find<RecordGrid>("DBGridEh1");
    grid->resize(657, 300);
    EXPECT_EQ(grid->columnWidth(0), 210);
    EXPECT_EQ(grid->columnWidth(1), 90);
    EXPECT_EQ(grid->columnWidth(2), 300);
    grid->resize(700, 300);  // (700 − 57) × 0.35 = 225.05, × 0.15 = 96.45, × 0.5 = 321.5
    EXPECT_EQ(grid->columnWidth(0), 225);
    EXPECT_EQ(grid->columnWidth(1), 96);
    EXPECT_EQ(grid->columnWidth(2), 322);
}

// Every stored playback value, the tempo and the unit name show up in their controls after open().
// The lesson label shows kLesson5, the position label names browse mode, and UnfinishedPosition
// reads 1.
TEST_F(WordFrameTest, SetUpShowsTheStoredSettingsWithoutWritingThem) {
    config.write(keys::kPlayback.speakTimes, 4);
    config.write(keys::kPlayback.pauseSeconds, 3);
    config.write(keys::kPlayback.mute, true);
    config.write(settings::System::Tempo, 15);
    config.write(keys::kLesson.unitName, QStringLiteral("第 1 单元  测试"));
    WordLearningFrame& f = open();
    EXPECT_EQ(speakTimesSpin()->value(), 4);
    EXPECT_EQ(pauseSpin()->value(), 3);
    EXPECT_TRUE(muteBox()->isChecked());
    EXPECT_EQ(speedSlider()->value(), 15);
    EXPECT_EQ(f.lessonLabel()->text(), kLesson5);
    EXPECT_EQ(f.unitName(), QStringLiteral("第 1 单元  测试"));
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("浏览记忆"));
    EXPECT_EQ(config.read(keys::UnfinishedPosition), 1);
}

// Each control writes its key the moment it changes. The next play, started with next, already
// carries the new mute flag and tempo.
TEST_F(WordFrameTest, ALearnersChangeOfASettingIsStoredAtOnce) {
    open();
    speakTimesSpin()->setValue(7);
    pauseSpin()->setValue(5);
    muteBox()->click();
    speedSlider()->setValue(-35);
    EXPECT_EQ(config.read(keys::kPlayback.speakTimes), 7);
    EXPECT_EQ(config.read(keys::kPlayback.pauseSeconds), 5);
    EXPECT_TRUE(config.read(keys::kPlayback.mute));
    EXPECT_EQ(config.read(settings::System::Tempo), -35);
    click("sBitBtn5");
    EXPECT_TRUE(plays.back().mute);
    EXPECT_EQ(plays.back().tempo, -35);
}

// Parameterised by mode number. The instantiation uses 2 for follow reading and 3 for word by
// word.
class DrillModeEntry : public WordFrameTest, public ::testing::WithParamInterface<int> {};

// Entering either drill mode forces plays and pause to 1, unchecks mute, disables all three
// controls and writes those values to config. It also detaches the grid model and clears the word
// line. Going back to browse re-enables the controls but keeps the values 1 and unchecked, and the
// grid gets its 5 rows again after the load delay.
TEST_P(DrillModeEntry, StoresOneForPlaysAndPauseAndUnchecksMuteWhichBrowseKeeps) {
    config.write(keys::kPlayback.speakTimes, 4);
    config.write(keys::kPlayback.pauseSeconds, 3);
    config.write(keys::kPlayback.mute, true);
    WordLearningFrame& f = open();
    const int mode = GetParam();
    f.modeBar().button(mode)->click();
    EXPECT_EQ(state.learnState,
              mode == WordLearningFrame::kFollow ? LearnState::WordFollow : LearnState::WordByWord);
    EXPECT_EQ(pages()->currentIndex(), mode - 1);
    EXPECT_EQ(speakTimesSpin()->value(), 1);
    EXPECT_EQ(pauseSpin()->value(), 1);
    EXPECT_FALSE(speakTimesSpin()->isEnabled());
    EXPECT_FALSE(pauseSpin()->isEnabled());
    EXPECT_FALSE(muteBox()->isChecked());
    EXPECT_FALSE(muteBox()->isEnabled());
    EXPECT_EQ(config.read(keys::kPlayback.speakTimes), 1);
    EXPECT_EQ(config.read(keys::kPlayback.pauseSeconds), 1);
    EXPECT_FALSE(config.read(keys::kPlayback.mute));
    EXPECT_EQ(find<RecordGrid>("DBGridEh1")->model(), nullptr);
    EXPECT_TRUE(text("LL_DispLabel").isEmpty());

    click("sSpeedButton1");
    EXPECT_EQ(speakTimesSpin()->value(), 1);
    EXPECT_EQ(pauseSpin()->value(), 1);
    EXPECT_TRUE(speakTimesSpin()->isEnabled());
    EXPECT_FALSE(muteBox()->isChecked());
    EXPECT_TRUE(muteBox()->isEnabled());
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(find<RecordGrid>("DBGridEh1")->model()->rowCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(FollowReadingAndWordByWord, DrillModeEntry, ::testing::Values(2, 3));

// Entering spelling through sSpeedButton4 leaves plays and mute as stored, both in the controls
// and in config.
TEST_F(WordFrameTest, SpellingModeLeavesTheSettingsAsTheyAre) {
    config.write(keys::kPlayback.speakTimes, 4);
    config.write(keys::kPlayback.mute, true);
    open();
    click("sSpeedButton4");
    EXPECT_EQ(state.learnState, LearnState::WordSpelling);
    EXPECT_EQ(speakTimesSpin()->value(), 4);
    EXPECT_TRUE(muteBox()->isChecked());
    EXPECT_EQ(config.read(keys::kPlayback.speakTimes), 4);
}

// Only the Mode1Done and Mode4Done keys are set. At open, browse shows Current even though it is
// done, and modes 2 and 3 show NotDone. After moving to mode 2, mode 1 falls back to Done from its
// key.
TEST_F(WordFrameTest, ModeButtonsShowTheCurrentModeAndTheProgressKeys) {
    config.write(keys::Mode1Done, 1);
    config.write(keys::Mode4Done, 1);
    WordLearningFrame& f = open();
    EXPECT_EQ(images(f), (std::vector<ModeImage>{ModeImage::Current, ModeImage::NotDone, ModeImage::NotDone,
                                                 ModeImage::Done}));
    click("sSpeedButton2");
    EXPECT_EQ(images(f), (std::vector<ModeImage>{ModeImage::Done, ModeImage::Current, ModeImage::NotDone,
                                                 ModeImage::Done}));
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("跟读记忆"));
}

// With FinishProgress 1, UnfinishedPosition 3 opens word by word on page index 2. The drill's
// value of 1 reaches the spin box but is not written over the stored 4. No message box appears and
// the table is loaded.
TEST_F(WordFrameTest, UnfinishedProgressOpensTheStoredModeWithoutStoringItsSettings) {
    config.write(keys::FinishProgress, 1);
    config.write(keys::UnfinishedPosition, 3);
    config.write(keys::kPlayback.speakTimes, 4);
    WordLearningFrame& f = open();
    EXPECT_EQ(state.learnState, LearnState::WordByWord);
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(f.modeBar().button(3)->image(), ModeImage::Current);
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("逐词记忆"));
    EXPECT_EQ(speakTimesSpin()->value(), 1);
    EXPECT_EQ(config.read(keys::kPlayback.speakTimes), 4);  // set during set-up: not stored
    EXPECT_EQ(config.read(keys::UnfinishedPosition), 3);
    EXPECT_EQ(f.workingTable().recordCount(), 5);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Position 7 is beyond the four modes. No state is entered, the page index is kModes (past the
// mode pages) and no table is opened. The browse button can still load the lesson.
TEST_F(WordFrameTest, AnUnknownUnfinishedModeEntersNoMode) {
    config.write(keys::FinishProgress, 1);
    config.write(keys::UnfinishedPosition, 7);
    WordLearningFrame& f = open();
    EXPECT_EQ(state.learnState, LearnState::None);
    EXPECT_EQ(pages()->currentIndex(), WordLearningFrame::kModes);
    EXPECT_FALSE(f.workingTable().isActive());
    click("sSpeedButton1");
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(f.workingTable().recordCount(), 5);
}

// FinishProgress 2 opens browse with all four modes marked Done. Exactly one OK-only warning box
// appears, naming the lesson, and the first word is still shown.
TEST_F(WordFrameTest, AFinishedLessonOpensInBrowseModeAllDoneWithOneMessage) {
    config.write(keys::FinishProgress, 2);
    WordLearningFrame& f = open();
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_EQ(images(f), std::vector<ModeImage>(4, ModeImage::Done));
    EXPECT_EQ(f.modeBar().positionLabel()->text(), QStringLiteral("浏览记忆"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].text,
              kLesson5 + QStringLiteral(" 在智能记忆中已学习完！可选择新内容进行学习。"));
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("悦学—晨风教程「初级」v2.0提示"));
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("学校 (がっこう)"));
}

}  // namespace
}  // namespace yx::test
