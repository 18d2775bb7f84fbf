// The program's sound devices come from the sound device module, loaded when asked for: before, this program
// (which links the audio engine but not the module) has no Qt Multimedia in it; after, the module's output
// and input are in use. A module that cannot be loaded leaves a silent output, no input device and a message.

#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>

#include "TestFolder.h"
#include "UiTestApp.h"
#include "audio/SoundDevices.h"

namespace yx {
namespace {

// True when a shared object whose path contains `name` is mapped into this process.
bool mapped(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

TEST(SoundDevicesTest, QtMultimediaArrivesWithTheModuleAndItsDevicesAreUsed) {
    test::uiApplication();
    ASSERT_FALSE(mapped("libQt6Multimedia")) << "the audio engine itself must not bring Qt Multimedia";

    SoundDevices devices = openSoundDevices(QStringLiteral(YX_SOUND_MODULE));

    EXPECT_TRUE(devices.problem.isEmpty()) << devices.problem.toStdString();
    EXPECT_TRUE(mapped("libyuexue-sound.so"));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    ASSERT_NE(devices.output, nullptr);
    ASSERT_NE(devices.inputs, nullptr);
    // A device output, not the silent stand-in: it is audible exactly when Qt sees an output device.
    EXPECT_GE(devices.output->sampleRate(), 8000);
    EXPECT_GE(devices.output->channels(), 1);
    EXPECT_EQ(dynamic_cast<SilentOutput*>(devices.output.get()), nullptr);

    // The module stays loaded: a second opening gives devices of their own.
    SoundDevices again = openSoundDevices(QStringLiteral(YX_SOUND_MODULE));
    EXPECT_TRUE(again.problem.isEmpty());
    ASSERT_NE(again.output, nullptr);
    EXPECT_NE(again.output.get(), devices.output.get());
}

TEST(SoundDevicesTest, AModuleThatDoesNotLoadLeavesTheProgramSilentAndSaysWhy) {
    test::uiApplication();
    test::TestFolder folder;
    const struct {
        const char* what;
        QString path;
        bool missing;  // the reason given is that there is no such file, else the loader's own words
    } cases[] = {
        {"missing", folder.file(QStringLiteral("libyuexue-sound.so")), true},
        {"not a library", folder.write(QStringLiteral("text/libyuexue-sound.so"), "not a shared object\n"),
         false},
        {"a library without the entry point",
         QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundDevices devices = openSoundDevices(c.path);

        EXPECT_TRUE(devices.problem.contains(QStringLiteral("未能载入声音模块")))
            << devices.problem.toStdString();
        EXPECT_TRUE(devices.problem.contains(c.path)) << devices.problem.toStdString();
        EXPECT_TRUE(devices.problem.contains(QStringLiteral("不能播放声音，也不能录音")));
        EXPECT_EQ(devices.problem.endsWith(QStringLiteral("原因：文件不存在")), c.missing)
            << devices.problem.toStdString();
        ASSERT_NE(devices.output, nullptr);
        EXPECT_FALSE(devices.output->isAudible());
        EXPECT_EQ(devices.output->sampleRate(), 44100);
        EXPECT_EQ(devices.output->channels(), 2);
        ASSERT_NE(devices.inputs, nullptr);
        EXPECT_TRUE(devices.inputs->devices().empty());
        EXPECT_FALSE(devices.inputs->canOpen(0));
        EXPECT_FALSE(devices.inputs->start(0));
        EXPECT_TRUE(devices.inputs->takeCaptured().empty());
    }
}

}  // namespace
}  // namespace yx
