// Plays a clip through Qt Multimedia on the default output device and records it back from the sound
// server's "NullMic" source (the monitor of the null sink, scripts/pulse-null.sh). Needs a running sound
// server; skipped when there is none. Waits on real audio time, as OutputRecoveryTest does.

#include <gtest/gtest.h>

#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include <cmath>

#include "UiTestApp.h"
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
        GTEST_SKIP() << "no sound server with the NullMic source (scripts/pulse-null.sh start)";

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
    play.InitDJSystem(3);
    const QByteArray clip = encodeMp3(makeTone(440, 1000, 44100, 2, 0.5f));
    ASSERT_TRUE(play.LoadSoundFromMemory(2, clip.constData(), clip.size()));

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
        play.PlaySound(2);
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

}  // namespace
}  // namespace yx
