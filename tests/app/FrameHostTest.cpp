#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

#include "AppEnvironment.h"
#include "TestFrames.h"
#include "app/FrameHost.h"

namespace yx {
namespace {

using test::FrameLog;
using test::TestFrame;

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
        EXPECT_EQ(frameBounds(c.placement, c.area), c.expected) << c.area.width() << " x " << c.area.height();
    }
}

class FrameHostTest : public ::testing::Test, public test::AppEnvironment {
protected:
    FrameHostTest() {
        QDir(folder.path()).mkpath(QStringLiteral("Temp/Sub"));
        folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
        folder.write(QStringLiteral("Temp/Sub/wave.dat"), "wave");
        add("TestWords", 1, FramePlacement::Fill,
            kStopAutoPlay | kClosePlayer2 | kDiscardRecording | kEmptyTemp);
        add("TestChart", 0, FramePlacement::Fixed, kClosePlayer1 | kEmptyTemp);
        add("TestPlain", 0, FramePlacement::Fill, 0);
        registry.add({.name = "NotBuilt", .barGroup = 0, .cleanUp = kEmptyTemp});
        workArea.resize(900, 700);
        host.setCleanUpHooks({[this](int player) { calls << QStringLiteral("close %1").arg(player); },
                              [this] { calls << QStringLiteral("discard"); }});
    }

    void add(const char* name, int group, FramePlacement placement, unsigned steps) {
        registry.add({.name = QLatin1String(name),
                      .create =
                          [this, name](FrameServices& services, QWidget* parent) {
                              return new TestFrame(services, QLatin1String(name), log, parent);
                          },
                      .barGroup = group,
                      .placement = placement,
                      .cleanUp = steps});
    }
    bool tempIsEmpty() const {
        return !QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))) &&
               !QFile::exists(folder.file(QStringLiteral("Temp/Sub/wave.dat")));
    }

    FrameLog log;
    FrameRegistry registry;
    QWidget workArea;
    QStringList calls;
    FrameHost host{&workArea, registry, services};
};

TEST_F(FrameHostTest, SwitchingFramesRunsTheCleanUpOfTheOldFramesKind) {
    host.BarGroup = 1;
    ASSERT_TRUE(host.openFrame(QStringLiteral("TestWords")));
    QPointer<LearningFrame> words = host.CurrentFrame;
    state.autoPlaying = true;
    state.learnState = kLearnWordBrowse;

    ASSERT_TRUE(host.openFrame(QStringLiteral("TestChart")));
    EXPECT_TRUE(words.isNull());
    EXPECT_EQ(host.OldFrame, nullptr);
    EXPECT_EQ(host.CurrentFrame->objectName(), QStringLiteral("TestChart"));
    EXPECT_EQ(log.cleanUps, 1);
    EXPECT_EQ(calls, (QStringList{"close 2", "discard"}));
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_EQ(state.learnState, kLearnNone);
    EXPECT_TRUE(tempIsEmpty());
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("Temp/Sub"))).exists());
}

TEST_F(FrameHostTest, EachKindGetsOnlyItsOwnCleanUp) {
    host.openFrame(QStringLiteral("TestChart"));
    state.autoPlaying = true;
    host.destroyFrame(host.CurrentFrame);
    EXPECT_EQ(calls, QStringList{"close 1"});
    EXPECT_TRUE(state.autoPlaying);  // the kana chart has no automatic playback to stop
    EXPECT_TRUE(tempIsEmpty());
    EXPECT_EQ(host.CurrentFrame, nullptr);

    folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
    calls.clear();
    host.openFrame(QStringLiteral("TestPlain"));
    host.destroyFrame(host.CurrentFrame);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))));
}

TEST_F(FrameHostTest, SetUpOnlyForAFrameOfTheBarThatOpenedIt) {
    host.BarGroup = 0;
    host.openFrame(QStringLiteral("TestChart"));
    EXPECT_EQ(log.initialisations, 1);
    host.openFrame(QStringLiteral("TestWords"));  // a group 1 frame while group 0 is the bar
    EXPECT_EQ(log.initialisations, 1);
    // Shown in the work area all the same, only not set up.
    EXPECT_EQ(host.CurrentFrame->objectName(), QStringLiteral("TestWords"));
    EXPECT_EQ(host.CurrentFrame->parentWidget(), &workArea);
    EXPECT_FALSE(host.CurrentFrame->isHidden());
}

TEST_F(FrameHostTest, LessonMenuIsWantedAfterTheSetUpOfALessonFrameKind) {
    registry.add({.name = QStringLiteral("TestLesson"),
                  .create =
                      [&](FrameServices& s, QWidget* parent) {
                          return new test::TestLessonFrame(s, QStringLiteral("TestLesson"),
                                                           lessonKeys("WordCJ"), log, parent);
                      },
                  .barGroup = 1,
                  .lessonMenu = true});
    QSignalSpy wanted(&host, &FrameHost::lessonFrameSetUp);
    host.BarGroup = 1;
    host.openFrame(QStringLiteral("TestWords"));
    EXPECT_EQ(wanted.count(), 0);
    host.openFrame(QStringLiteral("TestLesson"));
    ASSERT_EQ(wanted.count(), 1);
    EXPECT_EQ(host.CurrentFrame->objectName(), QStringLiteral("TestLesson"));
}

TEST_F(FrameHostTest, AKindWithoutItsClassCannotBeOpenedAndChangesNothing) {
    host.openFrame(QStringLiteral("TestPlain"));
    LearningFrame* before = host.CurrentFrame;
    EXPECT_FALSE(host.openFrame(QStringLiteral("NotBuilt")));
    EXPECT_FALSE(host.openFrame(QStringLiteral("Unknown")));
    EXPECT_EQ(host.CurrentFrame, before);
    EXPECT_EQ(log.cleanUps, 0);
}

TEST_F(FrameHostTest, FrameIsPlacedAgainWhenTheWorkAreaChangesSize) {
    host.openFrame(QStringLiteral("TestChart"));
    EXPECT_EQ(host.CurrentFrame->parentWidget(), &workArea);
    EXPECT_EQ(host.CurrentFrame->geometry(), QRect(48, 37, 804, 626));
    workArea.resize(814, 636);
    host.placeCurrentFrame();
    EXPECT_EQ(host.CurrentFrame->geometry(), QRect(5, 5, 804, 626));
}

TEST_F(FrameHostTest, RegistryTakesTheFrameLibrariesDeclarations) {
    const FrameRegistry declared({{{.name = "A", .create = registry.find("TestPlain")->create}},
                                  {{.name = "B", .barGroup = 2, .cleanUp = kEmptyTemp}}});
    EXPECT_TRUE(declared.canCreate(QStringLiteral("A")));
    ASSERT_NE(declared.find(QStringLiteral("B")), nullptr);
    EXPECT_EQ(declared.find(QStringLiteral("B"))->barGroup, 2);
    EXPECT_FALSE(declared.canCreate(QStringLiteral("B")));  // declared without its class: stays disabled
    EXPECT_EQ(declared.find(QStringLiteral("C")), nullptr);
}

// Any hosted frame can listen to the recorder; once it has gone home it hears nothing.
TEST_F(FrameHostTest, AHostedFrameHearsTheRecorderAndNothingAfterItGoes) {
    host.BarGroup = 1;
    host.openFrame(QStringLiteral("TestWords"));
    ASSERT_EQ(recorder.startRecording(0, 0, QString()), SoundRecorder::kOk);
    clock.advance(300);
    const size_t heard = log.recordingDurations.size();
    EXPECT_GE(heard, 2u);
    host.destroyFrame(host.CurrentFrame);
    clock.advance(300);
    EXPECT_EQ(log.recordingDurations.size(), heard);
    recorder.stopAll();
}

}  // namespace
}  // namespace yx
