/*
 * Loads the sound module and opens the output and the inputs through the table it returns. When
 * the module or its entry point cannot be had, it hands out a silent output and an input backend
 * with no devices, together with a message for the learner saying why.
 */
#include "audio/SoundDevices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace yx {

namespace {

// The input side of a program without its sound module: no device to record from.
class NoInputDevices : public AudioInputBackend {
public:
    std::vector<AudioInputDeviceInfo> devices() const override { return {}; }
    bool canOpen(int) override { return false; }
    bool start(int) override { return false; }
    std::vector<std::int16_t> takeCaptured() override { return {}; }
    void stop() override {}
};

SoundDevices silentDevices(const QString& problem) {
    return {std::make_unique<SilentOutput>(), std::make_unique<NoInputDevices>(), problem};
}

}  // namespace

QString soundModuleBesideProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kSoundModuleFileName));
}

SoundDevices openSoundDevices(const QString& modulePath) {
    QLibrary library(modulePath);
    // resolve loads the library on demand. The library stays loaded after library goes out of
    // scope, because QLibrary's destructor does not unload it.
    const auto entry = reinterpret_cast<SoundDeviceEntry>(library.resolve(kSoundDeviceEntryName));
    const SoundDeviceModule* module = entry ? entry() : nullptr;
    if (!module) {
        const QString reason =
            QFileInfo::exists(modulePath) ? library.errorString() : QStringLiteral("文件不存在");
        return silentDevices(
            QStringLiteral("未能载入声音模块 %1，本次运行不能播放声音，也不能录音。\n原因：%2")
                .arg(QDir::toNativeSeparators(modulePath), reason));
    }
    return {module->openOutput(), module->openInputs(), {}};
}

}  // namespace yx
