// The entry point of the sound device module: the program resolves it by name after loading the module
// (SoundDevices.cpp).

#include <QtGlobal>

#include "audio/DeviceOutput.h"
#include "audio/QtAudioInput.h"
#include "audio/SoundDevices.h"

namespace {

std::unique_ptr<yx::AudioInputBackend> openInputs() {
    return std::make_unique<yx::QtAudioInputBackend>();
}

constexpr yx::SoundDeviceModule kModule{&yx::openDefaultOutput, &openInputs};

}  // namespace

extern "C" Q_DECL_EXPORT const yx::SoundDeviceModule* yxSoundDeviceModule() {
    return &kModule;
}
