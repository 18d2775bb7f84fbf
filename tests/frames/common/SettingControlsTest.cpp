// Settings controls bound to the configuration file, and the mode button pictures.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QSlider>
#include <QSpinBox>

#include "TestFolder.h"
#include "UiTestApp.h"
#include "core/ConfigIni.h"
#include "frames/common/ModeButton.h"
#include "frames/common/SettingControls.h"

namespace yx::test {
namespace {

// Each key is a section, a name and a default value.
constexpr IntKey kCount{"Test", "Count", 1};
constexpr BoolKey kFlag{"Test", "Flag", false};
constexpr IntKey kSpeed{"Test", "Speed", 0};

class SettingControlsTest : public ::testing::Test {
protected:
    // Members are built in declaration order. The application exists before any widget, and config
    // and guard exist before controls use them.
    QApplication& app = uiApplication();  // before any widget
    TestFolder folder;
    ConfigIni config{folder.file(QStringLiteral("Config.ini"))};
    // controls sees later writes to guard, as the test with the guard set shows.
    bool guard = false;
    SettingControls controls{config, guard};
    QWidget parent;
};

TEST_F(SettingControlsTest, AChangeStoresTheValueThenRunsTheFollowUp) {
    std::vector<int> seen;
    QSpinBox* spin = controls.spinEdit(&parent, QStringLiteral("spin"), kCount, 1, 99, [&](int v) {
        EXPECT_EQ(config.read(kCount), v);  // stored before the follow-up runs
        seen.push_back(v);
    });
    EXPECT_EQ(spin->objectName(), QStringLiteral("spin"));
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 99);
    // Setting the same value twice runs nothing. The spin box clamps 500 to its maximum of 99, and
    // 99 is what is stored and handed on.
    spin->setValue(5);
    spin->setValue(5);  // no change, no handler
    spin->setValue(500);
    EXPECT_EQ(seen, (std::vector<int>{5, 99}));
    EXPECT_EQ(config.read(kCount), 99);
}

TEST_F(SettingControlsTest, NothingIsStoredOrRunWhileTheGuardIsSet) {
    int runs = 0;
    QCheckBox* box = controls.checkBox(&parent, QStringLiteral("box"), QStringLiteral("随机顺序"), kFlag,
                                       [&](bool) { ++runs; });
    QSlider* bar =
        controls.trackBar(&parent, QStringLiteral("bar"), kSpeed, -50, 50, 5, [&](int) { ++runs; });
    // With the guard set, the widgets still change, but nothing is written and no follow-up runs.
    guard = true;
    box->setChecked(true);
    bar->setValue(20);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(config.read(kFlag));
    EXPECT_EQ(config.read(kSpeed), 0);
    guard = false;
    // The box was checked while guarded, so this click unchecks it, and false is stored.
    box->click();
    bar->setValue(-45);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(config.read(kFlag));  // clicked back off
    EXPECT_EQ(config.read(kSpeed), -45);
    EXPECT_EQ(box->text(), QStringLiteral("随机顺序"));
    EXPECT_EQ(bar->pageStep(), 5);
    EXPECT_EQ(bar->tickInterval(), 5);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBothSides);
}

TEST_F(SettingControlsTest, AnUnboundTrackBarLooksTheSameAndStoresNothing) {
    // Built without config or guard, so moving it leaves the ini file byte for byte as it was.
    QSlider* bar = SettingControls::unboundTrackBar(&parent, QStringLiteral("bar"), -50, 50, 5);
    const QByteArray before = folder.read(QStringLiteral("Config.ini"));
    bar->setValue(30);
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(folder.read(QStringLiteral("Config.ini")), before);
    EXPECT_EQ(bar->objectName(), QStringLiteral("bar"));
    EXPECT_EQ(bar->minimum(), -50);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->pageStep(), 5);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBothSides);
}

TEST(ModeButtonPictures, TheThreeStatesLookDifferent) {
    uiApplication();
    // Each of the three states is drawn at 24 px and must differ from the other two.
    const QImage notDone = drawModeImage(ModeImage::NotDone, 24).toImage();
    const QImage current = drawModeImage(ModeImage::Current, 24).toImage();
    const QImage done = drawModeImage(ModeImage::Done, 24).toImage();
    EXPECT_NE(notDone, current);
    EXPECT_NE(current, done);
    EXPECT_NE(notDone, done);
    EXPECT_EQ(qAlpha(done.pixel(0, 0)), 0);  // round on a clear background
    EXPECT_GT(qAlpha(done.pixel(12, 12)), 0);
}

}  // namespace
}  // namespace yx::test
