#pragma once
// The machine's sound devices for the program: the output the players mix into and the recorder's input.
// The code that talks to the devices (Qt Multimedia, and through it the sound server) lives in a module of
// its own, libyuexue-sound.so beside the program, opened with QLibrary once the first window is on the
// screen: linked into the program, Qt Multimedia and the thirty-odd libraries it needs would all load before
// anything shows. A module that is missing or does not load leaves the program silent, with a message saying
// why.

#include <QString>
#include <memory>

#include "audio/AudioInput.h"
#include "audio/AudioOutput.h"

namespace yx {

// The module's file name, beside the program's executable.
inline constexpr char kSoundModuleFileName[] = "libyuexue-sound.so";

// What the module hands out: the table its entry point returns. The module is built with the program, so
// the two always agree on these types.
struct SoundDeviceModule {
    // The output on the default device, following it as devices come and go.
    std::unique_ptr<AudioOutput> (*openOutput)();
    // The machine's input devices, followed as they come and go.
    std::unique_ptr<AudioInputBackend> (*openInputs)();
};

// The module's entry point, an extern "C" function of this name and type.
inline constexpr char kSoundDeviceEntryName[] = "yxSoundDeviceModule";
using SoundDeviceEntry = const SoundDeviceModule* (*)();

struct SoundDevices {
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<AudioInputBackend> inputs;
    // Why there is no sound, in words for the learner; empty when the module opened the devices.
    QString problem;
};

// The module beside the running program's executable.
QString soundModuleBesideProgram();

// Loads the module at `modulePath` (once per process; it stays loaded) and opens the output and the inputs
// through it. A module that cannot be loaded gives a silent output, no input device and the problem.
SoundDevices openSoundDevices(const QString& modulePath);

}  // namespace yx
