#pragma once
// A main window on a manual clock with its services in a temporary program folder: a configuration file,
// recorded message boxes, a small test course, and test frame kinds under the names of the real ones
// ("WordFrame01", "VoiceFrame2", "VoiceRepeatFrame") so the navigation reaches them.

#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "UiTestApp.h"
#include "FakePrompts.h"
#include "TestFolder.h"
#include "TestFrames.h"
#include "app/MainWindow.h"
#include "core/ConfigIni.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"
#include "ui/Skin.h"

namespace yx::test {

class MainWindowFixture {
public:
    explicit MainWindowFixture(std::uint32_t startTick = 0) : clock(startTick) {
        uiApplication();
        QDir(folder.path()).mkpath(QStringLiteral("Temp"));
        registerFrameKinds(frames);
        frames.setFactory(QStringLiteral("WordFrame01"), [this](QWidget* parent) {
            return new TestLessonFrame(QStringLiteral("WordFrame01"), settings::WordCJ::kLesson, config, log,
                                       parent);
        });
        frames.setFactory(QStringLiteral("VoiceRepeatFrame"), [this](QWidget* parent) {
            return new TestLessonFrame(QStringLiteral("VoiceRepeatFrame"), settings::VoiceRepeat::kLesson,
                                       config, log, parent);
        });
        frames.setFactory(QStringLiteral("VoiceFrame2"), [this](QWidget* parent) {
            return new TestFrame(QStringLiteral("VoiceFrame2"), log, parent);
        });
    }

    // A new main window (a new run of the program on the same folder).
    MainWindow& makeWindow() {
        window.reset();
        window = std::make_unique<MainWindow>(context, state, frames, catalog);
        window->setCleanUpHooks({[this](int player) { calls << QStringLiteral("close %1").arg(player); },
                                 [this] { calls << QStringLiteral("discard"); }});
        return *window;
    }

    template <class T = QWidget>
    T* find(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    // Opens navigation item `item` as a click on its title would.
    BarFrame* openItem(int item) {
        window->navigationBar()->titleButton(item)->click();
        return window->CurrentBarFrame();
    }
    // Clicks bar button `name` of the open bar frame.
    void clickBarButton(const char* name) { window->CurrentBarFrame()->button(QLatin1String(name))->click(); }
    QString configText() const { return QString::fromUtf8(folder.read(QStringLiteral("Config.ini"))); }

    TestFolder folder;
    ManualClock clock;
    ConfigIni config{folder.file(QStringLiteral("Config.ini"))};
    FakePrompts prompts;
    Skin skin;
    AppContext context{ProgramFolder(folder.path()), clock, config, prompts, skin};
    SharedState state;
    FrameRegistry frames;
    FakeCatalog catalog;
    FrameLog log;
    QStringList calls;
    std::unique_ptr<MainWindow> window;
};

}  // namespace yx::test
