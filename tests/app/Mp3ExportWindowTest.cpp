/*
 * Drives the MP3 export window through its named child controls over a three-lesson course. Each
 * export is run by advancing the manual clock and the event loop until the job is idle. The tests
 * then check the files in the output folder, the progress gauge, whether the effect player is
 * sounding, the recorded prompt boxes and the stored settings. Where the window will ask a
 * question, the answer is queued before Start is pressed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "AppEnvironment.h"
#include "TestFolder.h"
#include "app/Mp3ExportWindow.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "core/Settings.h"
#include "export/ExportFile.h"
#include "ui/FolderTree.h"

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace yx::test {
namespace {

// The number is not padded: lessonName(2) ends in "第2课".
QString lessonName(int number) {
    return QStringLiteral("晨风教程初级第%1课").arg(number);
}

// Both numbers are padded to two digits, so the fortieth word of lesson 3 is "QELTD0340".
QString wordCode(int lesson, int i) {
    return QStringLiteral("QELTD%1%2").arg(lesson, 2, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0'));
}

// A course of three lessons: lesson 1 has no words, lesson 2 two short ones, lesson 3 forty.
class Mp3ExportWindowTest : public ::testing::Test, public AppEnvironment {
protected:
    // The members, including the window, are built before this body runs. So the course and the
    // output path set here reach the window only through what it reads later, such as at showOver.
    Mp3ExportWindowTest() : out(folder.file(QStringLiteral("out"))) {
        content.unit(QStringLiteral("第一单元"));
        for (int lesson = 1; lesson <= 3; ++lesson)
            content.lesson(lessonName(lesson), QStringLiteral("第一单元"));
        // Lesson 1 is left without words on purpose. LessonWithoutClipsMakesNoFileAndSaysSo
        // exports it as the default selection.
        words(2, 2);
        words(3, 40);
        writeWavFile(folder.file(QStringLiteral("ok.wav")), makeTone(880, 200));
        config.write(settings::Mp3Export::OutPath, out);
    }

    void words(int lesson, int count) {
        // Static, so the tone is encoded once and shared by every lesson and every test in the
        // process.
        static const QByteArray clip = encodeMp3(makeTone(440, 300));
        for (int i = 1; i <= count; ++i) {
            content.word(lessonName(lesson), QString(), QStringLiteral("あ"), QStringLiteral("a"),
                         QStringLiteral("名"), QStringLiteral("一"), wordCode(lesson, i));
            content.clip(schema::kJapaneseWordSound01, "Word01", wordCode(lesson, i), clip);
        }
    }

    // A missing name is recorded as a failure with that name, but null is still returned to the
    // caller.
    template <typename T>
    T* control(const char* name) {
        T* w = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* startButton() { return control<QPushButton>("sBitBtn1"); }
    QComboBox* lessons() { return control<QComboBox>("sComboBox1"); }
    QComboBox* contents() { return control<QComboBox>("sComboBox2"); }
    QCheckBox* allLessons() { return control<QCheckBox>("allLessonsCheck"); }
    QSpinBox* plays() { return control<QSpinBox>("sDecimalSpinEdit1"); }
    QSpinBox* pause() { return control<QSpinBox>("sDecimalSpinEdit2"); }
    QProgressBar* gauge() { return control<QProgressBar>("ProgressConvert"); }
    // True only when both panels are enabled.
    bool panelsEnabled() {
        return control<QWidget>("sPanel3")->isEnabled() && control<QWidget>("sPanel5")->isEnabled();
    }
    QStringList outFiles() const { return QDir(out).entryList(QDir::Files); }
    // Reads whether the effect player is playing at the moment of the check.
    bool okSounded() const { return sound.isPlaying(SoundPlay::EffectPlayer); }

    // Runs the clock and the event loop until the export is at rest.
    void runToRest() {
        // Gives the job up to 30000 one-millisecond ticks. The ASSERT below ends only this helper,
        // not the calling test.
        for (int i = 0; i < 30000 && window.job().isBusy(); ++i) {
            clock.advance(1);
            QTest::qWait(1);
        }
        ASSERT_FALSE(window.job().isBusy()) << "the export did not end";
    }

    QString out;
    Mp3ExportWindow window{services};
};

// The default selection is the first lesson. The output folder must exist once the window has been
// shown.
TEST_F(Mp3ExportWindowTest, ShowListsEveryLessonAndPointsAtTheOutputFolder) {
    window.showOver(nullptr);
    ASSERT_EQ(lessons()->count(), 3);
    EXPECT_EQ(lessons()->itemText(2), lessonName(3));
    EXPECT_EQ(lessons()->currentIndex(), 0);
    EXPECT_TRUE(QFileInfo(out).isDir());  // its last level is made
    EXPECT_EQ(window.folderTree()->selectedPath(), out);
    EXPECT_EQ(startButton()->text(), QStringLiteral("开 始"));
    EXPECT_TRUE(panelsEnabled());
}

// Index 1 is the second lesson, so the file name carries "02".
TEST_F(Mp3ExportWindowTest, StartWritesTheFileNamedByListPositionAndSoundsOk) {
    window.showOver(nullptr);
    lessons()->setCurrentIndex(1);
    plays()->setValue(2);
    startButton()->click();
    EXPECT_EQ(startButton()->text(), QStringLiteral("停 止"));
    EXPECT_FALSE(panelsEnabled());
    runToRest();
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("第02课_单词.mp3")});
    EXPECT_EQ(gauge()->value(), gauge()->maximum());
    EXPECT_EQ(gauge()->text(), QStringLiteral("100%"));
    EXPECT_TRUE(okSounded());
    EXPECT_EQ(startButton()->text(), QStringLiteral("开 始"));
    EXPECT_TRUE(startButton()->isEnabled());
    EXPECT_TRUE(panelsEnabled());
    // The one box says where the file is and offers its folder.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::OpenFolderOk);
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("MP3文件制作完成！\n%1/第02课_单词.mp3").arg(out));
    // A second export in the same showing writes its own file.
    lessons()->setCurrentIndex(2);
    plays()->setValue(1);
    startButton()->click();
    runToRest();
    EXPECT_EQ(outFiles(),
              (QStringList{QStringLiteral("第02课_单词.mp3"), QStringLiteral("第03课_单词.mp3")}));
}

// The track number of an exported file's ID3v2 tag.
int trackOf(const QString& file) {
    // Opening with properties off reads only the tags. ID3v2Tag(false) creates no tag, so a file
    // without one yields 0.
    TagLib::MPEG::File mp3(QFile::encodeName(file).constData(), false);
    const TagLib::ID3v2::Tag* tag = mp3.isValid() ? mp3.ID3v2Tag(false) : nullptr;
    return tag ? static_cast<int>(tag->track()) : 0;
}

// All lessons with words and texts: one file per lesson and kind that has clips, in one run; the one box
// names them and "打开文件夹" opens their folder.
TEST_F(Mp3ExportWindowTest, AllLessonsWithWordsAndTextsMakeEveryFileAndOfferTheFolder) {
    // Only lesson 2 gets a text clip. Lesson 1 has nothing, lesson 2 has words and a text, and
    // lesson 3 has only words, which gives three files.
    content.text(lessonName(2) + QStringLiteral(" 基本课文"), QStringLiteral("あ"), QStringLiteral("一"),
                 QStringLiteral("QELTK020101"));
    content.clip(schema::kJapaneseTextSound01, "Text01", QStringLiteral("QELTK020101"),
                 encodeMp3(makeTone(500, 300)));
    QStringList opened;
    // Replaces the opener, so the "open folder" answer records the path instead of opening
    // anything.
    window.setFolderOpener([&](const QString& folder) { opened << folder; });
    window.showOver(nullptr);
    // Checking "all lessons" disables the lesson box.
    allLessons()->setChecked(true);
    EXPECT_FALSE(lessons()->isEnabled());
    contents()->setCurrentIndex(2);
    EXPECT_EQ(contents()->currentText(), QStringLiteral("单词和课文"));
    // Queued before the click because the completion box appears at the end of the run, not at the
    // start.
    prompts.queueAnswer(Prompts::Answer::OpenFolder);
    startButton()->click();
    runToRest();
    EXPECT_EQ(outFiles(), (QStringList{QStringLiteral("第02课_单词.mp3"), QStringLiteral("第02课_课文.mp3"),
                                       QStringLiteral("第03课_单词.mp3")}));
    // The track number follows the lesson, not the file's place in the run. Lesson 2's text gets
    // 2, and lesson 3's words get 3.
    EXPECT_EQ(trackOf(QDir(out).filePath(QStringLiteral("第02课_课文.mp3"))), 2);
    EXPECT_EQ(trackOf(QDir(out).filePath(QStringLiteral("第03课_单词.mp3"))), 3);
    EXPECT_EQ(gauge()->value(), gauge()->maximum());
    EXPECT_TRUE(okSounded());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::OpenFolderOk);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("MP3文件制作完成，共 3 个文件，存放在：\n%1\n第02课_单词.mp3\n第02课_课文.mp3\n"
                             "第03课_单词.mp3")
                  .arg(out));
    EXPECT_EQ(opened, QStringList{out});
    EXPECT_TRUE(panelsEnabled());
}

// A file that exists is replaced only when the learner says yes; "no" starts nothing.
TEST_F(Mp3ExportWindowTest, ExistingFileIsReplacedOnlyAfterYes) {
    // This is the file that the export of list index 1 produces.
    const QString file = QDir(out).filePath(QStringLiteral("第02课_单词.mp3"));
    struct Case {
        Prompts::Answer answer;
        bool replaced;
    };
    // "No" runs first, so the "Yes" pass starts again from a freshly written seven-byte file. The
    // window is shown anew on each pass.
    for (const Case c : {Case{Prompts::Answer::No, false}, Case{Prompts::Answer::Yes, true}}) {
        window.showOver(nullptr);
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // Cleared so that box 0 is this pass's overwrite question.
        prompts.boxes.clear();
        lessons()->setCurrentIndex(1);
        prompts.queueAnswer(c.answer);
        startButton()->click();
        runToRest();
        ASSERT_GE(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::YesNo);
        EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("文件 %1 已存在，要覆盖吗？").arg(file));
        // The old file holds 7 bytes. A real export of two clips is expected to exceed 100 bytes,
        // so the size tells whether the file was replaced.
        EXPECT_EQ(QFileInfo(file).size() > 100, c.replaced);
        EXPECT_EQ(okSounded(), c.replaced);
        // "Yes" leads to the question plus the completion box. "No" leads to the question alone.
        EXPECT_EQ(prompts.boxes.size(), c.replaced ? 2u : 1u);
    }
}

// No lesson is picked, so the empty first lesson is exported.
TEST_F(Mp3ExportWindowTest, LessonWithoutClipsMakesNoFileAndSaysSo) {
    window.showOver(nullptr);
    startButton()->click();
    runToRest();
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_FALSE(okSounded());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(lessonName(1)));
}

TEST_F(Mp3ExportWindowTest, AFileThatCannotBeMadeIsReportedWithoutOk) {
    window.showOver(nullptr);
    lessons()->setCurrentIndex(1);
    // A folder the learner may not write to; the box names the file and the reason.
    ASSERT_TRUE(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther));
    {
        test::DropRoot nobody;
        startButton()->click();
        runToRest();
    }
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // The box gives the fixed message, then the full path, then the reason.
    EXPECT_EQ(prompts.boxes[0].text, QString::fromUtf8(exportText::kCannotCreate) +
                                         QStringLiteral("\n%1/第02课_单词.mp3\n原因：没有权限").arg(out));
    EXPECT_FALSE(okSounded());
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/第02课_单词.mp3")));
    EXPECT_EQ(startButton()->text(), QStringLiteral("开 始"));
    EXPECT_TRUE(panelsEnabled());
}

// Three plays of lesson 3's forty words keep the job busy long enough to stop it.
TEST_F(Mp3ExportWindowTest, StopActsAtOnceAndNoExportStartsWhileStopping) {
    window.showOver(nullptr);
    lessons()->setCurrentIndex(2);
    plays()->setValue(3);
    startButton()->click();
    ASSERT_TRUE(window.job().isBusy());
    // The same button stops the job. The state is Stopping at once, and the button stays disabled
    // until the job is at rest.
    startButton()->click();  // stop
    EXPECT_EQ(window.job().state(), ExportJob::State::Stopping);
    EXPECT_EQ(startButton()->text(), QStringLiteral("开 始"));
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_TRUE(panelsEnabled());
    // A press that reaches the button anyway starts nothing.
    QMetaObject::invokeMethod(startButton(), "clicked", Q_ARG(bool, false));
    EXPECT_EQ(window.job().state(), ExportJob::State::Stopping);
    runToRest();
    EXPECT_TRUE(startButton()->isEnabled());
    // Stopped before a play was written: no file, no ".part", no sound.
    EXPECT_TRUE(outFiles().isEmpty()) << outFiles().join(u',').toStdString();
    EXPECT_FALSE(okSounded());
}

TEST_F(Mp3ExportWindowTest, StopMidwayKeepsAShorterFileAndSoundsOk) {
    window.showOver(nullptr);
    lessons()->setCurrentIndex(2);
    startButton()->click();
    bool stopped = false;
    // The stopped flag makes Stop be pressed only once, even though progress keeps arriving after
    // done reaches 5.
    QObject::connect(&window.job(), &ExportJob::progress, &window, [&](int done, int) {
        if (done >= 5 && !stopped) {
            stopped = true;
            startButton()->click();
        }
    });
    runToRest();
    ASSERT_TRUE(stopped);
    // Forty is the number of words in lesson 3.
    EXPECT_LT(gauge()->value(), 40);
    // The partial export is kept under its final name.
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("第03课_单词.mp3")});
    EXPECT_TRUE(okSounded());
}

TEST_F(Mp3ExportWindowTest, CloseStopsTheExportSilently) {
    window.showOver(nullptr);
    lessons()->setCurrentIndex(2);
    startButton()->click();
    window.folderTree()->setFocus();
    // Closing hides the window and leaves the job stopping, with no box and no sound.
    control<QPushButton>("sBitBtn2")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.job().state(), ExportJob::State::Stopping);
    runToRest();
    EXPECT_FALSE(okSounded());
    EXPECT_TRUE(prompts.boxes.empty());
}

// The root folder and an empty selection are refused with the folder message; nothing starts.
TEST_F(Mp3ExportWindowTest, RootFolderAndEmptySelectionAreRefused) {
    // The first pass selects "/". The second clears the selection with an invalid index.
    for (const bool root : {true, false}) {
        SCOPED_TRACE(root ? "root" : "no selection");
        prompts.boxes.clear();
        window.showOver(nullptr);
        lessons()->setCurrentIndex(1);
        FolderTree* tree = window.folderTree();
        if (root)
            ASSERT_TRUE(tree->setCurrentPath(QStringLiteral("/")));
        else
            tree->setCurrentIndex(QModelIndex());
        startButton()->click();
        // The refusal happens inside the click, so no clock run is needed before checking.
        EXPECT_FALSE(window.job().isBusy());
        EXPECT_EQ(startButton()->text(), QStringLiteral("开 始"));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, QString::fromUtf8(exportText::kChooseFolder));
        EXPECT_TRUE(outFiles().isEmpty());
    }
}

// A change in either spin box is written to the settings straight away.
TEST_F(Mp3ExportWindowTest, PlaysAndPauseAreStoredAndReadClamped) {
    window.showOver(nullptr);
    plays()->setValue(7);
    pause()->setValue(4);
    EXPECT_EQ(config.read(settings::Mp3Export::SpeakTimes), 7);
    EXPECT_EQ(config.read(settings::Mp3Export::PauseSeconds), 4);
    window.hide();
    window.showOver(nullptr);
    EXPECT_EQ(plays()->value(), 7);
    EXPECT_EQ(pause()->value(), 4);

    struct Case {
        int storedPlays, storedPause, plays, pause;
    };
    // The stored values are clamped when shown. Plays go to 1..10, so 99 shows as 10 and 0 as 1.
    // Pause goes to 1..5, so 9 shows as 5 and -3 as 1.
    for (const Case c : {Case{99, 0, 10, 1}, Case{0, 9, 1, 5}, Case{-3, -3, 1, 1}}) {
        config.write(settings::Mp3Export::SpeakTimes, c.storedPlays);
        config.write(settings::Mp3Export::PauseSeconds, c.storedPause);
        window.hide();
        window.showOver(nullptr);
        EXPECT_EQ(plays()->value(), c.plays);
        EXPECT_EQ(pause()->value(), c.pause);
        // Showing reads; only the learner's change writes.
        EXPECT_EQ(config.read(settings::Mp3Export::SpeakTimes), c.storedPlays);
    }
}

}  // namespace
}  // namespace yx::test
