/*
 * Tests where frames are placed and what FrameHost does as frames come and go. frameBounds is
 * checked against a table of work-area sizes. FrameHost is driven through a registry of test
 * kinds, each declaring a navigation item, a placement and a set of clean-up steps. The fixture
 * fills a temporary Temp folder and gives the host hooks that log player closes and discards into
 * calls. Each test can then compare those calls, the shared learn state, the FrameLog counters and
 * the Temp files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QWidget>

#include "AppEnvironment.h"
#include "TestFrames.h"
#include "app/FrameHost.h"

namespace yx {
namespace {

using test::FrameLog;
using test::TestFrame;

// A Fixed frame is 804 x 626 and is centred only when the margin on both axes exceeds 5. Otherwise
// it sits at (5, 5) and takes the area less 10. A Fill frame always does the latter. Half margins
// round to even: (815 - 804) / 2 = 5.5 gives 6, and (817 - 804) / 2 = 6.5 also gives 6.
TEST(FrameBoundsTest, PlacementRule) {
    struct Case {
        FramePlacement placement;
        QSize area;
        QRect expected;
    };
    const Case cases[] = {
        {FramePlacement::Fixed, {900, 700}, {48, 37, 804, 626}},  // 96/2 = 48, 74/2 = 37
        {FramePlacement::Fixed, {814, 636}, {5, 5, 804, 626}},    // no room to centre: fills
        {FramePlacement::Fixed, {815, 637}, {6, 6, 804, 626}},    // 5.5 rounds to the even 6
        {FramePlacement::Fixed, {817, 639}, {6, 6, 804, 626}},    // 6.5 rounds to the even 6
        {FramePlacement::Fixed, {815, 636}, {5, 5, 805, 626}},    // room in one direction only: fills
        {FramePlacement::Fill, {900, 700}, {5, 5, 890, 690}},
        {FramePlacement::Fill, {814, 636}, {5, 5, 804, 626}},
    };
    for (const Case& c : cases) {
        // The area is streamed so a failing row can be told apart.
        EXPECT_EQ(frameBounds(c.placement, c.area), c.expected) << c.area.width() << " x " << c.area.height();
    }
}

class FrameHostTest : public ::testing::Test, public test::AppEnvironment {
protected:
    FrameHostTest() {
        // Temp holds one file at the top and one in a subfolder, so emptying can be seen to reach
        // both depths while the Sub folder itself stays.
        QDir(folder.path()).mkpath(QStringLiteral("Temp/Sub"));
        folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
        folder.write(QStringLiteral("Temp/Sub/wave.dat"), "wave");
        // TestWords carries all four steps, TestChart closes the kana player and empties Temp, and
        // TestPlain has none.
        add("TestWords", NavigationItem::WordsAndTexts, FramePlacement::Fill,
            kStopAutoPlay | kCloseClipPlayer | kDiscardRecording | kEmptyTemp);
        add("TestChart", NavigationItem::Pronunciation, FramePlacement::Fixed, kCloseKanaPlayer | kEmptyTemp);
        add("TestPlain", NavigationItem::Pronunciation, FramePlacement::Fill, 0);
        // NotBuilt has no create function, so it can be found but never opened.
        registry.add({.name = "NotBuilt", .bar = {NavigationItem::Pronunciation}, .cleanUp = kEmptyTemp});
        // In 900 x 700 a Fixed frame is centred at (48, 37).
        workArea.resize(900, 700);
        // The first hook gets the player number: the clip-player step logs "close 2" and the
        // kana-player step logs "close 1".
        host.setCleanUpHooks({[this](int player) { calls << QStringLiteral("close %1").arg(player); },
                              [this] { calls << QStringLiteral("discard"); }});
    }

    void add(const char* name, NavigationItem item, FramePlacement placement, unsigned steps) {
        // The created TestFrame takes the kind's name as its object name, which the tests compare,
        // and reports to the shared log.
        registry.add({.name = QLatin1String(name),
                      .bar = {item},
                      .placement = placement,
                      .cleanUp = steps,
                      .create = [this, name](FrameServices& services, QWidget* parent) {
                          return new TestFrame(services, QLatin1String(name), log, parent);
                      }});
    }
    bool tempIsEmpty() const {
        return !QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))) &&
               !QFile::exists(folder.file(QStringLiteral("Temp/Sub/wave.dat")));
    }

    FrameLog log;
    FrameRegistry registry;
    QWidget workArea;
    QStringList calls;
    // Declared last, so the registry, work area and calls it refers to are built before it and
    // destroyed after it.
    FrameHost host{&workArea, registry, services};
};

// Only the old kind's steps run: close 2, discard, stopping auto play and emptying Temp.
// TestChart's own kana close does not appear.
TEST_F(FrameHostTest, SwitchingFramesRunsTheCleanUpOfTheOldFramesKind) {
    host.setActiveItem(NavigationItem::WordsAndTexts);
    ASSERT_TRUE(host.openFrame(QStringLiteral("TestWords")));
    QPointer<LearningFrame> words = host.currentFrame();
    // Set so that stopping auto play shows in the state.
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;

    ASSERT_TRUE(host.openFrame(QStringLiteral("TestChart")));
    EXPECT_TRUE(words.isNull());
    EXPECT_EQ(host.currentKind(), registry.find(QStringLiteral("TestChart")));
    EXPECT_EQ(host.currentFrame()->objectName(), QStringLiteral("TestChart"));
    EXPECT_EQ(log.cleanUps, 1);
    EXPECT_EQ(calls, (QStringList{"close 2", "discard"}));
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(state.learnState, LearnState::None);
    EXPECT_TRUE(tempIsEmpty());
    // Only files go; the subfolder itself stays.
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("Temp/Sub"))).exists());
}

TEST_F(FrameHostTest, EachKindGetsOnlyItsOwnCleanUp) {
    // TestChart closes the kana player and empties Temp, but leaves auto play alone.
    host.openFrame(QStringLiteral("TestChart"));
    state.autoPlaying = true;
    host.closeCurrentFrame();
    EXPECT_EQ(calls, QStringList{"close 1"});
    EXPECT_TRUE(state.autoPlaying);  // the kana chart has no automatic playback to stop
    EXPECT_TRUE(tempIsEmpty());
    EXPECT_EQ(host.currentFrame(), nullptr);

    // Written again so the second half can show that a kind with no steps leaves Temp untouched.
    folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
    calls.clear();
    host.openFrame(QStringLiteral("TestPlain"));
    host.closeCurrentFrame();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))));
}

TEST_F(FrameHostTest, SetUpOnlyForAFrameOfTheBarThatOpenedIt) {
    // Only a frame whose kind belongs to the active item is set up. TestWords belongs to
    // WordsAndTexts, so initialisations stays at 1.
    host.setActiveItem(NavigationItem::Pronunciation);
    host.openFrame(QStringLiteral("TestChart"));
    EXPECT_EQ(log.initialisations, 1);
    host.openFrame(QStringLiteral("TestWords"));  // a group 1 frame while group 0 is the bar
    EXPECT_EQ(log.initialisations, 1);
    // Shown in the work area all the same, only not set up.
    EXPECT_EQ(host.currentFrame()->objectName(), QStringLiteral("TestWords"));
    EXPECT_EQ(host.currentFrame()->parentWidget(), &workArea);
    EXPECT_FALSE(host.currentFrame()->isHidden());
}

// frameSetUp carries the frame each time one is set up, and the kind's lessonMenu flag, false
// unless declared, is read back through currentKind.
TEST_F(FrameHostTest, SetUpIsAnnouncedAndTheKindSaysWhetherTheLessonMenuIsWanted) {
    registry.add({.name = QStringLiteral("TestLesson"),
                  .bar = {NavigationItem::WordsAndTexts},
                  .lessonMenu = true,
                  .create = [&](FrameServices& s, QWidget* parent) {
                      return new test::TestLessonFrame(s, QStringLiteral("TestLesson"), lessonKeys("WordCJ"),
                                                       log, parent);
                  }});
    std::vector<LearningFrame*> setUp;
    QObject::connect(&host, &FrameHost::frameSetUp,
                     [&setUp](LearningFrame* frame) { setUp.push_back(frame); });
    host.setActiveItem(NavigationItem::WordsAndTexts);
    host.openFrame(QStringLiteral("TestWords"));
    ASSERT_EQ(setUp, std::vector<LearningFrame*>{host.currentFrame()});
    EXPECT_FALSE(host.currentKind()->lessonMenu);
    host.openFrame(QStringLiteral("TestLesson"));
    ASSERT_EQ(setUp.size(), 2u);
    EXPECT_EQ(setUp.back(), host.currentFrame());
    EXPECT_TRUE(host.currentKind()->lessonMenu);
    EXPECT_EQ(host.currentFrame()->objectName(), QStringLiteral("TestLesson"));
}

TEST_F(FrameHostTest, AKindWithoutItsClassCannotBeOpenedAndChangesNothing) {
    host.openFrame(QStringLiteral("TestPlain"));
    LearningFrame* before = host.currentFrame();
    // Both the kind without a factory and the unknown name return false without closing or
    // cleaning up the current frame.
    EXPECT_FALSE(host.openFrame(QStringLiteral("NotBuilt")));
    EXPECT_FALSE(host.openFrame(QStringLiteral("Unknown")));
    EXPECT_EQ(host.currentFrame(), before);
    EXPECT_EQ(log.cleanUps, 0);
}

TEST_F(FrameHostTest, FrameIsPlacedAgainWhenTheWorkAreaChangesSize) {
    host.openFrame(QStringLiteral("TestChart"));
    EXPECT_EQ(host.currentFrame()->parentWidget(), &workArea);
    EXPECT_EQ(host.currentFrame()->geometry(), QRect(48, 37, 804, 626));
    workArea.resize(814, 636);
    // Called explicitly after the resize; the frame then fills at (5, 5).
    host.placeCurrentFrame();
    EXPECT_EQ(host.currentFrame()->geometry(), QRect(5, 5, 804, 626));
}

TEST_F(FrameHostTest, RegistryTakesTheFrameLibrariesDeclarations) {
    // A borrows TestPlain's factory and can be created. B is findable but cannot be created, and C
    // was never declared.
    const FrameRegistry declared(
        {{{.name = "A", .create = registry.find("TestPlain")->create}},
         {{.name = "B", .bar = {NavigationItem::VoiceAndGrammar}, .cleanUp = kEmptyTemp}}});
    EXPECT_TRUE(declared.canCreate(QStringLiteral("A")));
    ASSERT_NE(declared.find(QStringLiteral("B")), nullptr);
    EXPECT_EQ(declared.find(QStringLiteral("B"))->bar.item, NavigationItem::VoiceAndGrammar);
    EXPECT_FALSE(declared.canCreate(QStringLiteral("B")));  // declared without its class: stays disabled
    EXPECT_EQ(declared.find(QStringLiteral("C")), nullptr);
}

// A frame that plays a list automatically, in a learn state of its own.
class PlayingFrame : public LearningFrame {
public:
    // Returns its own Playback, so the host can register it for the declared learn state.
    PlayingFrame(Clock& clock, QWidget* parent) : LearningFrame(parent), playback_(clock) {}
    AutoPlayReceiver* playbackReceiver() override { return &playback_; }

    struct Playback : AutoPlayReceiver {
        explicit Playback(Clock& clock) : timer(clock) {}
        int& speakTimes() override { return times; }
        Timer& autoSpeakTimer() override { return timer; }
        const char* pauseSection() const override { return "Text"; }
        void pause() override {}
        // Each clip end takes one from times, as the loop below checks: 3, then 2, then 1.
        int times = 3;
        Timer timer;
    };

private:
    Playback playback_;
};

// The declaration alone wires a frame's playback: the end of each clip drives it for as long as the frame is
// hosted, without any list of learn states to join.
TEST_F(FrameHostTest, AFrameDeclaredWithPlaybackKeepsPlayingPastItsFirstClip) {
    registry.add(
        {.name = QStringLiteral("TestPlaying"),
         .bar = {NavigationItem::WordsAndTexts},
         .playback = LearnState::WordFollow,
         .create = [this](FrameServices&, QWidget* parent) { return new PlayingFrame(clock, parent); }});
    host.setActiveItem(NavigationItem::WordsAndTexts);
    ASSERT_TRUE(host.openFrame(QStringLiteral("TestPlaying")));
    auto* playback = static_cast<PlayingFrame::Playback*>(host.currentFrame()->playbackReceiver());
    int pauses = 0;
    playback->timer.setCallback([&] { ++pauses; });
    ASSERT_EQ(state.receiverFor(LearnState::WordFollow), playback);

    state.learnState = LearnState::WordFollow;
    state.autoPlaying = true;
    // Each soundDone consumes one speak time and arms the timer on the manual clock, and 1000 ms
    // fires it once. The second pass shows the wiring outlives the first clip.
    for (int clip = 1; clip <= 2; ++clip) {
        router.soundDone(SoundPlay::ClipPlayer);
        EXPECT_EQ(playback->times, 3 - clip);
        clock.advance(1000);  // the pause after the clip, [Text] JGTime's default
        EXPECT_EQ(pauses, clip);
    }
    host.closeCurrentFrame();
    EXPECT_EQ(state.receiverFor(LearnState::WordFollow), nullptr);
}

// Any hosted frame can listen to the recorder; once it has gone home it hears nothing.
TEST_F(FrameHostTest, AHostedFrameHearsTheRecorderAndNothingAfterItGoes) {
    host.setActiveItem(NavigationItem::WordsAndTexts);
    host.openFrame(QStringLiteral("TestWords"));
    // With 300 ms on the manual clock, at least two duration reports reach the hosted frame; after
    // it closes, 300 ms more adds none.
    ASSERT_EQ(recorder.startRecording(0, 0, QString()), SoundRecorder::kOk);
    clock.advance(300);
    const size_t heard = log.recordingDurations.size();
    EXPECT_GE(heard, 2u);
    host.closeCurrentFrame();
    clock.advance(300);
    EXPECT_EQ(log.recordingDurations.size(), heard);
    recorder.stopAll();
}

}  // namespace
}  // namespace yx
