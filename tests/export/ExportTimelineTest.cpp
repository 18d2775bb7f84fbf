#include <gtest/gtest.h>

#include <vector>

#include "export/ExportTimeline.h"
#include "export/Mp3Stream.h"

namespace yx {
namespace {

constexpr int kDelay = 576;
constexpr int kFrame = mp3::kSamplesPerFrame;

// Frames a fresh encoder makes for `samples`: delay and sound in whole frames, with as little padding as
// can be (LAME's own padding is larger).
int piecesFrames(qint64 samples) {
    return static_cast<int>((kDelay + samples + kFrame - 1) / kFrame);
}

struct Layout {
    std::vector<qint64> clips;  // samples of each clip in order
    qint64 pause;               // samples
};

class ExportTimelineTest : public ::testing::TestWithParam<Layout> {};

// Every clip starts within half a frame of its exact place and the stated length is the exact sum.
TEST_P(ExportTimelineTest, ClipsLandWithinHalfAFrameAndTheLengthIsExact) {
    const Layout& layout = GetParam();
    ExportTimeline timeline(kDelay);
    qint64 exact = 0;
    for (size_t i = 0; i < layout.clips.size(); ++i) {
        if (i > 0) {
            const int pause = timeline.pauseFrames(layout.pause);
            timeline.addPause(pause, layout.pause);
            exact += layout.pause;
        }
        // The clip's first sample is decoded at frame start + delay; the file's start is cut by the delay.
        const qint64 lands = timeline.frames() * kFrame;
        EXPECT_LE(std::abs(lands - exact), kFrame / 2) << "clip " << i;
        timeline.addClip(piecesFrames(layout.clips[i]), layout.clips[i]);
        exact += layout.clips[i];
    }
    timeline.addClosing(timeline.closingFrames());
    EXPECT_EQ(timeline.lengthSamples(), exact);
    EXPECT_GE(timeline.padding(), ExportTimeline::kDecoderDelay);
    EXPECT_LT(timeline.padding(), 4096);
    EXPECT_EQ(timeline.frames() * kFrame - kDelay - timeline.padding(), exact);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExportTimelineTest,
                         ::testing::Values(Layout{{44100}, 44100}, Layout{{1, 1, 1}, 44100},
                                           Layout{{13230, 22050, 52919, 30000, 30001, 30002}, 2 * 44100},
                                           Layout{std::vector<qint64>(200, 33333), 5 * 44100},
                                           Layout{{576, 577, 1151, 1152, 1153, 1728}, 44100}));

TEST(ExportTimelineSingleTest, FirstClipNeedsNoPause) {
    ExportTimeline timeline(kDelay);
    EXPECT_TRUE(timeline.empty());
    EXPECT_EQ(timeline.pauseFrames(0), 0);
    timeline.addClip(3, 2000);
    EXPECT_FALSE(timeline.empty());
    // A one-second pause after a clip that filled three frames: the next clip belongs at 3 044 100 / 1152.
    EXPECT_EQ(timeline.pauseFrames(44100), (2000 + 44100 + kFrame / 2) / kFrame - 3);
}

}  // namespace
}  // namespace yx
