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
class KanaAccentLabel;
class KanaWaveforms;
class PitchComparisonView;
class RecordingPanel;
class SoundPlay;
class SoundRecorder;
class TakeComparison;
class WaveformPanel;
struct FrameServices;
struct KanaAccent;

class KanaChartFrame : public LearningFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 804;
    static constexpr int kHeight = 626;

    explicit KanaChartFrame(FrameServices& services, QWidget* parent = nullptr);
    ~KanaChartFrame() override;

    void setUp() override;
    // Shows and plays the kana of code `code` ("001" … "104"); an empty code does nothing.
    void speakKana(const QString& code);

    // The player's and the recorder's reports.
    void waveAnalysisStopped(int player, int totalPeaksDetected, float peakDurationMs);
    void recordingDuration(int durationMs);
    void recordingFinalised(int result);

    // The code of the kana played last; empty after set-up.
    const QString& lastKanaCode() const { return lastKanaCode_; }
    PitchComparisonView& comparisonView() { return *comparisonView_; }

private:
    void buildBoards();
    void buildControlPage(QWidget& page);
    void buildRulePage(QWidget& page);
    // Writes the kana's pronunciation rule (a rich-text document) through its file and shows it.
    void showRule(const QByteArray& rule);
    void playClip(const QByteArray& sound);
    // The last kana's clip once more, for "对比听", its waveform left as drawn.
    void playModelAgain();
    void showExamples(const QString& code);

    // The read-aloud button: the last kana again, its waveform drawn at once from the last analysis.
    void readAloudClicked();
    // Another board was opened: the large kana panels are emptied.
    void boardChanged();
    // The example word chosen in the grid is shown spelled out beside it.
    void showExampleRow();
    // The example word's kana with the accent the course's word table gives the word, if any.
    KanaAccent exampleAccent(const QString& kanji, const QString& kana);

    ProgramFolder folder_;
    ContentStore& store_;
    SoundPlay& sound_;
    SoundRecorder& recorder_;
    TempClipLoader clipLoader_;
    QString lastKanaCode_;

    QTabWidget* boardTabs_ = nullptr;  // the three kana boards
    QTabWidget* lowerTabs_ = nullptr;  // "发音控制" and "发音规则"
    QLabel* hiraganaPanel_ = nullptr;
    QLabel* katakanaPanel_ = nullptr;
    QPushButton* readAloudButton_ = nullptr;
    RecordingPanel* recordingPanel_ = nullptr;
    WaveformPanel* modelPanel_ = nullptr;    // the kana's waveform
    WaveformPanel* learnerPanel_ = nullptr;  // the learner's waveform
    QProgressBar* recordingGauge_ = nullptr;
    QTextBrowser* ruleView_ = nullptr;
    QTableView* exampleGrid_ = nullptr;
    QStandardItemModel* examples_ = nullptr;
    QLabel* exampleSpelling_ = nullptr;       // the example word as written, kanji and all
    KanaAccentLabel* exampleKana_ = nullptr;  // the example word in kana, with the course's accent
    QLabel* exampleMeaning_ = nullptr;        // its Chinese meaning
    PitchComparisonView* comparisonView_ = nullptr;
    std::unique_ptr<KanaWaveforms> waveforms_;
    std::unique_ptr<TakeComparison> comparison_;
};

}  // namespace yx
