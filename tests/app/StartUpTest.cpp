// The whole start-up as the program runs it, offscreen in a temporary program folder on a manual clock:
// the splash for its time, then the main window, then the end of the message loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include "TestContent.h"
#include "TestFolder.h"
#include "UiTestApp.h"
#include "app/AboutWindow.h"
#include "app/startup/StartUp.h"
#include "core/ConfigIni.h"

namespace yx {
namespace {

QMainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// True when a shared object whose path contains `name` is mapped into this process.
bool mapped(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// What a start-up showed, from the splash to the main window.
struct StartUpRun {
    int result = -1;
    bool splashShown = false;
    bool soundModuleLoadedDuringSplash = false;
    QString caption;       // of the main window
    QStringList messages;  // the message boxes, each closed with its default button
};

// Runs the program in `folder` with the sound device module at `soundModule` until its main window shows. The
// splash's time is let run out once the sound device module is in the process, or after half a second
// without it.
StartUpRun runUntilMainWindow(const test::TestFolder& folder, const QString& soundModule) {
    QApplication& app = test::uiApplication();
    ManualClock clock;
    StartUpRun run;
    int polls = 0;
    int splashPolls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        if (auto* splash = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            splash && !run.splashShown) {
            run.soundModuleLoadedDuringSplash = mapped("libyuexue-sound.so");
            if (run.soundModuleLoadedDuringSplash || ++splashPolls > 50) {
                run.splashShown = true;
                clock.advance(AboutWindow::kShowMs);  // the splash's time is up
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            run.messages << box->text();
            box->accept();
        } else if (QMainWindow* window = shownMainWindow()) {
            run.caption = window->windowTitle();
            QApplication::exit(0);
        } else if (polls > 500) {
            QApplication::exit(1);  // nothing came: fail rather than hang
        }
    });
    poll.start(10);
    run.result = runProgram(
        app, {.folder = ProgramFolder(folder.path()), .clock = &clock, .soundModule = soundModule});
    return run;
}

TEST(StartUpTest, SplashThenMainWindowThenQuit) {
    test::TestFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("Temp"));
    test::TestContent content(folder.path());

    const StartUpRun run = runUntilMainWindow(folder, QStringLiteral(YX_SOUND_MODULE));

    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(run.splashShown);
    // The sound devices open while the splash shows, so the first sound asked for does not wait on them.
    EXPECT_TRUE(run.soundModuleLoadedDuringSplash);
    EXPECT_EQ(run.caption, QStringLiteral("悦学—晨风教程「初级」v2.0"));
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'\n').toStdString();
    // The main window has written its first-start counters.
    EXPECT_EQ(ConfigIni(folder.file(QStringLiteral("Config.ini"))).readInteger("System", "Hint_TS", 0), 1);
}

TEST(StartUpTest, WithoutTheSoundModuleTheLearnerIsToldAndTheProgramRunsSilent) {
    test::TestFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("Temp"));
    test::TestContent content(folder.path());
    const QString missingModule = folder.file(QStringLiteral("libyuexue-sound.so"));

    const StartUpRun run = runUntilMainWindow(folder, missingModule);

    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(run.splashShown);
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages[0].startsWith(QStringLiteral("未能载入声音模块 ") + missingModule))
        << run.messages[0].toStdString();
    EXPECT_EQ(run.caption, QStringLiteral("悦学—晨风教程「初级」v2.0"));
}

}  // namespace
}  // namespace yx
