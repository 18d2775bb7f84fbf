// The output on a real sound server that goes away and comes back with another default device: the next
// sound must open a stream on the device that exists now (and be heard), not wait for the old one. Runs its
// own PulseAudio server with null sinks (scripts/pulse-null.sh in a private folder), so it disturbs no
// other test; skipped when PulseAudio is not installed. Waits on real audio time, like RealOutputTest.

#include <gtest/gtest.h>

#include <QAudioSource>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "audio/DeviceOutput.h"
#include "audio/SoundPlay.h"

namespace yx {
namespace {

constexpr const char* kScript = YX_SOURCE_DIR "/scripts/pulse-null.sh";

// Runs a command with the private server's environment; true on exit code 0.
bool run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool server(const char* action) {
    return run("sh", {kScript, action});
}

// Turns the event loop until `done` holds or `ms` have passed.
template <typename Done>
bool spinUntil(Done done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Ends the process, after stopping the private server, when a test step does not come back (an output that
// waits for ever would hang CTest).
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "OutputRecovery: the output did not come back, aborting\n");
                  server("stop");
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST(OutputRecovery, SoundAfterTheServerCameBackWithAnotherDefaultIsHeardThere) {
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("pactl").isEmpty())
        GTEST_SKIP() << "PulseAudio is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("YX_PULSE_DIR", dir.path().toUtf8());
    qputenv("PULSE_SERVER", "unix:" + dir.path().toUtf8() + "/native");
    ASSERT_TRUE(server("start"));
    struct StopServer {
        ~StopServer() { server("stop"); }
    } stopServer;
    // A second sink, made the default: the output's first stream goes there.
    ASSERT_TRUE(run("pactl", {"load-module", "module-null-sink", "sink_name=othersink",
                              "sink_properties=device.description=OtherSink"}));
    ASSERT_TRUE(run("pactl", {"set-default-sink", "othersink"}));

    int argc = 1;
    char name[] = "audio_output_recovery_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QMediaDevices devices;  // keeps Qt's device list following the server
    const auto defaultIs = [](const char* description) {
        return QMediaDevices::defaultAudioOutput().description() == QLatin1String(description);
    };
    ASSERT_TRUE(spinUntil([&] { return defaultIs("OtherSink"); }, 5000));

    const Watchdog watchdog(std::chrono::seconds(60));
    QtClock clock;
    SoundPlay play(clock, openDefaultOutput());
    play.openPlayers(3);
    const QByteArray clip = encodeMp3(makeTone(440, 1000, 44100, 2, 0.5f));
    int ends = 0;
    QObject::connect(&play, &SoundPlay::soundDone, [&](int) { ++ends; });
    ASSERT_TRUE(play.loadSoundFromMemory(2, clip.constData(), clip.size()));
    play.playSound(2);
    ASSERT_TRUE(spinUntil([&] { return ends == 1; }, 3000));

    // The server goes away and comes back with its null sink only.
    ASSERT_TRUE(server("stop"));
    spinUntil([] { return false; }, 500);
    ASSERT_TRUE(server("start"));
    ASSERT_TRUE(spinUntil([&] { return defaultIs("NullSink"); }, 10000)) << "Qt never saw the server again";

    QAudioDevice mic;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.description() == "NullMic")
            mic = d;
    ASSERT_FALSE(mic.isNull());
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSource source(mic, format);
    QIODevice* input = source.start();
    ASSERT_NE(input, nullptr);
    qint64 loudest = 0;
    QObject::connect(input, &QIODevice::readyRead, [&] {
        const QByteArray bytes = input->readAll();
        const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / 2; ++i)
            loudest = std::max<qint64>(loudest, std::abs(s[i]));
    });
    spinUntil([] { return false; }, 300);  // the source is running by now

    play.playSound(2);
    ASSERT_TRUE(spinUntil([&] { return ends == 2; }, 3000)) << "the sound never ended";
    spinUntil([] { return false; }, 300);  // let the tail reach the recording
    source.stop();
    EXPECT_GT(loudest, 32768 / 4) << "the sound was not heard on the new default device";
}

}  // namespace
}  // namespace yx
