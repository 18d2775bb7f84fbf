#pragma once
// TWordFrame01 ("WordFrame01", "单词初记"): the first learning of one lesson's words in four modes taken in
// order — browse with automatic playback, follow-reading, word-by-word and spelling — chosen with the mode
// buttons of its bottom bar. It copies the lesson's words into the working table WordTemp (in order or
// shuffled) at every mode entry, shows the current row on the active page, and keeps its settings bar
// (plays per word, pause, random order, mute, speed, lesson) in the configuration section [WordCJ].
//
// It is the receiver of automatic playback while LearnState is 1, and the host of the full-screen display.

#include <array>
#include <memory>

#include "app/LearningFrame.h"
#include "app/SharedState.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/FullScreenDisplay.h"
#include "frames/common/SettingControls.h"

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace yx {

class LessonHint;
class ModeButton;
class WordBrowsePage;
struct FrameServices;

class TWordFrame01 : public LessonFrame, public AutoPlayReceiver, public FullScreenHost {
    Q_OBJECT
public:
    static constexpr const char* kName = "WordFrame01";
    static constexpr int kModes = 4;
    static constexpr int kLoadDelayMs = 200;
    // Captions of the mode buttons, by mode 1 … 4.
    static constexpr std::array<const char*, kModes> kModeCaptions = {"浏览记忆", "跟读记忆", "逐词记忆",
                                                                      "拼写记忆"};
    static constexpr const char* kFinishedText = " 在智能记忆中已学习完！可选择新内容进行学习。";

    explicit TWordFrame01(FrameServices& services, QWidget* parent = nullptr);
    ~TWordFrame01() override;

    void InitializationFrame() override;
    void FrameCleanUp() override;
    // After a choice in the lesson menu: stops the full-screen display's playback when it shows, then
    // enters browse mode, which loads the new lesson.
    void reloadLesson() override;

    // AutoPlayReceiver (SpeakTimes, Timer_AutoSpeak, [WordCJ] JGTime).
    int& speakTimes() override;
    Timer& autoSpeakTimer() override;
    const char* pauseSection() const override;
    // FullScreenHost
    FullScreenHostControls fullScreenControls() override;

    WorkingTable& ABSQuery_Temp() { return table_; }
    WordBrowsePage& browsePage() { return *browse_; }
    LessonHint& hint() { return *hint_; }
    Timer& Timer1() { return timer1_; }
    bool loading() const { return init_BZ; }
    int RecCount = 0;

    QWidget* sPanel1 = nullptr;  // the settings bar
    QSpinBox* sSpinEdit1 = nullptr;
    QSpinBox* sSpinEdit2 = nullptr;
    QCheckBox* sCheckBox1 = nullptr;
    QCheckBox* sCheckBox2 = nullptr;
    QSlider* sTrackBar1 = nullptr;
    QLabel* LearnPositionLabel = nullptr;
    QStackedWidget* sPageControl1 = nullptr;
    std::array<ModeButton*, kModes> modeButtons{};  // sSpeedButton1 … sSpeedButton4

protected:
    void SelLessonLabelClick(QPoint globalPos) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettingsBar();
    QWidget* buildModeBar();
    QStackedWidget* buildPages();
    void readSettings();
    void enterStartingMode();
    // sSpeedButton1Click … sSpeedButton4Click.
    void sSpeedButtonClick(int mode);
    void setModeImages(int mode);
    void Timer1Timer();
    void ABSQuery_TempAfterScroll();
    void playCurrent();

    FrameServices& services_;
    SettingControls controls_;
    WorkingTable table_;
    WordBrowsePage* browse_ = nullptr;
    std::unique_ptr<LessonHint> hint_;
    Timer timer1_;

    bool init_BZ = false;
    int JGTime = 1;
    bool RandomOrder = false;
    bool Mute = false;
    int Tempo = 0;
};

}  // namespace yx
