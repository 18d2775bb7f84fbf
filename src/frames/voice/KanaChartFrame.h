#pragma once
// KanaChartFrame, the kana chart "日语五十音" (component name "VoiceFrame2"): three boards of kana buttons; a
// click plays the kana's clip on player 1, shows its hiragana and katakana in large type, its pronunciation
// rule and example words, and draws the clip's waveform. The learner records himself (stopped after 3.5 s at
// the latest), sees his waveform under the model's, his pitch curve against the kana's with a score beside
// them, and plays his take back.
//
// While hosted it listens to the recorder's reports and to the player's analysis report.
// The clip and the rule document pass through "Temp/Sound.wav" and "Temp/Formula.dat" beside the program.

#include <QString>

#include <memory>

#include "core/ProgramFolder.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/TempClipLoader.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTextBrowser;

namespace yx {

class ContentStore;
class DrawPanel;
class KanaWaveforms;
class PitchComparisonView;
class RecordingPanel;
class SoundPlay;
class SoundRecorder;
class TakeComparison;
struct FrameServices;

class KanaChartFrame : public LearningFrame {
    Q_OBJECT
public:
    static constexpr const char* kComponentName = "VoiceFrame2";
    static constexpr int kWidth = 804;
    static constexpr int kHeight = 626;

    explicit KanaChartFrame(FrameServices& services, QWidget* parent = nullptr);
    ~KanaChartFrame() override;

    void setUp() override;
    // Shows and plays the kana of code `LetterStr` ("001" … "104"); an empty code does nothing.
    void SpeakVoice(const QString& LetterStr);
    // Draws the last rendered waveform into the model panel (`bTotal`) or the learner's panel.
    void DrawWaveform(bool bTotal);
    void UpdateInputCombos();

    // The player's and the recorder's reports.
    void waveAnalysisStopped(int player, int totalPeaksDetected, float peakDurationMs);
    void recordingDuration(int durationMs);
    void recordingFinalised(int result);

    // The code of the kana played last; empty after set-up.
    const QString& LetterStrFull() const { return letterStrFull_; }
    PitchComparisonView& comparisonView() { return *comparisonView_; }

private:
    void buildBoards();
    void buildControlPage(QWidget& page);
    void buildRulePage(QWidget& page);
    void showRule(const QByteArray& faYin);
    void playClip(const QByteArray& sound);
    void showExamples(const QString& code);

    void sBitBtn1Click();
    void sPageControl2Change();
    void DataSource1DataChange();

    ProgramFolder folder_;
    ContentStore& store_;
    SoundPlay& sound_;
    SoundRecorder& recorder_;
    TempClipLoader clipLoader_;
    QString letterStrFull_;

    QTabWidget* sPageControl2_ = nullptr;
    QTabWidget* sPageControl1_ = nullptr;
    QLabel* pingPan_ = nullptr;
    QLabel* pianPan_ = nullptr;
    QPushButton* sBitBtn1_ = nullptr;
    RecordingPanel* recordingPanel_ = nullptr;
    DrawPanel* drawPanel1_ = nullptr;
    DrawPanel* drawPanel2_ = nullptr;
    QProgressBar* sGauge1_ = nullptr;
    QTextBrowser* richView1_ = nullptr;
    QTableView* sDBGrid1_ = nullptr;
    QStandardItemModel* examples_ = nullptr;
    QLabel* sDBText1_ = nullptr;
    QLabel* sDBText2_ = nullptr;
    QLabel* sDBText3_ = nullptr;
    PitchComparisonView* comparisonView_ = nullptr;
    std::unique_ptr<KanaWaveforms> waveforms_;
    std::unique_ptr<TakeComparison> comparison_;
};

}  // namespace yx
