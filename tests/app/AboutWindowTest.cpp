/*
 * Tests the about box against a manual clock. The box closes itself, accepted, exactly 4000 ms
 * after each show, and it ignores Esc and close(). It also centres itself on its work area,
 * follows a skin scheme chosen after it was made, and reports where the settings and scratch files
 * are kept.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include "UiTestApp.h"
#include "app/AboutWindow.h"
#include "ui/Skin.h"

namespace yx {
namespace {

class AboutWindowTest : public ::testing::Test {
protected:
    // Members are built in order: the application comes before any widget, and the clock before
    // the window it is given to.
    QApplication& app = test::uiApplication();
    ManualClock clock;
    AboutWindow about{clock};
};

TEST_F(AboutWindowTest, ClosesAfter4000MsAndNotBefore) {
    about.show();
    QCoreApplication::processEvents();  // the text shows once the window is up
    EXPECT_TRUE(about.findChild<QWidget*>(QStringLiteral("sPanel1"))->isVisible());
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("sLabel6"))->text(),
              QStringLiteral("2.0 Build 2014.09.22"));
    clock.advance(3999);
    EXPECT_TRUE(about.isVisible());
    clock.advance(1);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// The box made at start-up is shown again from the bar after a change of skin: it takes the new colours.
TEST_F(AboutWindowTest, TakesTheColoursOfASkinChosenAfterItWasMade) {
    Skin skin;
    skin.install(app);
    about.show();
    QCoreApplication::processEvents();
    clock.advance(4000);
    ASSERT_FALSE(about.isVisible());
    // Scheme 3 shifts the hue by 70° and adds saturation, so the window colour can no longer match
    // the designed one.
    ASSERT_TRUE(skin.apply(3));
    about.show();
    auto* panel = about.findChild<QWidget*>(QStringLiteral("sPanel1"));
    EXPECT_EQ(panel->palette().color(QPalette::Window), skin.windowColor());
    // A pixel of the rendered window is checked as well, so the new colour must reach painting and
    // not only the palette.
    EXPECT_EQ(about.grab().toImage().pixelColor(10, 10).rgb(), skin.windowColor().rgb());
    // Restores the designed look on the shared application for the tests that follow.
    skin.apply(0);
}

TEST_F(AboutWindowTest, NeitherEscNorCloseEndsItEarly) {
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    about.close();
    EXPECT_TRUE(about.isVisible());
    clock.advance(4000);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutWindowTest, ShownAgainItStaysItsFullTimeAgain) {
    about.show();
    clock.advance(4000);
    // A second show restarts the timer from zero rather than carrying on from the earlier show.
    about.show();
    clock.advance(3999);
    EXPECT_TRUE(about.isVisible());
    clock.advance(1);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutWindowTest, EachShowCentresItOverTheWorkAreaWithHalvesToEven) {
    struct Case {
        QRect area;     // the work area on the screen
        QPoint corner;  // where the 389 × 240 box goes
    };
    const Case cases[] = {
        {{100, 50, 814, 636}, {312, 248}},  // 425 / 2 = 212.5 → 212
        {{100, 50, 816, 637}, {314, 248}},  // 427 / 2 = 213.5 → 214, 397 / 2 = 198.5 → 198
        {{0, 0, 389, 240}, {0, 0}},
    };
    QWidget workArea;
    about.setWorkArea(&workArea);
    for (const Case& c : cases) {
        workArea.setGeometry(c.area);
        workArea.show();
        about.show();
        EXPECT_EQ(about.pos(), c.corner) << c.area.width() << " x " << c.area.height();
        // Lets each box close before the next case shows it again.
        clock.advance(AboutWindow::kShowMs);
    }
}

TEST(AboutWindowFiles, TellsWhereTheSettingsAndTheScratchFilesAreKept) {
    QApplication& app = test::uiApplication();
    (void)app;
    ManualClock clock;
    const QString home = QDir::homePath();
    // An installed layout keeps the program, settings and scratch folders apart, and the home
    // folder is shown as ~.
    const ProgramFolder installed(QStringLiteral("/usr/lib/yuexue"), home + QStringLiteral("/.config/yuexue"),
                                  home + QStringLiteral("/.cache/yuexue/Temp"));
    const QString expected =
        QStringLiteral("设置：~/.config/yuexue/Config.ini\n临时文件：~/.cache/yuexue/Temp");
    EXPECT_EQ(AboutWindow::filesText(installed), expected);
    AboutWindow about(clock, installed);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("FilesLabel"))->text(), expected);

    // A single folder keeps Config.ini and Temp beside the program, shown with its full path.
    const ProgramFolder beside(QStringLiteral("/opt/yuexue"));
    EXPECT_EQ(AboutWindow::filesText(beside),
              QStringLiteral("设置：/opt/yuexue/Config.ini\n临时文件：/opt/yuexue/Temp"));
}

}  // namespace
}  // namespace yx
