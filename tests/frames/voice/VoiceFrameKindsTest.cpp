/*
 * Checks the table returned by voiceFrameKinds: its three entries, in order, with the name,
 * navigation bar item, placement, lesson-menu flag and clean-up flags each one declares. Each kind
 * is then built from its create function against an AppEnvironment whose two voice databases exist
 * but hold nothing. The frame is set up, given two clock steps and cleaned up, and it must raise
 * no prompt box.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppEnvironment.h"
#include "frames/common/LearningFrame.h"
#include "frames/voice/VoiceFrames.h"

namespace yx::test {
namespace {

// One row of the expected table, mirroring the FrameKind fields compared below.
struct Declared {
    const char* name;
    NavigationItem bar;
    FramePlacement placement;
    bool lessonMenu;
    unsigned cleanUp;
};

TEST(VoiceFrameKindsTest, DeclareEachFrameWithItsBarPlacementMenuAndCleanUp) {
    const Declared expected[] = {
        {"VoiceFrame2", NavigationItem::Pronunciation, FramePlacement::Fixed, false,
         kCloseKanaPlayer | kDiscardRecording | kEmptyTemp},
        {"VoiceFrame3", NavigationItem::Pronunciation, FramePlacement::Fixed, false,
         kCloseClipPlayer | kEmptyTemp},
        {"VoiceRepeatFrame", NavigationItem::VoiceAndGrammar, FramePlacement::Fill, true,
         kClipFrameCleanUp | kDiscardRecording},
    };
    const FrameKinds kinds = voiceFrameKinds();
    ASSERT_EQ(kinds.size(), std::size(expected));
    AppEnvironment env;
    env.content.database("JapaneseVoice");
    env.content.database("JapaneseWordText");
    for (size_t i = 0; i < kinds.size(); ++i) {
        const FrameKind& kind = kinds[i];
        EXPECT_EQ(kind.name, QLatin1String(expected[i].name));
        EXPECT_EQ(kind.bar.item, expected[i].bar) << expected[i].name;
        EXPECT_EQ(kind.placement, expected[i].placement) << expected[i].name;
        EXPECT_EQ(kind.lessonMenu, expected[i].lessonMenu) << expected[i].name;
        EXPECT_EQ(kind.cleanUp, expected[i].cleanUp) << expected[i].name;

        // Each one is made, set up on an empty course and cleaned up without a message.
        std::unique_ptr<LearningFrame> frame(kind.create(env.services, nullptr));
        // A kind builds a LessonFrame exactly when it declares a lesson menu.
        EXPECT_EQ(dynamic_cast<LessonFrame*>(frame.get()) != nullptr, kind.lessonMenu) << expected[i].name;
        frame->setUp();
        // Two zero-length steps let the work queued by setUp, and anything that work queues in
        // turn, run before cleanUp.
        env.clock.advance(0);
        env.clock.advance(0);
        frame->cleanUp();
        EXPECT_TRUE(env.prompts.boxes.empty()) << expected[i].name;
    }
}

}  // namespace
}  // namespace yx::test
