// The text reading frame by hand: set-up, loads of one kind or of all kinds, the row change, manual moves,
// grid clicks, the settings handlers and the lesson choice.

#include <QTest>

#include "TextReadingFixture.h"
#include "frames/common/LessonHint.h"
#include "frames/common/RecordGrid.h"

namespace yx::test {
namespace {

using B = ButtonStates;

// Every setting is written before open(), so the checks show that set-up reads them into the
// controls. The lesson is kLessonA, which the fixture constructor writes. The expected buttons are
// those of row 1 of 3: play shown, pause hidden, stop off, previous off, next on. An empty plays
// list shows that set-up shows the first sentence without playing it.
TEST_F(TextReadingTest, SetUpReadsTheSettingsAndShowsTheFirstSentenceWithoutPlaying) {
    config.write(settings::TextReading::kPlayback.speakTimes, 4);
    config.write(settings::TextReading::kPlayback.pauseSeconds, 3);
    config.write(settings::TextReading::Loop, true);
    config.write(settings::TextReading::kPlayback.mute, true);
    config.write(settings::System::Tempo, -20);
    TextReadingFrame& f = open();

    EXPECT_EQ(state.learnState, LearnState::TextReading);
    EXPECT_EQ(timesSpin()->value(), 4);
    EXPECT_EQ(intervalSpin()->value(), 3);
    EXPECT_TRUE(loopBox()->isChecked());
    EXPECT_TRUE(muteBox()->isChecked());
    EXPECT_EQ(speedSlider()->value(), -20);
    EXPECT_EQ(contentKindBox()->currentText(), QStringLiteral("基本课文"));
    EXPECT_EQ(f.lessonLabel()->text(), kLessonA);
    EXPECT_EQ(f.unitName(), QString::fromUtf8(kFirstUnit));

    EXPECT_EQ(text("LL_DispLabel"), QString::fromUtf8(kBasicA[0].japanese));
    EXPECT_EQ(text("LL_ChineseLabel"), QString::fromUtf8(kBasicA[0].chinese));
    // The panel reads "row/rows", here 1 of the three basic sentences of kLessonA.
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/3"));
    EXPECT_EQ(sentenceGrid()->model()->rowCount(), 3);
    EXPECT_EQ(sentenceGrid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("日文"));
    EXPECT_EQ(sentenceGrid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("中文"));
    EXPECT_EQ(buttons(), (B{true, false, false, false, true}));
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播 放"));
    EXPECT_TRUE(plays.empty());
}

// Each case first moves to row 2 and then clears plays, so recNo 1 and the empty plays list show
// that a kind change resets to the first row and plays nothing. The basic kind comes last because
// it is the starting item, and a QComboBox emits no change for its current index.
TEST_F(TextReadingTest, EachContentKindLoadsItsSentencesWithoutPlaying) {
    struct Case {
        int item;
        std::vector<const char*> codes;
    };
    // "全部内容" brings both kinds in the table's own order.
    const std::vector<Case> cases = {
        {TextReadingFrame::kAppliedText, {"QELTK010201", "QELTK010202"}},
        {TextReadingFrame::kAllContent,
         {"QELTK010101", "QELTK010201", "QELTK010102", "QELTK010103", "QELTK010202"}},
        {TextReadingFrame::kBasicText, {"QELTK010101", "QELTK010102", "QELTK010103"}},
    };
    TextReadingFrame& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        click("sBitBtn5");  // away from the first row
        plays.clear();
        contentKindBox()->setCurrentIndex(c.item);
        // Advancing by zero runs whatever is due on the manual clock now, so the reload has
        // happened before the checks.
        clock.advance(0);
        std::vector<QString> expected;
        for (const char* code : c.codes)
            expected.push_back(QLatin1String(code));
        EXPECT_EQ(sentenceColumn("SoundCode"), expected);
        EXPECT_EQ(f.sentences().recNo(), 1);
        // For the three cases this gives "1/2", "1/5" and "1/3".
        EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/%1").arg(c.codes.size()));
        EXPECT_EQ(sentenceGrid()->model()->rowCount(), static_cast<int>(c.codes.size()));
        EXPECT_EQ(buttons(), (B{true, false, false, false, true}));
        EXPECT_TRUE(plays.empty());
    }
}

// The five rows follow makeCourse's insert order: index 1 is the first applied sentence and index
// 4 the last. The kLessonB sentence sits between them in the table, and a count of 0 shows that
// only kLessonA's rows are loaded.
TEST_F(TextReadingTest, AllContentDeciphersBothKindsOfTheLessonOnly) {
    open();
    contentKindBox()->setCurrentIndex(TextReadingFrame::kAllContent);
    clock.advance(0);
    const std::vector<QString> japanese = sentenceColumn("Japanese");
    ASSERT_EQ(japanese.size(), 5u);
    EXPECT_EQ(japanese[1], QString::fromUtf8(kAppliedA[0].japanese));
    EXPECT_EQ(sentenceColumn("Chinese")[4], QString::fromUtf8(kAppliedA[1].chinese));
    EXPECT_EQ(std::count(japanese.begin(), japanese.end(), QString::fromUtf8(kBasicB.japanese)), 0);
}

// The steps go next, next, previous, previous, so the rows are 2, 3, 2, 1. Next is off on row 3
// and previous is off on row 1. Stop stays off because no reading runs. Each move plays exactly
// one clip, that of the new row.
TEST_F(TextReadingTest, MovingByHandShowsAndPlaysEachSentence) {
    TextReadingFrame& f = open();
    struct Step {
        const char* button;
        int row;
        B state;
    };
    const std::vector<Step> steps = {{"sBitBtn5", 2, {true, false, false, true, true}},
                                     {"sBitBtn5", 3, {true, false, false, true, false}},
                                     {"sBitBtn4", 2, {true, false, false, true, true}},
                                     {"sBitBtn4", 1, {true, false, false, false, true}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        plays.clear();
        click(s.button);
        EXPECT_EQ(f.sentences().recNo(), s.row);
        // recNo counts from 1 and kBasicA from 0.
        EXPECT_EQ(text("LL_DispLabel"), QString::fromUtf8(kBasicA[s.row - 1].japanese));
        EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("%1/3").arg(s.row));
        EXPECT_EQ(buttons(), s.state);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].code, QLatin1String(kBasicA[s.row - 1].soundCode));
    }
}

// The slider value 15 reaches the recorded call unchanged. The mute box is read at each play:
// after it is unchecked, the move back gives an unmuted play.
TEST_F(TextReadingTest, EveryPlayUsesTheTempoBarAndTheMuteBox) {
    open();
    speedSlider()->setValue(15);
    muteBox()->setChecked(true);
    click("sBitBtn5");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].tempo, 15);
    EXPECT_TRUE(plays[0].mute);
    muteBox()->setChecked(false);
    click("sBitBtn4");
    EXPECT_FALSE(plays.back().mute);
}

TEST_F(TextReadingTest, AClickOnAnotherGridRowMovesThereAndPlaysItAfresh) {
    TextReadingFrame& f = open();
    RecordGrid* grid = sentenceGrid();
    // Model row 2 is recNo 3, since recNo counts from 1.
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.sentences().recNo(), 3);
    EXPECT_EQ(text("LL_DispLabel"), QString::fromUtf8(kBasicA[2].japanese));
    // One click is expected to give two plays of row 3's code.
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTK010103", "QELTK010103"}));
}

// readString with the default "-" returns "-" only if no value was written under that key. So
// set-up fills the controls without writing them back, and each later change is written at once.
TEST_F(TextReadingTest, SettingsAreWrittenOnChangeButNotWhileSettingUp) {
    open();
    for (const char* key : {"SpeakTimes", "JGTime", "Mute", "Loop"})
        EXPECT_EQ(config.readString(QStringLiteral("Text"), QLatin1String(key), QStringLiteral("-")),
                  QStringLiteral("-"))
            << key;
    EXPECT_EQ(config.readString(QStringLiteral("System"), QStringLiteral("Tempo"), QStringLiteral("-")),
              QStringLiteral("-"));
    timesSpin()->setValue(7);
    intervalSpin()->setValue(5);
    muteBox()->setChecked(true);
    speedSlider()->setValue(-35);
    EXPECT_EQ(config.read(settings::TextReading::kPlayback.speakTimes), 7);
    EXPECT_EQ(config.read(settings::TextReading::kPlayback.pauseSeconds), 5);
    EXPECT_TRUE(config.read(settings::TextReading::kPlayback.mute));
    EXPECT_EQ(config.read(settings::System::Tempo), -35);
    // The interval spin box stops at 9 and the count spin box at 99.
    EXPECT_EQ(intervalSpin()->maximum(), 9);
    EXPECT_EQ(timesSpin()->maximum(), 99);
}

// Two next clicks put the frame on row 3. click() is used rather than setChecked so that clicked
// fires as well as toggled. Ticking the box writes Loop and reloads at row 1 without playing.
TEST_F(TextReadingTest, TheLoopBoxIsWrittenAndReloadsAtSentenceOne) {
    TextReadingFrame& f = open();
    click("sBitBtn5");
    click("sBitBtn5");
    plays.clear();
    loopBox()->click();
    clock.advance(0);
    EXPECT_TRUE(config.read(settings::TextReading::Loop));
    EXPECT_EQ(f.sentences().recNo(), 1);
    EXPECT_EQ(text("LL_DispLabel"), QString::fromUtf8(kBasicA[0].japanese));
    EXPECT_EQ(buttons(), (B{true, false, false, false, true}));
    EXPECT_TRUE(plays.empty());
}

TEST_F(TextReadingTest, ALessonChoiceReloadsWithTheBasicText) {
    TextReadingFrame& f = open();
    // The applied kind is picked first so that the reset to the basic kind can be seen.
    contentKindBox()->setCurrentIndex(TextReadingFrame::kAppliedText);
    clock.advance(0);
    // takeLessonChoice writes the unit and lesson to config, and reloadLesson then loads kLessonB,
    // which has one basic sentence, so the panel reads "1/1".
    f.takeLessonChoice(kUnit, kLessonB, config);
    f.reloadLesson();
    clock.advance(0);
    EXPECT_EQ(config.read(settings::TextReading::kLesson.lesson), kLessonB);
    EXPECT_EQ(config.read(settings::TextReading::kLesson.unitName), kUnit);
    EXPECT_EQ(contentKindBox()->currentIndex(), TextReadingFrame::kBasicText);
    EXPECT_EQ(sentenceColumn("SoundCode"), (std::vector<QString>{kBasicB.soundCode}));
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/1"));
    EXPECT_TRUE(plays.empty());
}

// makeCourse adds kEmptyLesson as a lesson but gives it no sentences. Neither the play button nor
// sSpeedButton5 may play a clip or open a prompt box.
TEST_F(TextReadingTest, AnEmptyLessonGivesAnEmptyGridAndPlaysNothing) {
    config.write(settings::TextReading::kLesson.lesson, kEmptyLesson);
    open();
    EXPECT_EQ(sentenceGrid()->model()->rowCount(), 0);
    EXPECT_TRUE(text("LL_DispLabel").isEmpty());
    EXPECT_TRUE(text("LL_ChineseLabel").isEmpty());
    click("sBitBtn1");
    click("sSpeedButton5");
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(prompts.boxes.empty());
}

// A hintShowCount of 2 leaves the hint timer running and 3 does not. Setting frame to nullptr
// after cleanUp stops the fixture destructor from cleaning it up again. open() replaces host, and
// the old host deletes the old frame as its child.
TEST_F(TextReadingTest, TheHintWaitsForTheFirstStartsOnly) {
    state.hintShowCount = 2;
    TextReadingFrame& f = open();
    EXPECT_TRUE(f.hint().timer().isActive());
    f.cleanUp();
    frame = nullptr;
    state.hintShowCount = 3;
    TextReadingFrame& g = open();
    EXPECT_FALSE(g.hint().timer().isActive());
}

}  // namespace
}  // namespace yx::test
