#include "audio/DeviceOutput.h"

#include "audio/DeviceWatch.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace yx {

namespace {

// Converts mixed float frames to the device's sample format, clipping at full scale.
void convert(const std::vector<float>& mixed, QAudioFormat::SampleFormat format, char* out) {
    switch (format) {
        case QAudioFormat::UInt8:
            for (float s : mixed)
                *out++ = static_cast<char>(
                    static_cast<quint8>(std::lround(std::clamp(s, -1.0f, 1.0f) * 127.0f + 128.0f)));
            break;
        case QAudioFormat::Int32: {
            auto* dst = reinterpret_cast<qint32*>(out);
            for (float s : mixed)
                *dst++ = static_cast<qint32>(std::clamp(s, -1.0f, 1.0f) * 2147483520.0f);
            break;
        }
        case QAudioFormat::Float:
            std::copy(mixed.begin(), mixed.end(), reinterpret_cast<float*>(out));
            break;
        default: {
            auto* dst = reinterpret_cast<qint16*>(out);
            for (float s : mixed)
                *dst++ = static_cast<qint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

}  // namespace

// The QIODevice the sink pulls from: an endless stream of mixed frames.
class DeviceOutput::Stream : public QIODevice {
public:
    explicit Stream(const QAudioFormat& format) : format_(format) {}
    RenderFn render;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const int frameBytes = format_.bytesPerFrame();
        const int frames = static_cast<int>(maxSize / frameBytes);
        mixed_.assign(static_cast<size_t>(frames) * format_.channelCount(), 0.0f);
        if (render && frames > 0)
            render(mixed_.data(), frames);
        convert(mixed_, format_.sampleFormat(), data);
        return static_cast<qint64>(frames) * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QAudioFormat format_;
    std::vector<float> mixed_;
};

DeviceOutput::DeviceOutput(const QAudioDevice& device) : format_(device.preferredFormat()) {
    if (device.isNull() || format_.sampleFormat() == QAudioFormat::Unknown || format_.channelCount() < 1 ||
        format_.sampleRate() < 8000) {
        format_.setSampleFormat(QAudioFormat::Int16);
        format_.setChannelCount(2);
        format_.setSampleRate(44100);
    }
    stream_ = std::make_unique<Stream>(format_);
    stream_->open(QIODevice::ReadOnly);
    watch_ = std::make_unique<DeviceWatch>();
    QObject::connect(watch_.get(), &DeviceWatch::outputsChanged, stream_.get(),
                     [this] { followDefaultDevice(); });
}

DeviceOutput::~DeviceOutput() {
    if (sink_)
        sink_->stop();
}

bool DeviceOutput::isAudible() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void DeviceOutput::setRenderer(RenderFn render) {
    stream_->render = std::move(render);
}

void DeviceOutput::start() {
    started_ = true;
    if (sink_ && sink_->state() != QAudio::StoppedState)
        return;
    // The stream is not running: it was never started, or it ended when the sound server or the device went
    // away. Open a new one on the default device as it is now.
    open();
}

void DeviceOutput::open() {
    if (sink_)
        sink_->stop();
    sink_.reset();
    // Only a device that is present: Qt's PulseAudio sink waits for ever for a stream to a device the server
    // does not know. With no device the output stays silent until one appears; the players keep their time.
    device_ = QMediaDevices::defaultAudioOutput();
    if (device_.isNull())
        return;
    sink_ = std::make_unique<QAudioSink>(device_, format_);
    // About 100 ms of buffer: short enough that a stop is heard at once.
    sink_->setBufferSize(format_.bytesForDuration(100000));
    sink_->start(stream_.get());
}

void DeviceOutput::followDefaultDevice() {
    if (!started_)
        return;  // the next start() opens on the default of that moment
    const QAudioDevice now = QMediaDevices::defaultAudioOutput();
    const bool running = sink_ && sink_->state() != QAudio::StoppedState;
    if (running && now == device_)
        return;
    if (!running && now.isNull())
        return;
    open();
}

std::unique_ptr<AudioOutput> openDefaultOutput() {
    return std::make_unique<DeviceOutput>(QMediaDevices::defaultAudioOutput());
}

}  // namespace yx
