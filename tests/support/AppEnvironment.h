#pragma once
// AppEnvironment: the program's services on a manual clock in a temporary program folder, as start-up makes
// them — the configuration file, recorded message boxes, the skin, a small course of the test's own
// (TestContent), the content store with its in-memory database, the shared player on a silent output whose
// sounds really take their length, a recorder on a fake microphone whose takes play on the player's take
// path, the shared learning state, the end-of-clip router listening to the player, and the frame services
// that hand all of it to frames. Take comparisons run inline, so their result is shown when the take is
// finalised. playSound records every call and then hands it on to `playThrough` when a test sets it. A review
// store in the folder, on a wall clock that starts at kWallStart and runs with the manual clock, is handed to
// frames once a test calls keepReviews().

#include <QDir>

#include <memory>
#include <vector>

#include "FakeAudioInput.h"
#include "FakePrompts.h"
#include "TestContent.h"
#include "TestFolder.h"
#include "UiTestApp.h"
#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "content/ContentStore.h"
#include "core/ConfigIni.h"
#include "frames/common/AppContext.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SharedState.h"
#include "frames/common/SoundDoneRouter.h"
#include "frames/common/TakeComparison.h"
#include "review/ReviewRecorder.h"
#include "review/ReviewStore.h"
#include "ui/Skin.h"

namespace yx::test {

// A call of playSound at the clock's time.
struct PlayCall {
    QString code;
    double tempo;
    bool mute;
    qint64 atMs;
};

class AppEnvironment {
public:
    explicit AppEnvironment(std::uint32_t startTick = 0) : clock(startTick) {
        uiApplication();
        QDir(folder.path()).mkpath(QStringLiteral("Temp"));
        sound.openPlayers(SoundPlay::kMaxPlayers);
        recorder.setOutput(&takeOutput);
        input.setPattern({9000, 9000, -9000, -9000});
        // The lesson hints of the first starts stay away unless a test asks for them.
        state.hintShowCount = 3;
        TakeComparison::setRunner([](std::function<void()> work, std::function<void()> done) {
            work();
            done();
        });
    }

    std::vector<QString> codesPlayed() const {
        std::vector<QString> codes;
        for (const PlayCall& p : plays)
            codes.push_back(p.code);
        return codes;
    }

    TestFolder folder;
    TestContent content{folder.path()};
    ManualClock clock;
    ConfigIni config{folder.file(QStringLiteral("Config.ini"))};
    FakePrompts prompts;
    Skin skin;
    AppContext app{ProgramFolder(folder.path()), clock, config, prompts, skin};
    SharedState state;
    ContentStore store{ProgramFolder(folder.path()), TestContent::testKeys()};
    SoundPlay sound{clock, std::make_unique<SilentOutput>()};
    FakeAudioInput input{clock, {{"Mic", {QStringLiteral("默认")}}}};
    SoundRecorder recorder{clock, input};
    SoundPlayRecordedOutput takeOutput{sound};
    std::vector<PlayCall> plays;
    PlaySoundFunction playThrough;
    FrameServices services{.app = app,
                           .state = state,
                           .store = store,
                           .memory = store.memory(),
                           .sound = sound,
                           .recorder = recorder,
                           .playSound = [this](const QString& code, double tempo, bool mute) {
                               plays.push_back({code, tempo, mute, clock.elapsedMs()});
                               if (playThrough)
                                   playThrough(code, tempo, mute);
                           }};
    SoundDoneRouter router{state, config, sound};

    // 2026-04-01 09:00 local time.
    static QDateTime wallStart() { return QDateTime(QDate(2026, 4, 1), QTime(9, 0)); }
    QDateTime wallNow() const { return wallStart().addMSecs(clock.elapsedMs()); }
    // Hands the review to the frames made from now on.
    void keepReviews() { services.review = &review; }

    ReviewStore reviewStore{folder.file(QString::fromLatin1(ReviewStore::kFileName))};
    ReviewRecorder review{&reviewStore, [this] { return wallNow(); }};
};

}  // namespace yx::test
