#pragma once
// TTextFrame01 ("TextFrame01"): reading a lesson's texts sentence by sentence. The sentences of one content
// kind ("基本课文", "应用课文") or of both ("全部内容") are loaded into the working table TextTemp and listed
// in a grid; the current sentence is shown in two large lines and played. Automatic reading plays every
// sentence SpeakTimes times with JGTime seconds of silence after each play, and at the last sentence either
// starts again at the first ("循环播放") or stops. While the full-screen display is showing, the frame copies
// every new sentence to it and hands it the focus.

#include <QString>

#include <memory>

#include "app/LearningFrame.h"
#include "app/SharedState.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/FullScreenDisplay.h"
#include "frames/common/ListPlayerPage.h"
#include "frames/common/SettingControls.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace yx {

class LessonHint;
class RecordGrid;
struct FrameServices;

class TTextFrame01 : public LessonFrame, public AutoPlayReceiver, public FullScreenHost {
    Q_OBJECT
public:
    static constexpr const char* kName = "TextFrame01";
    static constexpr const char* kTableName = "TextTemp";
    // Items of sComboBox1.
    static constexpr int kBasicText = 0;
    static constexpr int kAppliedText = 1;
    static constexpr int kAllContent = 2;

    explicit TTextFrame01(FrameServices& services, QWidget* parent = nullptr);
    ~TTextFrame01() override;

    void InitializationFrame() override;
    void FrameCleanUp() override;
    // The lesson menu's choice: "全部内容" and a stop of automatic reading while the full-screen display
    // shows, else "基本课文"; then the reload.
    void reloadLesson() override;

    // AutoPlayReceiver
    int& speakTimes() override { return page_->playback().speakTimes(); }
    Timer& autoSpeakTimer() override { return page_->playback().autoSpeakTimer(); }
    const char* pauseSection() const override { return page_->playback().pauseSection(); }

    // FullScreenHost
    FullScreenHostControls fullScreenControls() override;
    // The full-screen display's top bar: the lesson, a blank and the kind, or the lesson alone for
    // "全部内容".
    QString fullScreenLessonText() const;

    AutoPlaybackCycle& playback() { return page_->playback(); }
    WorkingTable& ABSQuery_Temp() { return table_; }
    Timer& Timer1() { return timer1_; }
    LessonHint& hint() { return *hint_; }

    // Settings bar sPanel1.
    QWidget* sPanel1 = nullptr;
    QSpinBox* sSpinEdit1 = nullptr;   // "发音次数:"
    QSpinBox* sSpinEdit2 = nullptr;   // "间隔时间:"
    QCheckBox* sCheckBox1 = nullptr;  // "循环播放"
    QCheckBox* sCheckBox2 = nullptr;  // "关闭声音"
    QSlider* sTrackBar1 = nullptr;    // "朗读速度"
    QComboBox* sComboBox1 = nullptr;  // "学习内容:"
    // Display, button bar and grid: the controls of the list player page sTabSheet1.
    QFrame* sPanel4 = nullptr;
    QLabel* LL_DispLabel = nullptr;
    QLabel* LL_ChineseLabel = nullptr;
    QLabel* LL_JSPanel = nullptr;
    QPushButton* sBitBtn1 = nullptr;  // play
    QPushButton* sBitBtn2 = nullptr;  // pause
    QPushButton* sBitBtn3 = nullptr;  // stop
    QPushButton* sBitBtn4 = nullptr;  // previous
    QPushButton* sBitBtn5 = nullptr;  // next
    QToolButton* sSpeedButton5 = nullptr;
    RecordGrid* DBGridEh1 = nullptr;

protected:
    void SelLessonLabelClick(QPoint globalPos) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettingsBar();
    ListPlayerPage* buildPage();

    void Timer1Timer();
    // The cycle's step after the last play of a sentence: the next row, the first again or a stop.
    void moveOn();
    void playCurrent();

    FrameServices& services_;
    // Set while the controls are filled or the rows reloaded: settings are not written, rows not played.
    bool init_BZ = false;
    SettingControls settingControls_;
    WorkingTable table_;
    ListPlayerPage* page_ = nullptr;
    std::unique_ptr<LessonHint> hint_;
    Timer timer1_;
};

}  // namespace yx
