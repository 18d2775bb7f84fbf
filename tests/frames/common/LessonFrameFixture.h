#pragma once
// LessonFrameTest<Frame>: what the lesson frame fixtures share. A temporary program folder with a course of
// the fixture's own, the configuration file, recorded message boxes, the shared player with a silent
// output, all on a manual clock; frame services whose PlaySound records every call before handing it on to
// `playThrough` (when a fixture sets it); the end-of-clip router with the frame as the receiver of automatic
// playback in its learn state; and finders that reach the frame's controls by their object names and read
// its working table, as the learner sees them. The fixture makes `frame` and cleans it up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

#include <memory>
#include <vector>

#include "FakePrompts.h"
#include "TestContent.h"
#include "TestFolder.h"
#include "UiTestApp.h"
#include "app/SoundDoneRouter.h"
#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "content/WorkingTable.h"
#include "core/ConfigIni.h"
#include "frames/common/FrameServices.h"
#include "ui/Skin.h"

namespace yx::test {

inline const QString kEmptyLesson = QStringLiteral("测试第3课");

// A call of the frame's PlaySound at the clock's time.
struct PlayCall {
    QString code;
    double tempo;
    bool mute;
    qint64 atMs;
};

template <typename Frame>
class LessonFrameTest : public ::testing::Test {
protected:
    explicit LessonFrameTest(int learnState)
        : content(folder.path()),
          config(folder.file(QStringLiteral("Config.ini"))),
          app{ProgramFolder(folder.path()), clock, config, prompts, skin},
          store(ProgramFolder(folder.path()), TestContent::testKeys()),
          sound(clock, std::make_unique<SilentOutput>()),
          services{app,
                   state,
                   store,
                   store.memory(),
                   sound,
                   [this](const QString& code, double tempo, bool mute) {
                       plays.push_back({code, tempo, mute, clock.elapsedMs()});
                       if (playThrough)
                           playThrough(code, tempo, mute);
                   }},
          router(state, config) {
        uiApplication();
        QDir(folder.path()).mkpath(QStringLiteral("Temp"));
        sound.InitDJSystem(3);
        state.HintShowCount = 3;
        state.receiverFor = [this, learnState](int current) -> AutoPlayReceiver* {
            return current == learnState ? frame : nullptr;
        };
    }

    template <typename T>
    T* find(const char* name) const {
        T* w = frame->template findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    void click(const char* name) const { button(name)->click(); }

    std::vector<QString> codesPlayed() const {
        std::vector<QString> codes;
        for (const PlayCall& p : plays)
            codes.push_back(p.code);
        return codes;
    }
    std::vector<QString> tableColumn(const char* field) {
        WorkingTable& t = frame->ABSQuery_Temp();
        std::vector<QString> values;
        for (int row = 0; row < t.recordCount(); ++row)
            values.push_back(t.cell(row, t.fieldIndex(QLatin1String(field))).toString());
        return values;
    }

    TestFolder folder;
    TestContent content;
    ManualClock clock;
    ConfigIni config;
    FakePrompts prompts;
    Skin skin;
    AppContext app;
    SharedState state;
    ContentStore store;
    SoundPlay sound;
    std::vector<PlayCall> plays;
    PlaySoundFunction playThrough;
    FrameServices services;
    SoundDoneRouter router;
    Frame* frame = nullptr;
};

}  // namespace yx::test
