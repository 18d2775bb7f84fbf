#pragma once
// A main window on a manual clock with its services in a temporary program folder: a configuration file,
// recorded message boxes, a small test course, and the program's own frame declarations, in which test frames
// stand in for three real kinds ("WordFrame01", "VoiceFrame2", "VoiceRepeatFrame"); the other kinds are
// declared without a factory, so their buttons are there and cannot be pressed.

#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "AppEnvironment.h"
#include "TestFrames.h"
#include "app/MainWindow.h"
#include "app/startup/ProgramFrames.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"

namespace yx::test {

class MainWindowFixture : public AppEnvironment {
public:
    explicit MainWindowFixture(std::uint32_t startTick = 0) : AppEnvironment(startTick) {
        const auto lessonFrame = [this](const char* name, const LessonKeys& keys) {
            return [this, name, &keys](FrameServices& s, QWidget* parent) -> LearningFrame* {
                return new TestLessonFrame(s, QLatin1String(name), keys, log, parent);
            };
        };
        const FrameRegistry program = programFrames();
        for (FrameKind kind : program.kinds()) {
            if (kind.name == QLatin1String("WordFrame01")) {
                kind.create = lessonFrame("WordFrame01", settings::WordLearning::kLesson);
            } else if (kind.name == QLatin1String("VoiceRepeatFrame")) {
                kind.create = lessonFrame("VoiceRepeatFrame", settings::VoiceRepeat::kLesson);
            } else if (kind.name == QLatin1String("VoiceFrame2")) {
                kind.create = [this](FrameServices& s, QWidget* parent) {
                    return new TestFrame(s, QStringLiteral("VoiceFrame2"), log, parent);
                };
            } else {
                kind.create = nullptr;
            }
            frames.add(std::move(kind));
        }
    }

    // A new main window (a new run of the program on the same folder).
    MainWindow& makeWindow() {
        window.reset();
        window = std::make_unique<MainWindow>(services, frames, catalog);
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
        return window->currentBarFrame();
    }
    // Clicks bar button `name` of the open bar frame.
    void clickBarButton(const char* name) { window->currentBarFrame()->button(QLatin1String(name))->click(); }
    QString configText() const { return QString::fromUtf8(folder.read(QStringLiteral("Config.ini"))); }

    FrameRegistry frames;
    FakeCatalog catalog;
    FrameLog log;
    QStringList calls;
    std::unique_ptr<MainWindow> window;
};

}  // namespace yx::test
