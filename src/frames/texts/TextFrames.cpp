/*
 * Lists the three text frame kinds for the shell: the reading frame under the name TextFrame01,
 * which is built as a TextReadingFrame, and the pronunciation and grammar document frames.
 */
#include "frames/texts/TextFrames.h"

#include "frames/texts/DocumentFrame.h"
#include "frames/texts/TextReadingFrame.h"

namespace yx {

FrameKinds textFrameKinds() {
    // Only the reading frame sets a home button place, the lesson menu, a playback state and a
    // clean-up. The two document frames leave those fields unset and give only a name, caption,
    // picture, bar place and factory.
    return {
        {.name = QStringLiteral("TextFrame01"),
         .caption = QStringLiteral("阅读课文"),
         .picture = Picture::TextRead,
         .bar = {NavigationItem::WordsAndTexts, 4, "BarButton4"},
         .home = HomePlace{"Main_SpeedButton_04", {130, 357}},
         .lessonMenu = true,
         .playback = LearnState::TextReading,
         .cleanUp = kClipFrameCleanUp,
         .create = [](FrameServices& services,
                      QWidget* parent) { return new TextReadingFrame(services, parent); }},
        {.name = QStringLiteral("VoiceFrame1"),
         .caption = QStringLiteral("日语语音"),
         .picture = Picture::Pronunciation,
         .bar = {NavigationItem::Pronunciation, 0, "BarButton1"},
         .create = [](FrameServices& services,
                      QWidget* parent) { return new PronunciationDocumentFrame(services, parent); }},
        {.name = QStringLiteral("GrammarFrame"),
         .caption = QStringLiteral("语法学习"),
         .picture = Picture::Grammar,
         .bar = {NavigationItem::VoiceAndGrammar, 2, "BarButton3"},
         .create = [](FrameServices& services,
                      QWidget* parent) { return new GrammarDocumentFrame(services, parent); }},
    };
}

}  // namespace yx
