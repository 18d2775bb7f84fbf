/*
 * Exercises the kana chart frame through KanaChartFixture. Each test clicks controls by object
 * name and drives time with the fixture's manual clock. It then checks the captions, the files in
 * Temp, the sound service, the two waveform panels and the pitch comparison view. A kana click
 * writes its clip and rule files and starts playback at once, but its waveform appears only on a
 * later clock advance. A take is started and stopped with sBitBtn2, and needs two zero-length
 * advances before it is finalised, drawn and compared.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

#include <algorithm>
#include <vector>

#include "KanaChartFixture.h"
#include "core/Error.h"
#include "frames/voice/KanaBoardPage.h"
#include "frames/voice/KanaWaveforms.h"
#include "frames/voice/WaveformPanel.h"
#include "ui/KanaAccentLabel.h"
#include "ui/PitchComparisonView.h"

namespace yx {
namespace {

// Helpers for reaching the chart's controls by object name through the fixture's child<T>; the
// getters below dereference without a null check, so they need the named control to exist.
class KanaChartTest : public ::testing::Test, public test::KanaChartFixture {
protected:
    // The assertion names the missing control, but as an ASSERT inside a helper it returns only
    // from click, so the calling test carries on after the failure.
    void click(const char* name) {
        auto* button = child<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    QString caption(const char* name) const { return child<QLabel>(name)->text(); }
    // DrawPanel1 shows the kana clip's waveform and DrawPanel2 shows the learner's take, as the
    // tests below use them.
    WaveformPanel* modelPanel() const { return child<WaveformPanel>("DrawPanel1"); }
    WaveformPanel* learnerPanel() const { return child<WaveformPanel>("DrawPanel2"); }
    // Reads "录 音" while idle and "停 止" while a take runs; the tests use its text as the recording
    // state.
    QPushButton* recordButton() const { return child<QPushButton>("sBitBtn2"); }
    // Counts the running take in ms up to a maximum of 3500, and drops back to 0 when the take
    // stops.
    QProgressBar* gauge() const { return child<QProgressBar>("sGauge1"); }
    // Where a waveform of `peaks` peaks is drawn in the chart's waveform panels.
    QPoint waveformAt(int peaks) const { return {KanaWaveforms::waveformX(modelPanel()->width(), peaks), 0}; }
    QString tempFile(const char* name) const {
        return folder.file(QStringLiteral("Temp/") + QLatin1String(name));
    }
    // True only when all three example labels are shown; a mix of shown and hidden fails this and
    // exampleTextsHidden both, so neither is the negation of the other.
    bool exampleTextsVisible() const {
        return !child<QLabel>("sDBText1")->isHidden() && !child<QLabel>("sDBText2")->isHidden() &&
               !child<QLabel>("sDBText3")->isHidden();
    }
    bool exampleTextsHidden() const {
        return child<QLabel>("sDBText1")->isHidden() && child<QLabel>("sDBText2")->isHidden() &&
               child<QLabel>("sDBText3")->isHidden();
    }
    // Records for `ms` and lets the take be finalised and analysed.
    void recordFor(int ms) {
        // The 3500 ms limit may already have stopped the take, so the second click happens only
        // while the button still reads "停 止"; otherwise it would start a new take.
        click("sBitBtn2");
        clock.advance(ms);
        if (recordButton()->text() == QStringLiteral("停 止"))
            click("sBitBtn2");
        // Two zero-length advances are needed: the first lets the take be finalised, the second
        // lets its analysis report.
        clock.advance(0);
        clock.advance(0);
    }
};

// A fresh frame has no kana chosen, no pictures and no example rows, and its gauge ranges 0..3500.
TEST_F(KanaChartTest, SetUpLeavesNothingChosen) {
    EXPECT_EQ(frame->size(), QSize(804, 626));
    EXPECT_TRUE(frame->lastKanaCode().isEmpty());
    EXPECT_TRUE(caption("Ping_Pan").isEmpty());
    EXPECT_TRUE(caption("Pian_Pan").isEmpty());
    EXPECT_FALSE(modelPanel()->hasPicture());
    EXPECT_FALSE(learnerPanel()->hasPicture());
    EXPECT_EQ(recordButton()->text(), QStringLiteral("录 音"));
    EXPECT_EQ(gauge()->value(), 0);
    EXPECT_EQ(gauge()->maximum(), 3500);
    EXPECT_EQ(child<QComboBox>("ComboInputDevices")->currentText(), QStringLiteral("Mic"));
    EXPECT_EQ(child<QTableView>("sDBGrid1")->model()->rowCount(), 0);

    // A file left in Temp before setUp is gone afterwards, so setUp clears that folder.
    folder.write(QStringLiteral("Temp/left.tmp"), "x");
    frame->setUp();
    EXPECT_FALSE(QFile::exists(tempFile("left.tmp")));
}

// sSpeedButton1 is あ with code 001: its 0.3 s clip goes to Temp/Sound.wav and its rule to
// Temp/Formula.dat, and the rule text also appears in RichView1.
TEST_F(KanaChartTest, AKanaClickShowsPlaysAndDrawsItsClip) {
    click("sSpeedButton1");
    EXPECT_EQ(frame->lastKanaCode(), QStringLiteral("001"));
    EXPECT_EQ(caption("Ping_Pan"), QStringLiteral("あ"));
    EXPECT_EQ(caption("Pian_Pan"), QStringLiteral("ア"));
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Sound.wav")), clip(300));
    EXPECT_EQ(folder.read(QStringLiteral("Temp/Formula.dat")), rule("Rule-A"));
    EXPECT_TRUE(child<QTextBrowser>("RichView1")->toPlainText().contains(QStringLiteral("Rule-A")));
    EXPECT_TRUE(sound.isPlaying(SoundPlay::KanaPlayer));
    EXPECT_FALSE(modelPanel()->hasPicture());  // the analysis reports from the event loop

    clock.advance(0);
    ASSERT_TRUE(modelPanel()->hasPicture());
    // One peak per 10 ms of sound: the 300 ms clip gives 30 peaks, the 1.2 s clip 120, an 800 ms
    // take 80 and a 3600 ms take 360.
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(30));
    EXPECT_FALSE(learnerPanel()->hasPicture());
}

TEST_F(KanaChartTest, TheSameKanaAgainKeepsTheLearnersWaveformAnotherKanaClearsBoth) {
    click("sSpeedButton1");
    clock.advance(0);
    recordFor(800);
    ASSERT_TRUE(learnerPanel()->hasPicture());
    EXPECT_EQ(learnerPanel()->pictureTopLeft(), waveformAt(80));

    // Choosing the same kana again clears the model picture until the new analysis reports, but
    // the learner's 80-peak take stays drawn.
    click("sSpeedButton1");
    EXPECT_FALSE(modelPanel()->hasPicture());
    EXPECT_TRUE(learnerPanel()->hasPicture());
    clock.advance(0);
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(30));
    EXPECT_EQ(learnerPanel()->pictureTopLeft(), waveformAt(80));

    // A different kana clears both panels, and only the model panel is drawn again.
    click("sSpeedButton2");
    EXPECT_FALSE(modelPanel()->hasPicture());
    EXPECT_FALSE(learnerPanel()->hasPicture());
    clock.advance(0);
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(120));  // 120 peaks of the 1.2 s clip
    EXPECT_FALSE(learnerPanel()->hasPicture());
}

TEST_F(KanaChartTest, AFinalisedTakeIsComparedWithTheKanaUntilRecordOrAnotherKana) {
    const PitchComparisonView& view = frame->comparisonView();
    // The input is fed the decoded 1.2 s clip, so the take sounds like い's model and is expected
    // to score well.
    const PcmBuffer voice = decodeMemory(clip(1200), QStringLiteral("voice"));
    input.setPattern(toInt16(voice.samples));
    click("sSpeedButton2");  // い, the 1.2 s clip
    clock.advance(0);
    EXPECT_FALSE(view.hasComparison());
    recordFor(1500);
    ASSERT_TRUE(view.hasComparison());
    const VoiceComparison shown = view.comparison();
    // On failure the score's hint texts are printed to explain it.
    EXPECT_GT(shown.score, 60) << shown.hintTexts().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(shown.modelPitchHz.empty());
    EXPECT_FALSE(shown.takePitchHz.empty());

    // The same kana again keeps it, as it keeps the learner's waveform; pressing record clears it.
    click("sSpeedButton2");
    clock.advance(0);
    EXPECT_TRUE(view.hasComparison());
    // Pressing record drops the comparison at once, before any new take exists; stopping it after
    // 1500 ms and two advances brings a fresh comparison.
    click("sBitBtn2");
    EXPECT_FALSE(view.hasComparison());
    clock.advance(1500);
    click("sBitBtn2");
    clock.advance(0);
    clock.advance(0);
    ASSERT_TRUE(view.hasComparison());

    // Silence against the kana scores lower.
    input.setPattern({});
    recordFor(1500);
    ASSERT_TRUE(view.hasComparison());
    EXPECT_LT(view.comparison().score, shown.score);

    // Another kana clears it; a kana with an empty clip has nothing to compare with, and says nothing.
    click("sSpeedButton1");
    EXPECT_FALSE(view.hasComparison());
    // sSpeedButton3 is う, whose clip is empty, so a take after it is never compared and no message
    // box appears.
    click("sSpeedButton3");
    input.setPattern(toInt16(voice.samples));
    recordFor(1500);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_TRUE(prompts.boxes.empty());
}

// sBitBtn1 replays the last kana; with none chosen it plays nothing, writes no clip and draws
// nothing.
TEST_F(KanaChartTest, ReadAloudBeforeAnyKanaDoesNothing) {
    click("sBitBtn1");
    clock.advance(0);
    EXPECT_TRUE(frame->lastKanaCode().isEmpty());
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
    EXPECT_FALSE(QFile::exists(tempFile("Sound.wav")));
    EXPECT_FALSE(modelPanel()->hasPicture());
    EXPECT_TRUE(caption("Ping_Pan").isEmpty());
}

TEST_F(KanaChartTest, APageChangeEmptiesTheKanaPanelsYetReadAloudPlaysTheLastKana) {
    click("sSpeedButton2");
    clock.advance(0);
    sound.stopSound(SoundPlay::KanaPlayer);
    // Index 2 is the 拗 音 board; switching board clears only the two captions, while the kana code,
    // the model waveform and the rule text remain.
    child<QTabWidget>("sPageControl2")->setCurrentIndex(2);
    EXPECT_TRUE(caption("Ping_Pan").isEmpty());
    EXPECT_TRUE(caption("Pian_Pan").isEmpty());
    EXPECT_EQ(frame->lastKanaCode(), QStringLiteral("002"));
    EXPECT_TRUE(modelPanel()->hasPicture());
    EXPECT_TRUE(child<QTextBrowser>("RichView1")->toPlainText().contains(QStringLiteral("Rule-I")));

    // Read aloud uses lastKanaCode 002 to restore い's caption and play its clip again.
    click("sBitBtn1");
    EXPECT_EQ(caption("Ping_Pan"), QStringLiteral("い"));
    EXPECT_TRUE(sound.isPlaying(SoundPlay::KanaPlayer));
    // The waveform kept from the last analysis is drawn at once, before the new analysis reports.
    ASSERT_TRUE(modelPanel()->hasPicture());
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(120));
}

TEST_F(KanaChartTest, ExampleWordsFollowTheKanaAndTheGridRow) {
    click("sSpeedButton1");
    auto* grid = child<QTableView>("sDBGrid1");
    // In the fixture's data あ has two example words, 愛 in row 0 and 青 in row 1.
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("单  词"));
    EXPECT_TRUE(exampleTextsVisible());
    EXPECT_EQ(caption("sDBText1"), QStringLiteral("愛"));
    EXPECT_EQ(caption("sDBText2"), QStringLiteral("あい"));
    EXPECT_EQ(caption("sDBText3"), QStringLiteral("爱"));

    // Moving the grid's current row refills the three example labels from that row.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    EXPECT_EQ(caption("sDBText1"), QStringLiteral("青"));
    EXPECT_EQ(caption("sDBText3"), QStringLiteral("蓝色"));

    click("sSpeedButton2");  // い has no example word
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(exampleTextsHidden());

    // Coming back to あ shows the labels again and reselects its first word.
    click("sSpeedButton1");
    EXPECT_TRUE(exampleTextsVisible());
    EXPECT_EQ(caption("sDBText1"), QStringLiteral("愛"));
}

// An example word takes the accent of the course's word of the same kana and writing: 愛 is not 藍, which
// reads the same; a course word written in kana alone matches any writing; a word the course lacks, or a
// course without its word table (the test above), shows the kana without marks.
TEST_F(KanaChartTest, ExampleKanaCarriesTheAccentOfTheCoursesWordOfTheSameWriting) {
    // Adds a word to lesson 测试第1课 and its accent to WordAccent under the same sound code, which is
    // how the example word finds its accent.
    const auto courseWord = [&](const char* kanji, const char* kana, const char* code, const char* accent) {
        content.word(QStringLiteral("测试第1课"), QString::fromUtf8(kanji), QString::fromUtf8(kana),
                     QString(), QString(), QStringLiteral("词"), QLatin1String(code));
        content.insert(schema::kJapaneseWordText,
                       QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                       {QLatin1String(code), QLatin1String(accent)});
    };
    // 藍 and 愛 share the reading あい with different accents, and the third word has no writing, so
    // it matches any writing of あお.
    courseWord("藍", "あい", "QELTD010101", "0/2");
    courseWord("愛", "あい", "QELTD010102", "1/2");
    courseWord("", "あお", "QELTD010103", "1/2");
    addExample("002", "居", "いる", "在");
    click("sSpeedButton1");
    auto* kana = child<KanaAccentLabel>("sDBText2");
    ASSERT_NE(kana, nullptr);
    // The expected accent is the one built from 愛's "1/2", not from 藍's "0/2".
    EXPECT_EQ(kana->accent(), (KanaAccent{QStringLiteral("あい"), {{2, 1}}}));
    EXPECT_FALSE(kana->accentMarks().isEmpty());

    auto* grid = child<QTableView>("sDBGrid1");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // 青 has no course word of its own writing, so it takes the kana-only course word あお.
    EXPECT_EQ(kana->accent(), (KanaAccent{QStringLiteral("あお"), {{2, 1}}}));

    // い's example 居/いる matches no course word, so its kana shows with no accent and no marks.
    click("sSpeedButton2");
    EXPECT_EQ(caption("sDBText2"), QStringLiteral("いる"));
    EXPECT_TRUE(kana->accent().accent.isEmpty());
    EXPECT_TRUE(kana->accentMarks().isEmpty());
}

TEST_F(KanaChartTest, AnotherKanaChosenWhileRecordingLeavesTheTakeWithTheKanaItWasRecordedFor) {
    const PitchComparisonView& view = frame->comparisonView();
    const PcmBuffer voice = decodeMemory(clip(1200), QStringLiteral("voice"));
    input.setPattern(toInt16(voice.samples));
    click("sSpeedButton2");  // い, the 1.2 s clip the take copies
    clock.advance(0);
    click("sBitBtn2");
    // 700 ms into the take あ is chosen, and 800 ms more brings the take to 1500 ms.
    clock.advance(700);
    click("sSpeedButton1");  // あ, a 0.3 s clip, while the take runs
    clock.advance(800);
    // The same limit guard as in recordFor.
    if (recordButton()->text() == QStringLiteral("停 止"))
        click("sBitBtn2");
    clock.advance(0);
    clock.advance(0);
    ASSERT_TRUE(view.hasComparison());
    const double iVoiceMs = analyseVoice(voice).voiceMs();
    const double aVoiceMs = analyseVoice(decodeMemory(clip(300), QStringLiteral("a"))).voiceMs();
    // The two voice lengths must differ clearly, otherwise the duration check below could not tell
    // which kana's model was used.
    ASSERT_GT(iVoiceMs, 2 * aVoiceMs);
    EXPECT_DOUBLE_EQ(view.comparison().durationMs(), iVoiceMs);  // い's model, not あ's
    EXPECT_GT(view.comparison().score, 60);

    // The next take belongs to あ.
    recordFor(1500);
    ASSERT_TRUE(view.hasComparison());
    EXPECT_DOUBLE_EQ(view.comparison().durationMs(), aVoiceMs);
}

// A report of exactly 3500 ms keeps the take running, and the next report above it stops it.
TEST_F(KanaChartTest, ARecordingOfExactly3500MsRunsOnAndTheFirstReportAboveStopsIt) {
    click("sSpeedButton1");
    clock.advance(0);
    click("sBitBtn2");
    EXPECT_EQ(recordButton()->text(), QStringLiteral("停 止"));
    clock.advance(3500);
    EXPECT_EQ(recordButton()->text(), QStringLiteral("停 止"));
    EXPECT_EQ(gauge()->value(), 3500);
    EXPECT_TRUE(input.capturing);

    // The next report after 3500 is 3600 ms, which stops capture and empties the gauge.
    clock.advance(100);  // the report of 3600 ms
    EXPECT_EQ(recordButton()->text(), QStringLiteral("录 音"));
    EXPECT_EQ(gauge()->value(), 0);
    EXPECT_FALSE(input.capturing);
    clock.advance(0);
    clock.advance(0);
    ASSERT_TRUE(learnerPanel()->hasPicture());
    // 360 peaks, wider than the panel: the whole take is drawn, merged to the panel's width.
    EXPECT_EQ(learnerPanel()->pictureTopLeft(), QPoint(0, 0));
    EXPECT_EQ(learnerPanel()->picture().width(), learnerPanel()->width());
    // The model's waveform of あ is untouched by the long take.
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(30));
}

TEST_F(KanaChartTest, TheLimitActsOnlyOnARunningRecording) {
    struct Case {
        int reportMs;
        bool stillRecording;
    };
    // The limit is strictly greater than 3500: a report of 3500 keeps recording and 3501 stops it.
    for (const Case c : {Case{3500, true}, Case{3501, false}}) {
        click("sBitBtn2");
        ASSERT_EQ(recordButton()->text(), QStringLiteral("停 止"));
        // The duration report is fed straight to the frame, without the clock, so the exact values
        // can be tried.
        frame->recordingDuration(c.reportMs);
        EXPECT_EQ(recordButton()->text() == QStringLiteral("停 止"), c.stillRecording) << c.reportMs;
        // Stops the take that is still running, so the next case starts from idle.
        if (c.stillRecording)
            click("sBitBtn2");
    }
    // input.starts counts capture starts, so an unchanged count shows that the idle report started
    // nothing.
    const int starts = input.starts;
    frame->recordingDuration(4000);  // a late report while idle starts nothing
    EXPECT_EQ(recordButton()->text(), QStringLiteral("录 音"));
    EXPECT_EQ(input.starts, starts);
}

TEST_F(KanaChartTest, PlayBackDuringARecordingStopsItAndResetsTheGauge) {
    // After 1000 ms the gauge reads 1000, and play-back stops the take and resets the gauge to 0.
    click("sBitBtn2");
    clock.advance(1000);
    EXPECT_EQ(gauge()->value(), 1000);
    click("sBitBtn3");
    EXPECT_EQ(recordButton()->text(), QStringLiteral("录 音"));
    EXPECT_EQ(gauge()->value(), 0);
    EXPECT_FALSE(input.capturing);
}

TEST_F(KanaChartTest, PlayBackPressedDuringARecordingIsHeardForTheTakesWholeLength) {
    click("sSpeedButton1");
    clock.advance(0);
    click("sBitBtn2");
    clock.advance(1000);
    click("sBitBtn3");
    clock.advance(0);  // the take is finalised, loaded into the chart's player and drawn
    clock.advance(0);
    ASSERT_TRUE(learnerPanel()->hasPicture());

    // What the output hears from here on: 10 ms blocks, each either the take's square wave or silence.
    int heardBlocks = 0;
    // Buffer for 441 frames of two floats each, the 10 ms block the comment above describes.
    std::vector<float> block(2 * 441);
    // 120 blocks cover 1.2 s, more than the 1 s take, so about 100 blocks carry the square wave
    // and the rest are silent.
    for (int n = 0; n < 120; ++n) {
        std::fill(block.begin(), block.end(), 0.0f);
        sound.renderMix(block.data(), 441);
        if (*std::max_element(block.begin(), block.end()) > 0.1f)
            ++heardBlocks;
    }
    // A tolerance of one block allows for a block that straddles the end of the take.
    EXPECT_NEAR(heardBlocks, 100, 1);
    // The recorder's status follows the manual clock: it still plays at 999 ms and is idle at 1000
    // ms, the take's length.
    clock.advance(999);
    EXPECT_TRUE(sound.isTakePlaying());
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    clock.advance(1);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
}

TEST_F(KanaChartTest, BoardsHaveTheirKanaButtonsAndBlankCellsDoNothing) {
    struct Case {
        const char* page;
        int kana;
        int buttons;
    };
    for (const Case c :
         {Case{"sTabSheet3", 46, 55}, Case{"sTabSheet4", 25, 55}, Case{"sTabSheet5", 33, 33}}) {
        auto* page = child<QWidget>(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        const auto buttons = page->findChildren<KanaButton*>();
        EXPECT_EQ(static_cast<int>(buttons.size()), c.buttons) << c.page;
        EXPECT_EQ(
            std::count_if(buttons.begin(), buttons.end(), [](KanaButton* b) { return b->key().hasKana(); }),
            c.kana)
            << c.page;
    }
    auto* boards = child<QTabWidget>("sPageControl2");
    EXPECT_EQ(boards->tabText(0), QStringLiteral("清  音"));
    EXPECT_EQ(boards->tabText(1), QStringLiteral("浊音与半浊音"));
    EXPECT_EQ(boards->tabText(2), QStringLiteral("拗  音"));

    // These three are blank cells, and clicking them leaves no kana chosen and plays nothing.
    click("sSpeedButton37");
    click("sSpeedButton81");
    click("sSpeedButton110");
    EXPECT_TRUE(frame->lastKanaCode().isEmpty());
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));

    // Buttons on other boards still set their codes: 163 gives 104 and 56 gives 047.
    click("sSpeedButton163");
    EXPECT_EQ(frame->lastKanaCode(), QStringLiteral("104"));
    click("sSpeedButton56");
    EXPECT_EQ(frame->lastKanaCode(), QStringLiteral("047"));
}

TEST_F(KanaChartTest, AClipThatCannotGoThroughItsFileIsPlayedFromMemory) {
    // A folder at the clip's path makes writing Sound.wav fail, yet the clip still plays and is
    // drawn.
    QDir(folder.path()).mkpath(QStringLiteral("Temp/Sound.wav"));  // a folder where the file should go
    click("sSpeedButton1");
    EXPECT_TRUE(sound.isPlaying(SoundPlay::KanaPlayer));
    clock.advance(0);
    EXPECT_EQ(modelPanel()->pictureTopLeft(), waveformAt(30));
}

TEST_F(KanaChartTest, AnEmptyClipPlaysNothingAndDrawsNothing) {
    // う's empty clip still sets the caption but plays nothing and, after the advance, draws
    // nothing.
    click("sSpeedButton3");
    EXPECT_EQ(caption("Ping_Pan"), QStringLiteral("う"));
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
    clock.advance(0);
    EXPECT_FALSE(modelPanel()->hasPicture());
}

TEST_F(KanaChartTest, ARuleFileThatCannotBeWrittenEndsTheClickBeforeTheClip) {
    // With a folder at Formula.dat the rule cannot be written, so speakKana throws Error and the
    // clip never starts.
    QDir(folder.path()).mkpath(QStringLiteral("Temp/Formula.dat"));
    EXPECT_THROW(frame->speakKana(QStringLiteral("001")), Error);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
}

TEST_F(KanaChartTest, AClickThatFailsOnTheRuleLeavesNoClipOfTheKanaBefore) {
    click("sSpeedButton1");
    ASSERT_TRUE(QFile::exists(tempFile("Sound.wav")));
    // The old rule file is removed first, so that mkpath can put a folder at its path.
    ASSERT_TRUE(QFile::remove(tempFile("Formula.dat")));
    QDir(folder.path()).mkpath(QStringLiteral("Temp/Formula.dat"));
    EXPECT_THROW(frame->speakKana(QStringLiteral("002")), Error);
    // The failed click also leaves no Sound.wav behind, so あ's earlier clip is not left in place.
    EXPECT_FALSE(QFile::exists(tempFile("Sound.wav")));
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
}

// "对比听": あ's clip, the take, あ's clip again, although the player held the take for its waveform; another
// kana ends it.
TEST_F(KanaChartTest, CompareListeningPlaysTheKanasClipAroundTheTake) {
    click("sSpeedButton1");  // あ, 0.3 s
    // The 1000 ms advance lets あ's 0.3 s clip finish before the take starts.
    clock.advance(1000);
    recordFor(1500);
    ASSERT_FALSE(recorder.recordedPcm().empty());
    const auto takeMs = static_cast<int>(recorder.recordedDurationMs());
    // The kana clip is recognised by its length, within 2 ms of 300, because the same player also
    // holds the take.
    const auto kanaClipPlaying = [this] {
        return sound.isPlaying(SoundPlay::KanaPlayer) &&
               std::abs(sound.soundLengthMs(SoundPlay::KanaPlayer) - 300) < 2;
    };
    EXPECT_FALSE(std::abs(sound.soundLengthMs(SoundPlay::KanaPlayer) - 300) < 2) << "the take is loaded";

    // The first step is あ's clip on the kana player, while the recorder stays idle.
    click("CompareListenButton");
    EXPECT_TRUE(kanaClipPlaying());
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    // When the clip ends after 300 ms, the take plays for its own length.
    clock.advance(300);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    // After the take, あ's clip plays once more, and after that, 3000 ms later, nothing plays.
    clock.advance(takeMs);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_TRUE(kanaClipPlaying());
    clock.advance(300);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
    clock.advance(3000);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);

    // Choosing い during the first play of あ ends the sequence, so neither the take nor あ's clip
    // follows.
    click("CompareListenButton");
    click("sSpeedButton2");  // い, 1.2 s, during the first play of あ
    clock.advance(1200);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle) << "the take does not follow another kana";
    EXPECT_FALSE(sound.isPlaying(SoundPlay::KanaPlayer));
}

}  // namespace
}  // namespace yx
