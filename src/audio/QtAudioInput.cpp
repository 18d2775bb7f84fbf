/*
 * Captures 16-bit PCM from a Qt input device. The device list is a snapshot refreshed whenever
 * DeviceWatch reports changed inputs, and device indices refer to it. start() opens a QAudioSource
 * whose readyRead signal drains bytes into a shared buffer. takeCaptured() hands out the whole
 * samples gathered so far, and stop() drains once more before closing, so nothing read before the
 * stop is lost.
 */
#include "audio/QtAudioInput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <cstring>

#include "audio/DeviceWatch.h"

namespace yx {

namespace {

QAudioFormat recordingFormat() {
    QAudioFormat format;
    format.setSampleRate(kRecordSampleRate);
    format.setChannelCount(kRecordChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Half a second of sound: the source's own buffer, which the GUI thread empties on every readyRead.
constexpr int kSourceBufferBytes = kRecordSampleRate * kRecordChannels * 2 / 2;

}  // namespace

struct QtAudioInputBackend::Impl {
    DeviceWatch watch;
    QList<QAudioDevice> devices;
    std::unique_ptr<QAudioSource> source;
    QIODevice* io = nullptr;
    QByteArray captured;

    void drain() {
        if (io)
            captured.append(io->readAll());
    }
};

QtAudioInputBackend::QtAudioInputBackend(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {
    impl_->devices = QMediaDevices::audioInputs();
    connect(&impl_->watch, &DeviceWatch::inputsChanged, this, [this] {
        impl_->devices = QMediaDevices::audioInputs();
        notifyDevicesChanged();
    });
}

QtAudioInputBackend::~QtAudioInputBackend() {
    stop();
}

std::vector<AudioInputDeviceInfo> QtAudioInputBackend::devices() const {
    std::vector<AudioInputDeviceInfo> list;
    for (const QAudioDevice& d : impl_->devices)
        list.push_back({d.description(), {QStringLiteral("默认")}});
    return list;
}

bool QtAudioInputBackend::canOpen(int device) {
    if (device < 0 || device >= impl_->devices.size())
        return false;
    if (impl_->source && impl_->source->state() != QAudio::StoppedState)
        return true;  // busy capturing; the recorder never switches during a take
    // The probe is a separate short-lived source, started and stopped at once, to test whether the
    // device opens in the recording format.
    QAudioSource probe(impl_->devices[device], recordingFormat());
    probe.start();
    const bool ok = probe.error() == QAudio::NoError && probe.state() != QAudio::StoppedState;
    probe.stop();
    return ok;
}

bool QtAudioInputBackend::start(int device) {
    if (device < 0 || device >= impl_->devices.size())
        return false;
    // Stopping the previous take and clearing its leftover bytes keeps its samples out of the new
    // take.
    stop();
    impl_->captured.clear();
    impl_->source = std::make_unique<QAudioSource>(impl_->devices[device], recordingFormat());
    impl_->source->setBufferSize(kSourceBufferBytes);
    impl_->io = impl_->source->start();
    // On failure the source is dropped, leaving the backend idle as before.
    if (!impl_->io || impl_->source->error() != QAudio::NoError) {
        impl_->source.reset();
        impl_->io = nullptr;
        return false;
    }
    connect(impl_->io, &QIODevice::readyRead, this, [this] { impl_->drain(); });
    return true;
}

std::vector<std::int16_t> QtAudioInputBackend::takeCaptured() {
    impl_->drain();
    // An odd trailing byte stays in captured for the next call, so a sample split between reads
    // stays whole.
    const qsizetype samples = impl_->captured.size() / 2;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(samples));
    if (samples == 0)
        return pcm;
    std::memcpy(pcm.data(), impl_->captured.constData(), static_cast<std::size_t>(samples) * 2);
    impl_->captured.remove(0, samples * 2);
    return pcm;
}

void QtAudioInputBackend::stop() {
    if (!impl_->source)
        return;
    // Drains before stopping; with io cleared, later drain() calls add nothing.
    impl_->drain();
    impl_->source->stop();
    impl_->io = nullptr;
    impl_->source.reset();
}

}  // namespace yx
