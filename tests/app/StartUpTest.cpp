// The whole start-up as the program runs it, offscreen in a temporary program folder on a manual clock:
// the splash for its time, then the main window, then the end of the message loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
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

TEST(StartUpTest, SplashThenMainWindowThenQuit) {
    QApplication& app = test::uiApplication();
    test::TestFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("Temp"));
    test::TestContent content(folder.path());
    ManualClock clock;

    bool splashShown = false;
    QString caption;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        if (auto* splash = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            splash && !splashShown) {
            splashShown = true;
            clock.advance(AboutWindow::kShowMs);  // the splash's time is up
        } else if (QMainWindow* window = shownMainWindow()) {
            caption = window->windowTitle();
            QApplication::exit(0);
        } else if (polls > 500) {
            QApplication::exit(1);  // nothing came: fail rather than hang
        }
    });
    poll.start(10);
    const int result = runProgram(app, {.folder = ProgramFolder(folder.path()), .clock = &clock});

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(splashShown);
    EXPECT_EQ(caption, QStringLiteral("悦学—晨风教程「初级」v2.0"));
    // The main window has written its first-start counters.
    EXPECT_EQ(ConfigIni(folder.file(QStringLiteral("Config.ini"))).readInteger("System", "Hint_TS", 0), 1);
}

}  // namespace
}  // namespace yx
