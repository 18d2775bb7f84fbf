#include "app/startup/StartUp.h"

#include "app/AboutForm.h"
#include "app/AppContext.h"
#include "app/Application.h"
#include "app/ClipPlayback.h"
#include "app/FrameRegistry.h"
#include "app/LessonMenu.h"
#include "app/MainWindow.h"
#include "app/SharedState.h"
#include "app/SoundDoneRouter.h"
#include "audio/AudioOutput.h"
#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "content/ContentStore.h"
#include "core/Clock.h"
#include "core/ConfigIni.h"
#include "frames/common/FrameServices.h"
#include "frames/texts/FullScreenForm.h"
#include "frames/texts/TextFrames.h"
#include "frames/voice/VoiceFrame2.h"
#include "frames/voice/VoiceFrames.h"
#include "frames/words/WordFrames.h"
#include "ui/MessageBoxPrompts.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The shared player with its three players, none of which repeats its sound by itself.
void initialisePlayer(SoundPlay& player) {
    player.InitDJSystem(SoundPlay::kMaxPlayers);
    player.PlayListSetLoop(SoundPlay::KanaPlayer, false);
    player.PlayListSetLoop(SoundPlay::ClipPlayer, false);
    player.SetSmoothingTimeLength(0, 0, 2000);
}

// The events of the player and the recorder reach the kana chart only while it is the hosted frame.
void routeKanaChartEvents(MainWindow& mainWindow, SoundPlay& player, SoundRecorder& recorder) {
    auto kanaChart = [&mainWindow]() -> TVoiceFrame2* {
        LearningFrame* frame = mainWindow.CurrentFrame();
        return frame && frame->objectName() == QLatin1String("VoiceFrame2")
                   ? static_cast<TVoiceFrame2*>(frame)
                   : nullptr;
    };
    player.OnWaveAnalysisStop = [kanaChart](int nPlayer, int peaks, float peakMs) {
        if (TVoiceFrame2* frame = kanaChart())
            frame->SoundPlayWaveAnalysisStop(nPlayer, peaks, peakMs);
    };
    QObject::connect(&recorder, &SoundRecorder::OnRecordingDuration, &mainWindow, [kanaChart](int ms) {
        if (TVoiceFrame2* frame = kanaChart())
            frame->SoundRecorderRecordingDuration(ms);
    });
    QObject::connect(&recorder, &SoundRecorder::OnRecordingFinalizationDone, &mainWindow,
                     [kanaChart](int result) {
                         if (TVoiceFrame2* frame = kanaChart())
                             frame->SoundRecorderRecordingFinalizationDone(result);
                     });
}

}  // namespace

int runProgram(Application& app) {
    QtClock clock;
    MessageBoxPrompts prompts;
    app.setPrompts(&prompts);
    Skin skin;
    skin.install(app);

    const ProgramFolder folder = ProgramFolder::ofExecutable();
    ConfigIni config(folder.configPath());
    skin.apply(config.read(settings::System::SkinColor));
    AppContext context{folder, clock, config, prompts, skin};

    // The start form's services: the player and the recorder. Without a sound device both carry on silently.
    SoundPlay player(clock, openDefaultOutput());
    initialisePlayer(player);
    QtAudioInputBackend inputs;
    SoundRecorder recorder(clock, inputs);
    SoundPlayRecordedOutput recordedOutput(player, SoundPlay::KanaPlayer);
    recorder.setOutput(&recordedOutput);

    AboutForm aboutForm(clock);
    if (aboutForm.exec() != QDialog::Accepted)
        return 0;

    ContentStore store(folder);
    StoreLessonCatalog catalog(store);
    SharedState state;
    SoundDoneRouter router(state, config);
    player.OnSoundDone = [&router](int nPlayer) { router.SoundPlaySoundDone(nPlayer); };
    ClipPlayback clips(player, folder, store);

    FrameServices services{context,
                           state,
                           store,
                           store.memory(),
                           player,
                           [&clips](const QString& code, double tempo, bool mute) { clips.PlaySound(code, tempo, mute); }};
    FrameRegistry frames;
    registerFrameKinds(frames);
    registerWordFrames(frames, services);
    registerTextFrames(frames, services);
    registerVoiceFrames(frames, services, recorder);

    MainWindow mainWindow(context, state, frames, catalog);
    prompts.setParent(&mainWindow);
    mainWindow.setCleanUpHooks({[&player](int n) {
                                    player.StopSound(n);
                                    player.CloseSound(n);
                                },
                                [&recorder] { recorder.DiscardRecordedSound(); }});
    routeKanaChartEvents(mainWindow, player, recorder);
    const std::unique_ptr<TFullScreenForm> fullScreen = createFullScreenForm(services, mainWindow);
    aboutForm.setWorkArea(mainWindow.workArea());
    mainWindow.setAboutBox(&aboutForm);
    mainWindow.show();
    const int result = app.exec();
    services.fullScreen = nullptr;
    return result;
}

}  // namespace yx
