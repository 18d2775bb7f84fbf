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
    static constexpr const char* kTableName = "WordTextTemp";
    // The contents, as LearnContent stores them.
    static constexpr int kWords = 0;
    static constexpr int kTexts = 1;

    explicit VoiceRepeatFrame(FrameServices& services, QWidget* parent = nullptr);
    ~VoiceRepeatFrame() override;

    void setUp() override;
    void cleanUp() override;
    void skinChanged() override;
    // The lesson menu's choice: the lesson is loaded anew.
    void reloadLesson() override;

    // The working table of the items loaded.
    const WorkingTable& workingTable() const { return table_; }
    // The short wait before the lesson's words or texts are loaded.
    Timer& loadTimer() { return loadTimer_; }
    RecordingPanel& recordingPanel() { return *recordingPanel_; }
    PitchComparisonView& comparisonView() { return *comparisonView_; }
    RepeatDisplay& display() { return *display_; }

private:
    SettingsBar* buildSettingsBar();
    QWidget* buildMiddle();
    QWidget* buildBottomBar();

    void chooseContent(int learnContent);
    // The load timer: fills WordTextTemp and shows and plays the first item.
    void loadLesson();
    // The table moved to another row: the take of the last item goes; the new one is shown and played.
    void rowChanged();
    void showCurrentRow();
    // Plays the current item's clip at the speed bar's tempo.
    void playCurrent(bool mute);
    void applySpectrumColours();

    WorkingTable table_;
    Timer loadTimer_;

    SettingsBar* settingsPanel_ = nullptr;
    QSpinBox* timesSpin_ = nullptr;        // "发音次数:" (shown, not used)
    QSpinBox* intervalSpin_ = nullptr;     // "间隔时间:" (shown, not used)
    QCheckBox* randomOrderBox_ = nullptr;  // "随机顺序"
    QCheckBox* muteBox_ = nullptr;         // "关闭声音" (shown, not used)
    QSlider* speedSlider_ = nullptr;       // "朗读速度"
    QRadioButton* wordsButton_ = nullptr;  // "单词"
    QRadioButton* textsButton_ = nullptr;  // "课文"
    QLabel* positionLabel_ = nullptr;      // "n/m" between previous and next
    QToolButton* previousButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QPushButton* speakButton_ = nullptr;  // "发 音"
    RepeatDisplay* display_ = nullptr;
    PitchComparisonView* comparisonView_ = nullptr;
    RecordingPanel* recordingPanel_ = nullptr;
    std::unique_ptr<TakeComparison> comparison_;
};

}  // namespace yx
