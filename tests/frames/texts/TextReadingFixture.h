#pragma once
// A text reading frame on a manual clock in a temporary program folder: a small course of our own, the
// configuration file, the shared player with a silent output whose clips really run their length, a
// playSound that records its calls before playing, and the end-of-clip handler wired to the player — so
// advancing the clock drives automatic reading as in the program. The full-screen display and its menu can
// be added by the tests that need them.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <memory>
#include <vector>

#include "../common/LessonFrameFixture.h"
#include "audio/AudioFile.h"
#include "frames/common/ClipPlayback.h"
#include "frames/common/RecordGrid.h"
#include "frames/texts/FullScreenWindow.h"
#include "frames/texts/TextReadingFrame.h"

namespace yx::test {

inline const QString kUnit = QStringLiteral("第 1 单元  测试");
inline const QString kLessonA = QStringLiteral("测试第1课");
inline const QString kLessonB = QStringLiteral("测试第2课");
inline constexpr int kClipMs = 700;

struct Sentence {
    const char* japanese;
    const char* chinese;
    const char* soundCode;
};
// kLessonA: three basic sentences, then two applied ones; kLessonB: one basic sentence.
inline const std::vector<Sentence> kBasicA = {{"私は学生です。", "我是学生。", "QELTK010101"},
                                              {"これは本です。", "这是书。", "QELTK010102"},
                                              {"駅はどこですか。", "车站在哪里？", "QELTK010103"}};
inline const std::vector<Sentence> kAppliedA = {{"はい、そうです。", "是的，没错。", "QELTK010201"},
                                                {"いいえ、違います。", "不，不对。", "QELTK010202"}};
inline const Sentence kBasicB = {"雨が降っています。", "正在下雨。", "QELTK020101"};

// The buttons as the learner sees them: play shown, pause shown, stop, previous and next enabled.
struct ButtonStates {
    bool play, pause, stop, previous, next;
    bool operator==(const ButtonStates&) const = default;
};
inline void PrintTo(const ButtonStates& b, std::ostream* os) {
    *os << "{play " << b.play << ", pause " << b.pause << ", stop " << b.stop << ", previous " << b.previous
        << ", next " << b.next << "}";
}

class TextReadingTest : public LessonFrameTest<TextReadingFrame> {
protected:
    TextReadingTest()
        : clips(sound, ProgramFolder(folder.path()), [](const QString&) { return std::optional(clip()); }) {
        playThrough = [this](const QString& code, double tempo, bool mute) {
            clips.playSound(code, tempo, mute);
        };
        QObject::connect(&sound, &SoundPlay::soundDone, [this](int player) {
            if (player == SoundPlay::ClipPlayer)
                clipEnds.push_back(clock.elapsedMs());
        });
        makeCourse();
        config.write(settings::TextReading::kLesson.lesson, kLessonA);
    }

    ~TextReadingTest() override {
        if (frame)
            frame->cleanUp();
        QObject::disconnect(&sound, &SoundPlay::soundDone, nullptr, nullptr);
    }

    static QByteArray clip() {
        static const QByteArray bytes = encodeMp3(makeTone(440, kClipMs));
        return bytes;
    }

    void makeCourse() {
        content.unit(kUnit);
        for (const QString& lesson : {kLessonA, kLessonB, kEmptyLesson})
            content.lesson(lesson, kUnit);
        // Interleaved, so "全部内容" shows the table's own order.
        content.text(kLessonA + QStringLiteral(" 基本课文"), kBasicA[0].japanese, kBasicA[0].chinese,
                     kBasicA[0].soundCode);
        content.text(kLessonA + QStringLiteral(" 应用课文"), kAppliedA[0].japanese, kAppliedA[0].chinese,
                     kAppliedA[0].soundCode);
        content.text(kLessonB + QStringLiteral(" 基本课文"), kBasicB.japanese, kBasicB.chinese,
                     kBasicB.soundCode);
        for (int i = 1; i < 3; ++i)
            content.text(kLessonA + QStringLiteral(" 基本课文"), kBasicA[i].japanese, kBasicA[i].chinese,
                         kBasicA[i].soundCode);
        content.text(kLessonA + QStringLiteral(" 应用课文"), kAppliedA[1].japanese, kAppliedA[1].chinese,
                     kAppliedA[1].soundCode);
    }

    // Makes the frame in a host window, sets it up and lets the lesson load.
    TextReadingFrame& open() {
        host = std::make_unique<QWidget>();
        host->resize(808, 626);
        frame = new TextReadingFrame(services, host.get());
        holdPlayback(LearnState::TextReading);
        frame->setGeometry(0, 0, 808, 626);
        host->show();
        frame->setUp();
        clock.advance(0);
        return *frame;
    }

    // The full-screen display over the frame, with a menu like the main window's.
    FullScreenWindow& openFullScreen() {
        menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("自动播放"))
            ->setObjectName(QStringLiteral("FullScreen_Menu_AutoPlay"));
        menu->addAction(QStringLiteral("停止播放"))->setObjectName(QStringLiteral("FullScreen_Menu_Stop"));
        menu->addSeparator()->setObjectName(QStringLiteral("FullScreen_Menu_Line01"));
        menu->addSeparator()->setObjectName(QStringLiteral("FullScreen_Menu_Line02"));
        menu->addAction(QStringLiteral("返回(ESC)"))->setObjectName(QStringLiteral("FullScreen_Menu_ESC"));
        fullScreen = std::make_unique<FullScreenWindow>(services, menu.get());
        return *fullScreen;
    }
    QAction* menuItem(const char* name) const { return menu->findChild<QAction*>(QLatin1String(name)); }

    // A label of the full-screen display by its object name.
    QLabel* fullScreenLabel(const char* name) const {
        QLabel* label = fullScreen->findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    ButtonStates buttons() const {
        return {!button("sBitBtn1")->isHidden(), !button("sBitBtn2")->isHidden(),
                button("sBitBtn3")->isEnabled(), button("sBitBtn4")->isEnabled(),
                button("sBitBtn5")->isEnabled()};
    }

    // The frame's controls, by their object names.
    QWidget* settingsPanel() const { return find<QWidget>("sPanel1"); }
    QSpinBox* timesSpin() const { return find<QSpinBox>("sSpinEdit1"); }         // "发音次数:"
    QSpinBox* intervalSpin() const { return find<QSpinBox>("sSpinEdit2"); }      // "间隔时间:"
    QCheckBox* loopBox() const { return find<QCheckBox>("sCheckBox1"); }         // "循环播放"
    QCheckBox* muteBox() const { return find<QCheckBox>("sCheckBox2"); }         // "关闭声音"
    QSlider* speedSlider() const { return find<QSlider>("sTrackBar1"); }         // "朗读速度"
    QComboBox* contentKindBox() const { return find<QComboBox>("sComboBox1"); }  // "学习内容:"
    RecordGrid* sentenceGrid() const { return find<RecordGrid>("DBGridEh1"); }

    // The values of `field` in the sentence table, row by row.
    std::vector<QString> sentenceColumn(const char* field) const {
        return columnOf(frame->sentences(), field);
    }

    ClipPlayback clips;
    std::vector<qint64> clipEnds;
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<FullScreenWindow> fullScreen;
    std::unique_ptr<QWidget> host;
};

}  // namespace yx::test
