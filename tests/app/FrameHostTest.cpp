#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

#include "UiTestApp.h"
#include "TestFolder.h"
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

class FrameHostTest : public ::testing::Test {
protected:
    FrameHostTest() {
        QDir(folder.path()).mkpath(QStringLiteral("Temp/Sub"));
        folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
        folder.write(QStringLiteral("Temp/Sub/wave.dat"), "wave");
        add("TestWords", 1, FramePlacement::Fill,
            kStopAutoPlay | kClosePlayer2 | kDiscardRecording | kEmptyTemp);
        add("TestChart", 0, FramePlacement::Fixed, kClosePlayer1 | kEmptyTemp);
        add("TestPlain", 0, FramePlacement::Fill, 0);
        registry.add({"NotBuilt", nullptr, 0, FramePlacement::Fill, false, kEmptyTemp});
        workArea.resize(900, 700);
        host.setCleanUpHooks({[this](int player) { calls << QStringLiteral("close %1").arg(player); },
                              [this] { calls << QStringLiteral("discard"); }});
    }

    void add(const char* name, int group, FramePlacement placement, unsigned steps) {
        registry.add(
            {QLatin1String(name),
             [this, name](QWidget* parent) { return new TestFrame(QLatin1String(name), log, parent); }, group,
             placement, false, steps});
    }
    bool tempIsEmpty() const {
        return !QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))) &&
               !QFile::exists(folder.file(QStringLiteral("Temp/Sub/wave.dat")));
    }

    QApplication& app = test::uiApplication();
    test::TestFolder folder;
    FrameLog log;
    FrameRegistry registry;
    SharedState state;
    QWidget workArea;
    QStringList calls;
    FrameHost host{&workArea, registry, state, ProgramFolder(folder.path())};
};

TEST_F(FrameHostTest, SwitchingFramesRunsTheCleanUpOfTheOldFramesKind) {
    host.BarGroup = 1;
    ASSERT_TRUE(host.openFrame(QStringLiteral("TestWords")));
    QPointer<LearningFrame> words = host.CurrentFrame;
    state.AutoPlaying = true;
    state.LearnState = kLearnWordBrowse;

    ASSERT_TRUE(host.openFrame(QStringLiteral("TestChart")));
    EXPECT_TRUE(words.isNull());
    EXPECT_EQ(host.OldFrame, nullptr);
    EXPECT_EQ(host.CurrentFrame->objectName(), QStringLiteral("TestChart"));
    EXPECT_EQ(log.cleanUps, 1);
    EXPECT_EQ(calls, (QStringList{"close 2", "discard"}));
    EXPECT_FALSE(state.AutoPlaying);
    EXPECT_EQ(state.LearnState, kLearnNone);
    EXPECT_TRUE(tempIsEmpty());
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("Temp/Sub"))).exists());
}

TEST_F(FrameHostTest, EachKindGetsOnlyItsOwnCleanUp) {
    host.openFrame(QStringLiteral("TestChart"));
    state.AutoPlaying = true;
    host.MyFreeAndNil(host.CurrentFrame);
    EXPECT_EQ(calls, QStringList{"close 1"});
    EXPECT_TRUE(state.AutoPlaying);  // the kana chart has no automatic playback to stop
    EXPECT_TRUE(tempIsEmpty());
    EXPECT_EQ(host.CurrentFrame, nullptr);

    folder.write(QStringLiteral("Temp/Sound.mp3"), "clip");
    calls.clear();
    host.openFrame(QStringLiteral("TestPlain"));
    host.MyFreeAndNil(host.CurrentFrame);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/Sound.mp3"))));
}

TEST_F(FrameHostTest, SetUpOnlyForAFrameOfTheBarThatOpenedIt) {
    host.BarGroup = 0;
    host.openFrame(QStringLiteral("TestChart"));
    EXPECT_EQ(log.initialisations, 1);
    host.openFrame(QStringLiteral("TestWords"));  // a group 1 frame while group 0 is the bar
    EXPECT_EQ(log.initialisations, 1);
    EXPECT_TRUE(host.CurrentFrame->isVisible() || !workArea.isVisible());
}

TEST_F(FrameHostTest, LessonMenuIsWantedAfterTheSetUpOfALessonFrameKind) {
    ConfigIni config(folder.file(QStringLiteral("Config.ini")));
    registry.add({QStringLiteral("TestLesson"),
                  [&](QWidget* parent) {
                      return new test::TestLessonFrame(QStringLiteral("TestLesson"), lessonKeys("WordCJ"),
                                                       config, log, parent);
                  },
                  1, FramePlacement::Fill, true, 0});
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

TEST_F(FrameHostTest, StandardKindsAreRegisteredWithTheirCleanUp) {
    FrameRegistry standard;
    registerFrameKinds(standard);
    const FrameKind* chart = standard.find(QStringLiteral("VoiceFrame2"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->placement, FramePlacement::Fixed);
    EXPECT_EQ(chart->cleanUp, unsigned(kClosePlayer1 | kEmptyTemp));
    const FrameKind* game = standard.find(QStringLiteral("GameFrame1"));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->lessonMenu);
    EXPECT_EQ(game->cleanUp, unsigned(kStopAutoPlay | kClosePlayer2 | kClosePlayer3 | kEmptyTemp));
    EXPECT_EQ(standard.find(QStringLiteral("VoiceRepeatFrame"))->barGroup, 2);
    EXPECT_FALSE(standard.canCreate(QStringLiteral("WordFrame01")));
}

}  // namespace
}  // namespace yx
