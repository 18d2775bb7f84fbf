#pragma once
// VoiceRepeatFrame, voice repeat "语音复读" (component name "VoiceRepeatFrame"): speaking practice on the
// words or the text sentences of one lesson. One item at a time is shown (Japanese, romanisation, Chinese)
// and its model clip played; the learner records himself, hears his take and sees it compared with the
// model (pitch curves, score, hints), and moves on with previous and next.
//
// The items are loaded into the working table WordTextTemp, in random order when "随机顺序" is ticked. Each
// item has one take: moving to another item, loading again or leaving the frame stops a running recording
// and drops the take.

#include <QString>

#include <memory>

#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/LearningFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace yx {

class PitchComparisonView;
class RecordingPanel;
class RepeatDisplay;
class SettingsBar;
class TakeComparison;
struct FrameServices;

class VoiceRepeatFrame : public LessonFrame {
    Q_OBJECT
public:
    static constexpr const char* kComponentName = "VoiceRepeatFrame";
    static constexpr const char* kTableName = "WordTextTemp";
    // LearnContent.
    static constexpr int kWords = 0;
    static constexpr int kTexts = 1;

    explicit VoiceRepeatFrame(FrameServices& services, QWidget* parent = nullptr);
    ~VoiceRepeatFrame() override;

    void setUp() override;
    void cleanUp() override;
    void skinChanged() override;
    // The lesson menu's choice: the lesson is loaded anew.
    void reloadLesson() override;

    WorkingTable& ABSQuery_Temp() { return table_; }
    // Timer1: loads the lesson's words or texts.
    Timer& loadTimer() { return loadTimer_; }
    RecordingPanel& recordingPanel() { return *recordingPanel_; }
    PitchComparisonView& comparisonView() { return *comparisonView_; }
    RepeatDisplay& display() { return *display_; }

    // Settings bar sPanel1.
    SettingsBar* sPanel1 = nullptr;
    QSpinBox* sSpinEdit1 = nullptr;         // "发音次数:" (shown, not used)
    QSpinBox* sSpinEdit2 = nullptr;         // "间隔时间:" (shown, not used)
    QCheckBox* sCheckBox1 = nullptr;        // "随机顺序"
    QCheckBox* sCheckBox2 = nullptr;        // "关闭声音" (shown, not used)
    QSlider* sTrackBar1 = nullptr;          // "朗读速度"
    QRadioButton* sRadioButton1 = nullptr;  // "单词"
    QRadioButton* sRadioButton2 = nullptr;  // "课文"
    // Bottom bar.
    QLabel* FD_JSPanel = nullptr;
    QToolButton* sSpeedButton3 = nullptr;   // previous
    QToolButton* sSpeedButton4 = nullptr;   // next
    QPushButton* sSpeedButton11 = nullptr;  // "发 音"

private:
    SettingsBar* buildSettingsBar();
    QWidget* buildMiddle();
    QWidget* buildBottomBar();

    void chooseContent(int learnContent);
    // Timer1: fills WordTextTemp and shows and plays the first item.
    void loadLesson();
    // ABSQuery_TempAfterScroll: the take of the last item goes; the new one is shown and played.
    void rowChanged();
    void showCurrentRow();
    // Plays the current item's clip at the speed bar's tempo.
    void playCurrent(bool mute);
    void applySpectrumColours();

    WorkingTable table_;
    Timer loadTimer_;
    RepeatDisplay* display_ = nullptr;
    PitchComparisonView* comparisonView_ = nullptr;
    RecordingPanel* recordingPanel_ = nullptr;
    std::unique_ptr<TakeComparison> comparison_;
};

}  // namespace yx
