#pragma once
// The waveform pipeline of the kana chart: the model clip and the learner's recording are analysed on
// player 1 of the shared player, and each analysis result is rendered and drawn into the model panel or the
// learner's panel, centred by its own peak count. A take longer than its panel is wide (one column per
// 10 ms) is drawn whole, its peaks merged to the panel's width. Also keeps the gauge that grows while
// recording and tells when a recording has passed the kana chart's 3.5-second limit. Holds references to the
// player, the recorder, the skin and the frame's panels, which outlive it.

#include <QImage>

#include <vector>

class QProgressBar;

namespace yx {

class Skin;
class SoundPlay;
class SoundRecorder;
class WaveformPanel;

class KanaWaveforms {
public:
    // A recording is stopped at the first duration report above this length, in milliseconds.
    static constexpr int kRecordingLimitMs = 3500;

    KanaWaveforms(SoundPlay& sound, SoundRecorder& recorder, const Skin& skin, WaveformPanel& modelPanel,
                  WaveformPanel& learnerPanel, QProgressBar& gauge);

    // x of a waveform of `peaks` columns centred on a panel `panelWidth` wide (negative when wider).
    static int waveformX(int panelWidth, int peaks);
    // `peaks` merged to at most `columns` columns, each the largest of the peaks it covers.
    static std::vector<float> fitPeaks(const std::vector<float>& peaks, int columns);

    // The waveform colours of player 1: the main window's colour over the skin's shadow colour.
    void setColours();
    // The next analysis result goes to the model panel; called before a kana's clip is loaded.
    void aimAtModel() { drawModel_ = true; }
    // Starts the analysis of the model clip just started on player 1.
    void analyseModelClip();
    // The record button was pressed: the learner's panel is cleared and receives the next result.
    void recordPressed();
    // A recording was stopped by the panel: the gauge goes back to 0.
    void recordingStopped();

    // The recorder's duration report: the gauge follows it. True when the recording has passed the limit.
    bool recordingDurationReported(int durationMs);
    // The recorder has finalised a take (`result` kOk) or given it up: a finalised take is analysed on
    // player 1.
    void takeFinalised(int result);
    // The player's analysis report; only player 1 counts.
    void waveAnalysisStopped(int player, int totalPeaksDetected, float peakDurationMs);
    // Draws the last rendered waveform into the model panel (`model`) or the learner's panel.
    void drawWaveform(bool model);

    bool drawsModel() const { return drawModel_; }
    int totalWavePeaks() const { return totalWavePeaks_; }

private:
    WaveformPanel& target(bool model) const { return model ? modelPanel_ : learnerPanel_; }

    SoundPlay& sound_;
    SoundRecorder& recorder_;
    const Skin& skin_;
    WaveformPanel& modelPanel_;
    WaveformPanel& learnerPanel_;
    QProgressBar& gauge_;
    bool drawModel_ = true;         // the next analysis result goes to the model panel
    int totalWavePeaks_ = 0;        // the peaks of the last analysis; 0 means nothing to draw
    QImage waveform_;               // the last rendered waveform
    std::vector<float> takePeaks_;  // the last finalised take's peaks, one per 10 ms
};

}  // namespace yx
