/*
 * Turns analysis results from player 1 into pictures in the model panel or the learner's panel.
 * drawModel_ picks the target: recordPressed aims at the learner, aimAtModel at the model.
 * takeFinalised and analyseModelClip start an analysis, waveAnalysisStopped renders its result,
 * and drawWaveform places it centred.
 */
#include "frames/voice/KanaWaveforms.h"

#include <QProgressBar>

#include <algorithm>

#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "audio/Waveform.h"
#include "frames/voice/WaveformPanel.h"
#include "ui/Placement.h"
#include "ui/Skin.h"

namespace yx {

KanaWaveforms::KanaWaveforms(SoundPlay& sound, SoundRecorder& recorder, const Skin& skin,
                             WaveformPanel& modelPanel, WaveformPanel& learnerPanel, QProgressBar& gauge)
    : sound_(sound),
      recorder_(recorder),
      skin_(skin),
      modelPanel_(modelPanel),
      learnerPanel_(learnerPanel),
      gauge_(gauge) {}

// Centres by half the free width. A panel 300 wide with 200 peaks gives x 50; a panel 200 wide
// with 260 peaks gives -30.
int KanaWaveforms::waveformX(int panelWidth, int peaks) {
    return halfRoundedToEven(panelWidth - peaks);
}

// Takes with no more peaks than columns come back unchanged. Otherwise peak i goes to column
// i*columns/count, computed in qint64 so the product cannot overflow int. Five peaks into 2
// columns put peaks 0–2 in column 0 and peaks 3–4 in column 1. Each column starts at 0 and keeps
// the largest peak it gets.
std::vector<float> KanaWaveforms::fitPeaks(const std::vector<float>& peaks, int columns) {
    const auto count = static_cast<qint64>(peaks.size());
    if (columns <= 0 || count <= columns)
        return peaks;
    std::vector<float> fitted(static_cast<std::size_t>(columns), 0.0f);
    for (qint64 i = 0; i < count; ++i) {
        float& column = fitted[static_cast<std::size_t>(i * columns / count)];
        column = std::max(column, peaks[static_cast<std::size_t>(i)]);
    }
    return fitted;
}

void KanaWaveforms::setColours() {
    sound_.setWaveformColour(SoundPlay::KanaPlayer, skin_.windowColor());
    sound_.setWaveformShadowColour(SoundPlay::KanaPlayer, skin_.shadowColor());
}

void KanaWaveforms::analyseModelClip() {
    sound_.analyseWaveform(SoundPlay::KanaPlayer);
}

void KanaWaveforms::recordPressed() {
    learnerPanel_.clear();
    drawModel_ = false;
    setColours();
}

void KanaWaveforms::recordingStopped() {
    gauge_.setValue(0);
}

bool KanaWaveforms::recordingDurationReported(int durationMs) {
    // The gauge value is clamped to the gauge's own range. The limit is strict: a report of
    // exactly 3500 ms returns false.
    gauge_.setValue(std::clamp(durationMs, gauge_.minimum(), gauge_.maximum()));
    return durationMs > kRecordingLimitMs;
}

void KanaWaveforms::takeFinalised(int result) {
    // A take that was given up changes nothing: the old peaks and the picture stay.
    if (result != SoundRecorder::kOk)
        return;
    const std::vector<std::int16_t>& pcm = recorder_.recordedPcm();
    PcmBuffer take;
    take.sampleRate = kRecordSampleRate;
    take.channels = kRecordChannels;
    take.samples = fromInt16(pcm.data(), static_cast<qint64>(pcm.size()));
    takePeaks_ = analysePeaks(take);
    // The player takes a frame count, so the sample count is divided by the channels.
    sound_.loadTake(SoundPlay::KanaPlayer, pcm.data(), static_cast<qint64>(pcm.size()) / kRecordChannels,
                    kRecordSampleRate, kRecordChannels);
    sound_.analyseWaveform(SoundPlay::KanaPlayer);
}

void KanaWaveforms::waveAnalysisStopped(int player, int totalPeaksDetected, float) {
    if (player != SoundPlay::KanaPlayer)
        return;
    // drawModel_ is not reset here, so every later result goes to the same panel until it is aimed
    // again.
    const WaveformPanel& panel = target(drawModel_);
    if (drawModel_) {
        totalWavePeaks_ = totalPeaksDetected;
        waveform_ = sound_.renderWaveform(SoundPlay::KanaPlayer, panel.width(), panel.height());
    } else {
        const std::vector<float> columns = fitPeaks(takePeaks_, panel.width());
        // The learner's picture comes from the take's own peaks fitted to the panel, so its width
        // is the column count. It is set to 0 when the player found no peaks, so a silent take
        // draws nothing.
        totalWavePeaks_ = totalPeaksDetected > 0 ? static_cast<int>(columns.size()) : 0;
        waveform_ =
            renderPeaks(columns, panel.width(), panel.height(), skin_.windowColor(), skin_.shadowColor());
    }
    drawWaveform(drawModel_);
}

void KanaWaveforms::drawWaveform(bool model) {
    // With no peaks the panel is left untouched and keeps its previous picture.
    if (totalWavePeaks_ == 0)
        return;
    setColours();
    WaveformPanel& panel = target(model);
    panel.drawPicture(waveform_, QPoint(waveformX(panel.width(), totalWavePeaks_), 0));
}

}  // namespace yx
