#pragma once
// The recorder's input on Qt Multimedia: the devices of QMediaDevices::audioInputs(), followed as they come
// and go, each with one channel "默认" (Qt offers no choice of source), captured by QAudioSource. Part of the
// sound device module (libyuexue-sound.so), which the program loads once its splash is on the screen.

#include <QObject>
#include <memory>

#include "audio/AudioInput.h"

namespace yx {

class QtAudioInputBackend : public QObject, public AudioInputBackend {
    Q_OBJECT
public:
    explicit QtAudioInputBackend(QObject* parent = nullptr);
    ~QtAudioInputBackend() override;

    std::vector<AudioInputDeviceInfo> devices() const override;
    bool canOpen(int device) override;
    bool start(int device) override;
    std::vector<std::int16_t> takeCaptured() override;
    void stop() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace yx
