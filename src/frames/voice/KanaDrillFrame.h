#pragma once
// KanaDrillFrame, the kana exercises "五十音练习" (component name "VoiceFrame3"): two drills over a set of
// kana from the kana table — listen-and-choose (KanaChoicePage) and dictation (KanaDictationPage). The
// settings bar picks the drill, the set (清音, 浊音, 拗音 or all), the script of the answers and the drill's
// options; every pass asks each kana of the set until it has been answered right once, then a message names
// the set and the next pass begins.
//
// The drill, the script and the set start from the configuration at every set-up and are not written back;
// the five option boxes are stored per drill, each drill under keys of its own in the WSYExercise section.
// A change of drill, script, set or order starts a new pass; a pending reveal, pause or end of the old pass
// stops first.

#include <QString>

#include "core/Clock.h"
#include "frames/common/EffectSound.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/TempClipLoader.h"
#include "frames/voice/KanaDrill.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace yx {

class KanaChoicePage;
class KanaDictationPage;
class KanaDrillPage;
class SettingsBar;
struct FrameServices;

class KanaDrillFrame : public LearningFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 804;
    static constexpr int kHeight = 626;
    static constexpr int kEndMessageMs = 1000;
    // The drills, as the configuration stores them.
    static constexpr int kChoiceDrill = 0;
    static constexpr int kDictationDrill = 1;

    explicit KanaDrillFrame(FrameServices& services, QWidget* parent = nullptr);
    ~KanaDrillFrame() override;

    void setUp() override;
    void cleanUp() override;

    int drill() const { return drill_; }
    KanaScript script() const;
    const KanaSet& kanaSet() const { return set_; }
    KanaChoicePage& choicePage() { return *choicePage_; }
    KanaDictationPage& dictationPage() { return *dictationPage_; }
    // The short wait before the set is loaded and a pass started, and the wait before the end-of-pass
    // message.
    Timer& loadTimer() { return loadTimer_; }
    Timer& endMessageTimer() { return endMessageTimer_; }

private:
    SettingsBar* buildSettingsBar();
    void connectSettings();
    KanaDrillPage& currentPage();

    void chooseDrill(int drill);
    void chooseScript();
    void optionBoxClicked(QCheckBox* box);
    // A setting changed: the pass running stops at once and the set is loaded anew by the load timer.
    void restartPass();
    // The load timer: loads the set chosen and starts a pass of the drill chosen.
    void loadSet();
    // The end-message timer: the end-of-pass message, then a new pass.
    void announcePassEnd();
    KanaDrillOptions readOptions() const;

    FrameServices& services_;
    KanaSet set_;
    TempClipLoader clipLoader_;
    EffectSound effects_;
    bool loading_ = false;  // set-up or a load is changing the settings bar: its signals are ignored
    int drill_ = kChoiceDrill;

    QRadioButton* choiceDrillButton_ = nullptr;     // "五十音听选练习"
    QRadioButton* dictationDrillButton_ = nullptr;  // "五十音听写练习"
    QComboBox* setBox_ = nullptr;                   // the set of kana
    QRadioButton* hiraganaButton_ = nullptr;        // "平假名"
    QRadioButton* katakanaButton_ = nullptr;        // "片假名"
    QCheckBox* randomOrderBox_ = nullptr;           // "随机顺序"
    QCheckBox* soundPromptBox_ = nullptr;           // "提 示 音"
    QCheckBox* kanaHintBox_ = nullptr;              // "片假名提示" / "平假名提示"
    QCheckBox* romanHintBox_ = nullptr;             // "罗马音提示"
    QCheckBox* rightAnswerHintBox_ = nullptr;       // "正确答案提示"

    QStackedWidget* drillPages_ = nullptr;
    KanaChoicePage* choicePage_ = nullptr;
    KanaDictationPage* dictationPage_ = nullptr;
    Timer loadTimer_;
    Timer endMessageTimer_;
};

}  // namespace yx
