/*
 * Builds the list of the three frame kinds this library adds. Each entry gives a name, caption,
 * picture, navigation bar slot, clean-up flags and a factory lambda that creates the frame from
 * the shared services and parent. The first two sit under Pronunciation at slots 1 and 2 with
 * Fixed placement. Voice repeat instead gets a home button place and the lesson menu, and leaves
 * placement at its default.
 */
#include "frames/voice/VoiceFrames.h"

#include "frames/voice/KanaChartFrame.h"
#include "frames/voice/KanaDrillFrame.h"
#include "frames/voice/VoiceRepeatFrame.h"

namespace yx {

FrameKinds voiceFrameKinds() {
    return {
        {.name = QStringLiteral("VoiceFrame2"),
         .caption = QStringLiteral("日语五十音"),
         .picture = Picture::KanaChart,
         .bar = {NavigationItem::Pronunciation, 1, "BarButton2"},
         .placement = FramePlacement::Fixed,
         .cleanUp = kCloseKanaPlayer | kDiscardRecording | kEmptyTemp,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new KanaChartFrame(services, parent); }},
        {.name = QStringLiteral("VoiceFrame3"),
         .caption = QStringLiteral("五十音练习"),
         .picture = Picture::KanaExercise,
         .bar = {NavigationItem::Pronunciation, 2, "BarButton3"},
         .placement = FramePlacement::Fixed,
         .cleanUp = kCloseClipPlayer | kEmptyTemp,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new KanaDrillFrame(services, parent); }},
        {.name = QStringLiteral("VoiceRepeatFrame"),
         .caption = QStringLiteral("语音复读"),
         .picture = Picture::VoiceRepeat,
         .bar = {NavigationItem::VoiceAndGrammar, 1, "BarButton2"},
         .home = HomePlace{"Main_SpeedButton_05", {513, 357}},
         .lessonMenu = true,
         .cleanUp = kClipFrameCleanUp | kDiscardRecording,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new VoiceRepeatFrame(services, parent); }},
    };
}

}  // namespace yx
