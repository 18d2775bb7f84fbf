#pragma once
// TextReadingFrame ("TextFrame01"): reading a lesson's texts sentence by sentence. The sentences of one content
// kind ("基本课文", "应用课文") or of both ("全部内容") are loaded into the working table TextTemp and listed
// in a grid; the current sentence is shown in two large lines and played. Automatic reading plays every
// sentence SpeakTimes times with JGTime seconds of silence after each play, and at the last sentence either
// starts again at the first ("循环播放") or stops. While the full-screen display is showing, the frame copies
// every new sentence to it and hands it the focus; its page drives automatic playback while learnState is 9.

#include <QString>

#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/ListPlayerPage.h"
#include "frames/common/SettingsBar.h"

class QCheckBox;
class QComboBox;
class QSlider;
class QSpinBox;

namespace yx {

struct FrameServices;

class TextReadingFrame : public LessonFrame {
    Q_OBJECT
public:
    static constexpr const char* kName = "TextFrame01";
    static constexpr const char* kTableName = "TextTemp";
    // Items of sComboBox1.
    static constexpr int kBasicText = 0;
    static constexpr int kAppliedText = 1;
    static constexpr int kAllContent = 2;

    explicit TextReadingFrame(FrameServices& services, QWidget* parent = nullptr);
    ~TextReadingFrame() override;

    void setUp() override;
    void cleanUp() override;
    // The lesson menu's choice: "全部内容" and a stop of automatic reading while the full-screen display
    // shows, else "基本课文"; then the reload.
    void reloadLesson() override;

    // The full-screen display's top bar: the lesson, a blank and the kind, or the lesson alone for
    // "全部内容".
    QString fullScreenLessonText() const;

    // The list player page sTabSheet1: display, buttons and grid.
    ListPlayerPage& page() { return *page_; }
    AutoPlaybackCycle& playback() { return page_->playback(); }
    WorkingTable& ABSQuery_Temp() { return table_; }
    // Timer1: loads the sentences of the lesson and kind now chosen.
    Timer& loadTimer() { return loadTimer_; }

    // Settings bar sPanel1.
    SettingsBar* sPanel1 = nullptr;
    QSpinBox* sSpinEdit1 = nullptr;   // "发音次数:"
    QSpinBox* sSpinEdit2 = nullptr;   // "间隔时间:"
    QCheckBox* sCheckBox1 = nullptr;  // "循环播放"
    QCheckBox* sCheckBox2 = nullptr;  // "关闭声音"
    QSlider* sTrackBar1 = nullptr;    // "朗读速度"
    QComboBox* sComboBox1 = nullptr;  // "学习内容:"
private:
    SettingsBar* buildSettingsBar();
    ListPlayerPage* buildPage();

    void loadSentences();
    // The cycle's step after the last play of a sentence: the next row, the first again or a stop.
    void moveOn();
    void playCurrent();

    WorkingTable table_;
    ListPlayerPage* page_ = nullptr;
    Timer loadTimer_;
};

}  // namespace yx
