#include "app/startup/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

#include "app/AboutWindow.h"
#include "app/LessonMenu.h"
#include "app/MainWindow.h"
#include "app/Mp3ExportWindow.h"
#include "app/SettingsDialog.h"
#include "app/startup/ProgramFrames.h"
#include "audio/AudioOutput.h"
#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "content/ContentStore.h"
#include "core/Clock.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "frames/common/AppContext.h"
#include "frames/common/ClipPlayback.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/SharedState.h"
#include "frames/common/SoundDoneRouter.h"
#include "frames/texts/FullScreenWindow.h"
#include "frames/words/MiniWordWindow.h"
#include "review/ReviewRecorder.h"
#include "review/ReviewStore.h"
#include "ui/KanaAccentLabel.h"
#include "ui/MemoryRelease.h"
#include "ui/MessageBoxPrompts.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The player and the recorder with the recorder's play-back path into the player. Opening them connects to
// the sound server; without a sound device both carry on silently.
struct SoundServices {
    explicit SoundServices(Clock& clock) : player(clock, openDefaultOutput()), recorder(clock, inputs) {
        player.openPlayers(SoundPlay::kMaxPlayers);
        recorder.setOutput(&recordedOutput);
    }

    SoundPlay player;
    QtAudioInputBackend inputs;
    SoundRecorder recorder;
    SoundPlayRecordedOutput recordedOutput{player};
};

// Runs `action` once, from the event loop, after the first paint of `window` has gone to the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action) : action_(std::move(action)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(action_, {}));
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

int runProgram(QApplication& app, StartUpOptions options) {
    QtClock realClock;
    Clock& clock = options.clock ? *options.clock : realClock;
    MessageBoxPrompts prompts;
    // An error that ends an action of the learner's is shown in the error box; the program carries on.
    const ErrorHandler previousHandler = setErrorHandler([&prompts, &app](const QString& message) {
        prompts.show(Prompts::Icon::Error, Prompts::Buttons::Ok, message, app.applicationDisplayName());
    });
    const auto restoreHandler = qScopeGuard([&previousHandler] { setErrorHandler(previousHandler); });
    Skin skin;
    skin.install(app);

    const ProgramFolder folder = options.folder;
    ConfigIni config(folder.configPath());
    skin.apply(config.read(settings::System::SkinColor));
    KanaAccentLabel::setMarksShown(config.read(settings::System::ShowAccent));
    AppContext context{folder, clock, config, prompts, skin};

    // The sound services are opened while the splash shows, once it is on the screen, and are ready before
    // the main window: nothing the learner asks for waits on them.
    std::optional<SoundServices> sound;
    AboutWindow aboutWindow(clock);
    {
        const AfterFirstPaint openSound(aboutWindow, [&sound, &clock] { sound.emplace(clock); });
        if (aboutWindow.exec() != QDialog::Accepted)
            return 0;
    }
    if (!sound)
        sound.emplace(clock);
    SoundPlay& player = sound->player;
    SoundRecorder& recorder = sound->recorder;

    ContentStore store(folder);
    // The learner's review store beside Config.ini; one that cannot be opened is reported, and the program
    // carries on without keeping reviews.
    const OpenedReviewStore reviewStore =
        openReviewStore(reviewStorePath(folder), QDateTime::currentDateTime());
    if (!reviewStore.problem.isEmpty())
        prompts.warning(reviewStore.problem);
    ReviewRecorder review(reviewStore.store.get(), [] { return QDateTime::currentDateTime(); });
    StoreLessonCatalog catalog(store);
    SharedState state;
    SoundDoneRouter router(state, config, player);
    ClipPlayback clips(player, folder, store);

    FrameServices services{
        .app = context,
        .state = state,
        .store = store,
        .memory = store.memory(),
        .sound = player,
        .recorder = recorder,
        .playSound = guardedPlaySound(state, [&clips](const QString& code, double tempo,
                                                      bool mute) { clips.playSound(code, tempo, mute); }),
        .review = &review};
    const FrameRegistry frames = programFrames();

    MainWindow mainWindow(services, frames, catalog);
    prompts.setParent(&mainWindow);
    mainWindow.setCleanUpHooks({[&player](int n) {
                                    player.stopSound(n);
                                    player.closeSound(n);
                                },
                                [&recorder] { recorder.abandonTake(); }});
    FullScreenWindow fullScreen(services, mainWindow.fullScreenMenu());
    MiniWordWindow miniWordWindow(services, catalog, &mainWindow);
    mainWindow.setDialog(BarDialog::MiniWordWindow, [&miniWordWindow] { miniWordWindow.open(); });
    aboutWindow.setWorkArea(mainWindow.workArea());
    mainWindow.setAboutBox(&aboutWindow);
    Mp3ExportWindow mp3ExportWindow(services, &mainWindow);
    mainWindow.setDialog(BarDialog::Mp3Export, [&] { mp3ExportWindow.showOver(mainWindow.workArea()); });
    SettingsDialog settingsDialog(services, &mainWindow);
    mainWindow.setDialog(BarDialog::Settings, [&] { settingsDialog.showOver(mainWindow.workArea()); });
    // Once the home page or a frame is on the screen, what its set-up read and no longer needs goes back.
    releaseMemoryAfterPaint(&mainWindow);
    QObject::connect(&mainWindow.host(), &FrameHost::frameSetUp, &mainWindow,
                     [](LearningFrame* frame) { releaseMemoryAfterPaint(frame); });
    mainWindow.show();
    return app.exec();
}

}  // namespace yx
