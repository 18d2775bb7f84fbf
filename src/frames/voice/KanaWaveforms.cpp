#include "frames/voice/KanaWaveforms.h"

#include <QProgressBar>

#include <algorithm>

#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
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

int KanaWaveforms::waveformX(int panelWidth, int peaks) {
    return halfRoundedToEven(panelWidth - peaks);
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
    gauge_.setValue(std::clamp(durationMs, gauge_.minimum(), gauge_.maximum()));
    return durationMs > kRecordingLimitMs;
}

void KanaWaveforms::takeFinalised(int result) {
    if (result != SoundRecorder::kOk)
        return;
    const std::vector<std::int16_t>& pcm = recorder_.recordedPcm();
    sound_.loadTake(SoundPlay::KanaPlayer, pcm.data(), static_cast<qint64>(pcm.size()) / kRecordChannels,
                    kRecordSampleRate, kRecordChannels);
    sound_.analyseWaveform(SoundPlay::KanaPlayer);
}

void KanaWaveforms::waveAnalysisStopped(int player, int totalPeaksDetected, float) {
    if (player != SoundPlay::KanaPlayer)
        return;
    totalWavePeaks_ = totalPeaksDetected;
    const WaveformPanel& panel = target(drawModel_);
    waveform_ = sound_.renderWaveform(SoundPlay::KanaPlayer, panel.width(), panel.height());
    drawWaveform(drawModel_);
}

void KanaWaveforms::drawWaveform(bool model) {
    if (totalWavePeaks_ == 0)
        return;
    setColours();
    WaveformPanel& panel = target(model);
    panel.drawPicture(waveform_, QPoint(waveformX(panel.width(), totalWavePeaks_), 0));
}

}  // namespace yx
