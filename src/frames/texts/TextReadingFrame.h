#pragma once
// TextReadingFrame ("TextFrame01"): reading a lesson's texts sentence by sentence. The sentences of one
// content kind ("基本课文", "应用课文") or of both ("全部内容") are loaded into the working table "TextTemp"
// and listed in a grid; the current sentence is shown in two large lines and played. Automatic reading plays
// every sentence SpeakTimes times with JGTime seconds of silence after each play, and at the last sentence
// either starts again at the first ("循环播放") or stops. While the full-screen display is showing, the frame
// copies every new sentence to it and hands it the focus; its page drives automatic playback while learnState
// is 9.

#include <QString>

#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/ListPlayerPage.h"
#include "frames/common/SettingsBar.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class QSpinBox;

namespace yx {

struct FrameServices;

class TextReadingFrame : public LessonFrame {
    Q_OBJECT
public:
    static constexpr const char* kTableName = "TextTemp";
    // Items of the content kind box "学习内容:".
    static constexpr int kBasicText = 0;
    static constexpr int kAppliedText = 1;
    static constexpr int kAllContent = 2;

    explicit TextReadingFrame(FrameServices& services, QWidget* parent = nullptr);
    ~TextReadingFrame() override;

    void setUp() override;
    void cleanUp() override;
    // The sentence list's automatic playback.
    AutoPlayReceiver* playbackReceiver() override;
    // The lesson menu's choice: "全部内容" and a stop of automatic reading while the full-screen display
    // shows, else "基本课文"; then the reload.
    void reloadLesson() override;

    // The full-screen display's top bar: the lesson, a blank and the kind, or the lesson alone for
    // "全部内容".
    QString fullScreenLessonText() const;

    // The sentences of the lesson and kind now chosen.
    const WorkingTable& sentences() const { return sentences_; }

private:
    SettingsBar* buildSettingsBar();
    ListPlayerPage* buildPage();

    void loadSentences();
    // The cycle's step after the last play of a sentence: the next row, the first again or a stop.
    void moveOn();
    void playCurrent();

    // The settings bar and its controls.
    SettingsBar* settingsPanel_ = nullptr;
    QSpinBox* timesSpin_ = nullptr;        // "发音次数:"
    QSpinBox* intervalSpin_ = nullptr;     // "间隔时间:"
    QCheckBox* loopBox_ = nullptr;         // "循环播放"
    QCheckBox* muteBox_ = nullptr;         // "关闭声音"
    QSlider* speedSlider_ = nullptr;       // "朗读速度"
    QComboBox* contentKindBox_ = nullptr;  // "学习内容:"

    WorkingTable sentences_;
    ListPlayerPage* page_ = nullptr;
    // The page's stop button ("停 止", found by its object name): reading without loop ends at the last
    // sentence as a click on it does.
    // Loads the sentences of the lesson and kind now chosen.
    Timer loadTimer_;
};

}  // namespace yx
