// Records through the real QAudioSource backend from a PulseAudio null sink's monitor ("NullMic") while a
// tone plays into the sink. Skipped when no such sound server is reachable (failed when YX_REQUIRE_SOUND=1).
#include <gtest/gtest.h>

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <cmath>
#include <numbers>

#include "RealSound.h"
#include "UiTestApp.h"
#include "audio/QtAudioInput.h"
#include "audio/SoundRecorder.h"
#include "core/Clock.h"

namespace yx {
namespace {

// Runs the event loop for `ms` of real time: the sound devices deliver through it.
void runEventLoop(int ms) {
    QEventLoop loop;
    // The single shot quits this loop, so exec returns after `ms` while device callbacks are
    // delivered in between.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray toneBytes(float hz, int ms) {
    QByteArray bytes;
    // Frames = rate·ms/1000, with the multiplication done first so integer division does not drop
    // the fraction early. Amplitude 12000 is about 37% of full scale.
    const int frames = kRecordSampleRate * ms / 1000;
    for (int i = 0; i < frames; ++i) {
        const auto s =
            static_cast<qint16>(12000 * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRecordSampleRate));
        // The same sample is appended once per channel in native byte order, matching the Int16
        // interleaved format given to the sink.
        for (int c = 0; c < kRecordChannels; ++c)
            bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
    }
    return bytes;
}

TEST(RecorderOnPulseAudio, RecordsTheNullSinkMonitorWhileATonePlays) {
    test::uiApplication();
    QtAudioInputBackend backend;
    QtClock clock;
    SoundRecorder recorder(clock, backend);
    int device = -1;
    // If several inputs are named NullMic, the last one found is used.
    for (int i = 0; i < recorder.inputDeviceCount(); ++i)
        if (recorder.inputDeviceName(i) == "NullMic")
            device = i;
    if (device < 0)
        YX_NEED_SOUND("no PulseAudio server with the NullMic source is reachable");

    // −1 lets the checks tell a missing takeFinalised signal apart from a result of 0.
    int finalization = -1;
    QObject::connect(&recorder, &SoundRecorder::takeFinalised, [&](int r) { finalization = r; });
    int lastDuration = 0;
    QObject::connect(&recorder, &SoundRecorder::durationReported, [&](int ms) { lastDuration = ms; });

    QAudioFormat format;
    format.setSampleRate(kRecordSampleRate);
    format.setChannelCount(kRecordChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    // The sink takes the recording format, so the tone bytes play at 440 Hz as generated.
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    QBuffer tone;
    tone.setData(toneBytes(440, 1500));
    tone.open(QIODevice::ReadOnly);

    // Order matters: the device is chosen, recording starts and only then does the tone play.
    // Recording 1200 ms of a 1500 ms tone means the sink is still sounding when recording stops.
    ASSERT_EQ(recorder.changeInputDevice(device), 0);
    ASSERT_EQ(recorder.startRecording(device, 0, ""), 0);
    sink.start(&tone);
    runEventLoop(1200);
    ASSERT_EQ(recorder.stopRecording(), 0);
    // The short extra run lets signals queued by stopRecording reach the lambdas before they are
    // checked.
    runEventLoop(50);
    sink.stop();

    EXPECT_EQ(finalization, 0);
    EXPECT_GT(lastDuration, 500);
    const auto& pcm = recorder.recordedPcm();
    ASSERT_FALSE(pcm.empty());
    double energy = 0;
    for (std::int16_t s : pcm)
        energy += static_cast<double>(s) * s;
    // The RMS runs over both channels. A 12000-amplitude sine has an RMS near 8485, so a 500
    // threshold leaves room for latency and a silent lead-in.
    const double rms = std::sqrt(energy / static_cast<double>(pcm.size()));
    EXPECT_GT(rms, 500.0) << "the take is silent";
}

}  // namespace
}  // namespace yx
