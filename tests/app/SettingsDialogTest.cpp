/*
 * Tests the settings dialog by finding its controls by object name and clicking them. The checks
 * then look at the stored config, the recorded prompt boxes, the clip player and the Temp folder.
 * Showing the dialog loads the tempo, output folder and sound hints, and OK writes them back, with
 * a reset, if ticked, run after that write. The fixture points HOME at a temporary folder so that
 * "~" paths expand inside it. It also replaces playThrough so that every preview really plays one
 * shared tone on the clip player, timed by the manual clock.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "AppEnvironment.h"
#include "app/OutputFolderDialog.h"
#include "app/SettingsDialog.h"
#include "audio/AudioFile.h"
#include "core/OutputFolder.h"
#include "ui/FolderTree.h"
#include "ui/KanaAccentLabel.h"

namespace yx::test {
namespace {

// Length of the shared tone clip; advancing the manual clock by kClipMs + 100 puts a playing clip
// surely past its end.
constexpr int kClipMs = 600;

QByteArray clip() {
    // Encoded once on first use and kept for every later call, so all tests and plays use the same
    // MP3 bytes.
    static const QByteArray bytes = encodeMp3(makeTone(440, kClipMs));
    return bytes;
}

// A window with automatic playback as the end-of-clip handler sees it.
class PlayingFrame : public AutoPlayReceiver {
public:
    // The end-of-clip handler reaches the counter and timer only through these overrides, and the
    // timer runs on the fixture's manual clock.
    explicit PlayingFrame(Clock& clock) : timer_(clock) {}
    int& speakTimes() override { return speakTimes_; }
    Timer& autoSpeakTimer() override { return timer_; }
    const char* pauseSection() const override { return "Text"; }
    void pause() override { timer_.stop(); }

private:
    // Starts at two so that one finished clip leaves 1, which the frame-playback test checks along
    // with an active timer.
    int speakTimes_ = 2;
    Timer timer_;
};

class SettingsDialogTest : public ::testing::Test, public AppEnvironment {
protected:
    SettingsDialogTest() {
        // The old HOME is saved here and put back by the destructor; the new one makes "~/导出"
        // expand to home.path() + "/导出".
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // The preview's clip plays for real on the clip player.
        playThrough = [this](const QString&, double tempo, bool) {
            sound.loadSoundFromMemory(SoundPlay::ClipPlayer, clip().constData(), clip().size());
            sound.setTempoPercent(SoundPlay::ClipPlayer, tempo);
            sound.playSound(SoundPlay::ClipPlayer);
        };
    }
    ~SettingsDialogTest() override { qputenv("HOME", savedHome_); }

    void open() { dialog.showOver(nullptr); }
    template <typename T>
    T* control(const char* name) {
        // A missing child is reported as a failure naming it, but the null pointer is still
        // returned.
        T* w = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QSlider* trackBar() { return control<QSlider>("sTrackBar1"); }
    QLineEdit* folderEdit() { return control<QLineEdit>("sComboEdit1"); }
    QCheckBox* soundSwitch() { return control<QCheckBox>("sCheckBox1"); }
    QCheckBox* resetBox() { return control<QCheckBox>("sCheckBox2"); }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    // The config file exists only once something was written, so its absence proves nothing at all
    // was saved.
    bool configWritten() const { return QFile::exists(config.path()); }
    // The frame is registered as the text-reading receiver with automatic playback on before the
    // clip starts, so the clip's end is handled as the frame's own.
    void startFramePlayback() {
        state.takeReceiver(LearnState::TextReading, &frame);
        state.learnState = LearnState::TextReading;
        state.autoPlaying = true;
        playThrough(QStringLiteral("QELTK010101"), 0, false);
    }
    void tempFile() { folder.write("Temp/Sound.mp3", clip()); }
    bool tempEmpty() const { return QDir(folder.file("Temp")).isEmpty(); }

    TestFolder home;
    QByteArray savedHome_;
    SettingsDialog dialog{services};
    PlayingFrame frame{clock};
};

TEST_F(SettingsDialogTest, ShowingLoadsTheFields) {
    config.write(settings::System::Tempo, 12);
    config.write(settings::Mp3Export::OutPath, "~/导出");
    config.write(settings::System::SoundHints, false);
    open();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(trackBar()->value(), 12);
    EXPECT_EQ(folderEdit()->text(), home.path() + QString::fromUtf8("/导出"));
    EXPECT_FALSE(soundSwitch()->isChecked());
    EXPECT_FALSE(resetBox()->isChecked());
    // A Windows path carried over reads as this system's default.
    config.write(settings::Mp3Export::OutPath, "C:\\晨风教程初级MP3");
    // Closing and opening again reloads the fields; the Windows path then shows as
    // defaultMp3OutputFolder().
    dialog.close();
    open();
    EXPECT_EQ(folderEdit()->text(), defaultMp3OutputFolder());
}

TEST_F(SettingsDialogTest, OkWritesTheThreeSettings) {
    open();
    trackBar()->setValue(20);
    folderEdit()->setText("~/mp3");
    soundSwitch()->setChecked(false);
    // sBitBtn1 closes the dialog and writes the tempo, the expanded folder and the sound switch.
    click("sBitBtn1");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(config.read(settings::System::Tempo), 20);
    EXPECT_EQ(config.read(settings::Mp3Export::OutPath), home.path() + "/mp3");
    EXPECT_FALSE(config.read(settings::System::SoundHints));
}

TEST_F(SettingsDialogTest, ResetRunsAfterOksWrites) {
    config.write(settings::WordGame::GameTime, 90);
    config.write(settings::WordLearning::FinishProgress, 7);
    open();
    trackBar()->setValue(20);
    folderEdit()->setText("/srv/mine");
    soundSwitch()->setChecked(false);
    resetBox()->setChecked(true);
    // OK first writes 20, /srv/mine and false; the reset then overwrites them with tempo 0, the
    // default folder under home and sound hints on, clears the finish progress and leaves the game
    // time at 90.
    click("sBitBtn1");
    EXPECT_EQ(config.read(settings::System::Tempo), 0);
    EXPECT_EQ(config.read(settings::Mp3Export::OutPath), home.path() + QString::fromUtf8("/晨风教程初级MP3"));
    EXPECT_TRUE(config.read(settings::System::SoundHints));
    EXPECT_EQ(config.read(settings::WordLearning::FinishProgress), 0);
    EXPECT_EQ(config.read(settings::WordGame::GameTime), 90);
    open();
    // The reset box itself is not stored: it is unchecked on the next opening.
    EXPECT_FALSE(resetBox()->isChecked());
}

// "显示声调": shown as stored (on by default), written by OK, back on after a reset, and every kana line
// follows it at once.
TEST_F(SettingsDialogTest, AccentSwitchIsStoredAndTakesEffectAtOnce) {
    QCheckBox* accentBox = control<QCheckBox>("ShowAccentBox");
    open();
    EXPECT_TRUE(accentBox->isChecked());
    accentBox->setChecked(false);
    click("sBitBtn1");
    EXPECT_FALSE(config.read(settings::System::ShowAccent));
    // The label switch is global, so it changes every kana line at once.
    EXPECT_FALSE(KanaAccentLabel::marksShown());
    open();
    EXPECT_FALSE(accentBox->isChecked());
    resetBox()->setChecked(true);
    click("sBitBtn1");
    EXPECT_TRUE(config.read(settings::System::ShowAccent));
    EXPECT_TRUE(KanaAccentLabel::marksShown());
}

// A reset asks separately about the review history: Yes (the default) keeps it, No clears it. Without a
// reset, or without any review, nothing is asked.
TEST_F(SettingsDialogTest, ResetAsksWhetherToKeepTheReviewHistory) {
    keepReviews();
    struct Case {
        bool reset;
        bool anyReview;
        std::optional<Prompts::Answer> answer;  // none: no question expected
        int cardsAfter;
    };
    // The last row ends with 0 cards only because nothing was recorded, and no question is asked.
    const Case cases[] = {
        {true, true, Prompts::Answer::Yes, 1},
        {true, true, Prompts::Answer::No, 0},
        {false, true, std::nullopt, 1},
        {true, false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reset " << c.reset << ", review " << c.anyReview);
        // History and boxes are cleared each round so one case's card or question cannot leak into
        // the next.
        reviewStore.clearHistory();
        if (c.anyReview) {
            reviewStore.record({{CardKind::Word, QStringLiteral("QELTD0101")},
                                QStringLiteral("私"),
                                QStringLiteral("第1课"),
                                Grade::Good,
                                QStringLiteral("recall"),
                                2.0},
                               wallNow());
        }
        prompts.boxes.clear();
        // An answer is queued only when a question is expected; an unexpected box would fail the
        // empty check.
        if (c.answer)
            prompts.queueAnswer(*c.answer);
        open();
        resetBox()->setChecked(c.reset);
        click("sBitBtn1");
        EXPECT_EQ(reviewStore.cardCount(), c.cardsAfter);
        if (c.answer) {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Question);
            EXPECT_TRUE(prompts.boxes[0].text.contains(QStringLiteral("是否保留复习记录")));
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
        }
    }
}

TEST_F(SettingsDialogTest, OkRefusesAFolderThatWouldNotReadBack) {
    // A leading space, an embedded newline, a 2101-character path, a relative name, a Windows path
    // and a quoted path; each must get one warning, with the dialog left open and no config
    // written.
    for (const QString& typed : {QString(" /lead"), QString("/a\nb"), QLatin1Char('/') + QString(2100, 'x'),
                                 QString("rel"), QString("C:\\x"), QString("\"/q\"")}) {
        SCOPED_TRACE(typed.left(20).toStdString());
        prompts.boxes.clear();
        open();
        folderEdit()->setText(typed);
        click("sBitBtn1");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
        EXPECT_FALSE(configWritten());
        dialog.close();
    }
}

TEST_F(SettingsDialogTest, PreviewPlaysTheSentenceAtTheTrackBarsTempo) {
    open();
    trackBar()->setValue(-30);
    // The preview uses the track bar's current value, -30, not the stored tempo.
    click("sSpeedButton1");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].code, "QELTK010204");
    EXPECT_EQ(plays[0].tempo, -30);
    EXPECT_FALSE(plays[0].mute);
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
}

TEST_F(SettingsDialogTest, TitleBarCloseStopsThePreviewEmptiesTempAndWritesNothing) {
    open();
    tempFile();
    trackBar()->setValue(20);
    resetBox()->setChecked(true);
    click("sSpeedButton1");
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(sound.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_TRUE(tempEmpty());
    EXPECT_FALSE(configWritten());
}

TEST_F(SettingsDialogTest, ClosingWithoutAPreviewLetsAFramesPlaybackGoOn) {
    startFramePlayback();
    open();
    tempFile();
    dialog.close();
    EXPECT_TRUE(tempEmpty());
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
    // Past the clip's end the frame's own handler runs: speakTimes drops from 2 to 1 and its timer
    // is restarted.
    clock.advance(kClipMs + 100);
    EXPECT_EQ(frame.speakTimes(), 1);
    EXPECT_TRUE(frame.autoSpeakTimer().isActive());
}

TEST_F(SettingsDialogTest, APreviewThatEndedIsNotStoppedAgain) {
    open();
    click("sSpeedButton1");
    clock.advance(kClipMs + 100);
    startFramePlayback();  // a frame's clip starts after the preview's end
    // Closing through sBitBtn2 must not stop the clip player again, or the frame's clip would be
    // cut off.
    click("sBitBtn2");
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
}

TEST_F(SettingsDialogTest, TheOutputFolderDialogPicksAndCreatesTheFolder) {
    open();
    const QString missing = home.path() + "/新的";
    folderEdit()->setText(missing);
    // Opens the folder dialog on the typed path, creating its missing last level first so that it
    // can be selected.
    dialog.findChild<QAction*>("sComboEdit1Button")->trigger();
    OutputFolderDialog& folders = dialog.folderDialog();
    EXPECT_TRUE(folders.isVisible());
    EXPECT_TRUE(QFileInfo(missing).isDir());  // the missing last level was made
    FolderTree* tree = folders.folderTree();
    EXPECT_EQ(tree->selectedPath(), missing);
    auto* ok = folders.findChild<QPushButton*>("sBitBtn1");
    EXPECT_TRUE(ok->isEnabled());
    tree->setCurrentIndex({});
    EXPECT_FALSE(ok->isEnabled());
    tree->setCurrentPath(home.path());
    // sBitBtn3 makes a new folder under the current path, numbered 1 as the first.
    folders.findChild<QPushButton*>("sBitBtn3")->click();
    const QString created = home.path() + "/新建文件夹1";
    EXPECT_TRUE(QFileInfo(created).isDir());
    // Closes the name editor still open on the new folder before OK takes its path.
    tree->closePersistentEditor(tree->currentIndex());
    ok->click();
    EXPECT_FALSE(folders.isVisible());
    EXPECT_EQ(folderEdit()->text(), created);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SettingsDialogTest, AFolderThatCannotBeMadeIsReported) {
    open();
    const QString locked = home.path() + "/locked";
    ASSERT_TRUE(QDir().mkdir(locked));
    folderEdit()->setText(locked);
    dialog.findChild<QAction*>("sComboEdit1Button")->trigger();
    // Write permission is removed only after the folder dialog has opened on the folder.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        DropRoot nobody;
        dialog.folderDialog().findChild<QPushButton*>("sBitBtn3")->click();
    }
    // Write permission is given back so the folder can be removed with the rest of the test home.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Error);
    EXPECT_EQ(prompts.boxes[0].text, "文件夹 " + locked + "/新建文件夹1 不能创建！");
    EXPECT_EQ(dialog.folderDialog().folderTree()->selectedPath(), locked);
}

}  // namespace
}  // namespace yx::test
