// Plays a clip through Qt Multimedia on the default output device and records it back from the sound
// server's "NullMic" source (the monitor of the null sink, scripts/pulse-null.sh). Needs a running sound
// server; skipped when there is none (failed when YX_REQUIRE_SOUND=1). Waits on real audio time, as
// OutputRecoveryTest does.

#include <gtest/gtest.h>

#include <QAudioSource>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "RealSound.h"
#include "UiTestApp.h"
#include "audio/DeviceOutput.h"
#include "audio/SoundPlay.h"

namespace yx {
namespace {

QAudioDevice nullMic() {
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.description() == "NullMic" || d.id() == "nullmic")
            return d;
    return {};
}

// Milliseconds of 10 ms windows whose level is above `threshold`, in 16-bit stereo at 44.1 kHz.
int loudMs(const QByteArray& recorded, double threshold) {
    const auto* s = reinterpret_cast<const qint16*>(recorded.constData());
    const qint64 samples = recorded.size() / 2;
    constexpr int kWindow = 441 * 2;
    int loud = 0;
    for (qint64 w = 0; w + kWindow <= samples; w += kWindow) {
        double sum = 0;
        for (int i = 0; i < kWindow; ++i)
            sum += double(s[w + i]) * s[w + i];
        if (std::sqrt(sum / kWindow) / 32768.0 > threshold)
            loud += 10;
    }
    return loud;
}

TEST(RealOutput, ClipIsHeardForItsLengthAndEnds) {
    // One application for the whole process: Qt's sound-server connection outlives this test.
    QCoreApplication& app = test::uiApplication();

    const QAudioDevice mic = nullMic();
    if (QMediaDevices::defaultAudioOutput().isNull() || mic.isNull())
        YX_NEED_SOUND("no sound server with the NullMic source (scripts/pulse-null.sh start)");

    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSource source(mic, format);
    QByteArray recorded;
    QIODevice* input = source.start();
    ASSERT_NE(input, nullptr);
    QObject::connect(input, &QIODevice::readyRead, [&] { recorded += input->readAll(); });

    QtClock clock;
    auto output = openDefaultOutput();
    ASSERT_TRUE(output->isAudible());
    SoundPlay play(clock, std::move(output));
    play.openPlayers(3);
    const QByteArray clip = encodeMp3(makeTone(440, 1000, 44100, 2, 0.5f));
    ASSERT_TRUE(play.loadSoundFromMemory(2, clip.constData(), clip.size()));

    QElapsedTimer elapsed;
    qint64 endedAt = -1;
    QObject::connect(&play, &SoundPlay::soundDone, [&](int player) {
        EXPECT_EQ(player, 2);
        endedAt = elapsed.elapsed();
        QTimer::singleShot(400, &app, &QCoreApplication::quit);  // let the tail reach the recording
    });
    QTimer::singleShot(300, &app, [&] {  // the source is running by now
        recorded.clear();
        elapsed.start();
        play.playSound(2);
    });
    QTimer::singleShot(4000, &app, &QCoreApplication::quit);
    app.exec();
    source.stop();

    ASSERT_GE(endedAt, 0) << "no end event";
    EXPECT_NEAR(endedAt, play.soundLengthMs(2), 150);
    const int heard = loudMs(recorded, 0.05);
    RecordProperty("end_ms", static_cast<int>(endedAt));
    RecordProperty("heard_ms", heard);
    EXPECT_NEAR(heard, 1000, 200) << "recorded " << recorded.size() << " bytes";
}

// Runs a pactl command on the test's sound server; true on success.
bool pactl(const QStringList& args) {
    QProcess process;
    process.start("pactl", args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QAudioDevice inputNamed(const QByteArray& id) {
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.id() == id)
            return d;
    return {};
}

// Turns the event loop until `done` holds or `ms` have passed.
template <typename Done>
bool spinUntil(Done done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A headset plugged in while the program runs becomes the default device: the running output moves to it
// and the next clip is heard there.
TEST(RealOutput, OutputMovesToAHeadsetPluggedInAfterStart) {
    test::uiApplication();
    if (QMediaDevices::defaultAudioOutput().isNull() || nullMic().isNull())
        YX_NEED_SOUND("no sound server with the NullMic source (scripts/pulse-null.sh start)");
    QtClock clock;
    auto device = std::make_unique<DeviceOutput>(QMediaDevices::defaultAudioOutput());
    DeviceOutput* output = device.get();
    SoundPlay play(clock, std::move(device));
    play.openPlayers(3);
    const QByteArray clip = encodeMp3(makeTone(440, 600, 44100, 2, 0.5f));
    ASSERT_TRUE(play.loadSoundFromMemory(2, clip.constData(), clip.size()));
    play.playSound(2);
    const QByteArray before = output->currentDevice().id();
    ASSERT_EQ(before, QByteArray("nullsink"));

    ASSERT_TRUE(pactl({"load-module", "module-null-sink", "sink_name=yxheadset",
                       "sink_properties=device.description=Headset"}));
    // Qt lists no monitor sources: the headset's sound is recorded through a remap of its monitor.
    ASSERT_TRUE(pactl(
        {"load-module", "module-remap-source", "master=yxheadset.monitor", "source_name=yxheadsetmic"}));
    ASSERT_TRUE(pactl({"set-default-sink", "yxheadset"}));
    const bool moved = spinUntil([&] { return output->currentDevice().id() == "yxheadset"; }, 3000);
    QAudioDevice monitor;
    if (moved)
        spinUntil([&] { return !(monitor = inputNamed("yxheadsetmic")).isNull(); }, 3000);

    QByteArray recorded;
    if (moved && !monitor.isNull()) {
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        QAudioSource source(monitor, format);
        QIODevice* input = source.start();
        if (input) {
            QObject::connect(input, &QIODevice::readyRead, [&] { recorded += input->readAll(); });
            spinUntil([] { return false; }, 300);
            recorded.clear();
            play.playSound(2);
            spinUntil([] { return false; }, 1200);
        }
        source.stop();
    }
    play.stopSound(2);
    pactl({"set-default-sink", "nullsink"});
    spinUntil([&] { return output->currentDevice().id() == "nullsink"; }, 3000);
    // Only the headset's modules: the first null sink and its microphone belong to the server's set-up.
    QProcess list;
    list.start("pactl", {"list", "short", "modules"});
    list.waitForFinished(5000);
    QList<QByteArray> lines = list.readAllStandardOutput().split('\n');
    std::reverse(lines.begin(), lines.end());
    for (const QByteArray& line : lines)
        if (line.contains("yxheadset"))
            pactl({"unload-module", QString::fromLatin1(line.split('\t').value(0))});

    ASSERT_TRUE(moved) << "the output stayed on " << output->currentDevice().id().toStdString();
    ASSERT_FALSE(monitor.isNull());
    EXPECT_NEAR(loudMs(recorded, 0.05), 600, 150) << "recorded " << recorded.size() << " bytes";
}

}  // namespace
}  // namespace yx
