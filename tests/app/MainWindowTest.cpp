/*
 * Tests MainWindow through MainWindowFixture. The areas covered are the status-bar clock, the
 * window's size and parts, hint counters kept in the configuration, the exit question and clean-up
 * on close, and the home buttons with their delayed bar-button clicks. Further tests cover which
 * bar buttons are enabled, the help and link buttons, the about box, skin colours and the count of
 * cards due today. Time moves only through the fixture's manual clock, and message boxes are
 * answered from answers queued in prompts. UrlRecorder takes over the URL schemes the window
 * opens, so no desktop program is started.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

#include "MainWindowFixture.h"
#include "app/HomePage.h"
#include "app/Publisher.h"
#include "app/StatusBar.h"
#include "core/LearnerMessages.h"
#include "ui/BalloonHint.h"

namespace yx {
namespace {

using test::MainWindowFixture;

class MainWindowTest : public ::testing::Test, public MainWindowFixture {};

// start and now are 32-bit tick counts, and the elapsed time is their difference modulo 2^32.
// Milliseconds are cut off, so 4999 gives 4 s, and 3723000 ms is 1 h 2 min 3 s. Hours are not
// capped at two digits: 360000000 ms is 100 h.
TEST(ElapsedTimeTextTest, HoursMinutesSecondsAcrossWrapsOfTheTickCounter) {
    struct Case {
        std::uint32_t start;
        std::uint32_t elapsedMs;
        const char* text;
    };
    const Case cases[] = {
        {0, 5000, "时间［00:00:05］"},
        {0, 4999, "时间［00:00:04］"},
        {1000, 3723000, "时间［01:02:03］"},
        {0, 360000000, "时间［100:00:00］"},
        {0x7FFFFFFFu - 2000, 5000, "时间［00:00:05］"},  // across 2^31
        {0xFFFFFFFFu - 2000, 5000, "时间［00:00:05］"},  // across 2^32: the counter wraps to 0
        {0xFFFFFFFFu - 1000, 360000000, "时间［100:00:00］"},
    };
    for (const Case& c : cases) {
        // For start 0xFFFFFFFF - 2000 and 5000 ms, now wraps to 2999 and the difference is still
        // 5000.
        const std::uint32_t now = c.start + c.elapsedMs;  // wraps like the system counter
        EXPECT_EQ(elapsedTimeText(c.start, now), QString::fromUtf8(c.text))
            << c.start << " + " << c.elapsedMs;
    }
}

TEST(MainWindowClockTest, StatusBarClockRunsOnTheTimerAcrossTheWrap) {
    // The clock starts 2000 ms before the counter wraps, so the 5000 ms step crosses it.
    MainWindowFixture f(0xFFFFFFFFu - 2000);
    MainWindow& w = f.makeWindow();
    w.show();
    const auto* clockPanel = f.find<QLabel>("ClockPanel");
    EXPECT_EQ(clockPanel->text(), QStringLiteral("时间［00:00:00］"));
    f.clock.advance(5000);
    EXPECT_EQ(clockPanel->text(), QStringLiteral("时间［00:00:05］"));
}

TEST_F(MainWindowTest, WindowHasItsCaptionSizeAndParts) {
    MainWindow& w = makeWindow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("悦学—晨风教程「初级」v2.0"));
    EXPECT_EQ(w.size(), QSize(1002, 666));
    EXPECT_EQ(w.navigationBar()->width(), 188);
    EXPECT_EQ(find<QWidget>("sStatusBar1")->height(), 30);
    // MainPan is the 806 x 628 home page; its five buttons are 150 x 132 each.
    EXPECT_EQ(find<QWidget>("MainPan")->size(), QSize(806, 628));
    const struct {
        const char* name;
        QPoint pos;
        const char* caption;
    } buttons[] = {{"Main_SpeedButton_02", {130, 133}, "单词初记"},
                   {"Main_SpeedButton_03", {513, 133}, "迷你单词"},
                   {"Main_SpeedButton_01", {321, 247}, "单词复习"},
                   {"Main_SpeedButton_04", {130, 357}, "阅读课文"},
                   {"Main_SpeedButton_05", {513, 357}, "语音复读"}};
    for (const auto& b : buttons) {
        auto* button = find<QToolButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->geometry(), QRect(b.pos, QSize(150, 132))) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    }
    w.show();
    EXPECT_EQ(find<QLabel>("TitleLab")->text(), QStringLiteral("晨风教程「初级」"));
}

TEST_F(MainWindowTest, HintShowCountIsReadAndCountedUpToThree) {
    const struct {
        int stored;
        int written;
    } cases[] = {{0, 1}, {2, 3}, {3, 3}, {7, 7}};
    for (const auto& c : cases) {
        config.write(settings::System::LessonHintShows, c.stored);
        makeWindow();
        EXPECT_EQ(state.hintShowCount, c.stored);
        EXPECT_EQ(config.read(settings::System::LessonHintShows), c.written);
    }
}

TEST_F(MainWindowTest, HomePageHintIsArmedInThreeRunsFromZeroAndNotInTheFourth) {
    config.write(settings::System::HomeHintShows, 0);
    for (int run = 1; run <= 4; ++run) {
        MainWindow& w = makeWindow();
        w.show();
        w.host().setActiveItem(NavigationItem::Pronunciation);
        w.host().openFrame(QStringLiteral("VoiceFrame2"));
        // The hint appears exactly 1000 ms after the frame opens: not at 999, but at 1000. It
        // shows while the stored count is below 3, and hides after 5000 ms more.
        clock.advance(999);
        EXPECT_FALSE(w.hint()->isVisible()) << "run " << run;
        clock.advance(1);
        EXPECT_EQ(w.hint()->isVisible(), run <= 3) << "run " << run;
        if (run <= 3) {
            EXPECT_EQ(w.hint()->title(), QStringLiteral("提示："));
            EXPECT_EQ(w.hint()->text(), QStringLiteral("点击这里或按F12键，返回到首页（导航页面）！"));
            const auto* home = find<QToolButton>("FirstPage_SpeedButton");
            // The arrow points at the middle of the home button's bottom edge, in screen
            // coordinates.
            EXPECT_EQ(w.hint()->arrowPoint(), home->mapToGlobal(QPoint(home->width() / 2, home->height())));
            clock.advance(5000);
            EXPECT_FALSE(w.hint()->isVisible());
        }
        // At most once per run.
        w.host().openFrame(QStringLiteral("VoiceFrame2"));
        clock.advance(1000);
        EXPECT_FALSE(w.hint()->isVisible()) << "run " << run;
    }
    EXPECT_EQ(config.read(settings::System::HomeHintShows), 3);
}

TEST_F(MainWindowTest, MyFormStateIsWrittenOnCloseButNotWhenMinimised) {
    // One No for each close: the question is asked every time. The state is written even though
    // the window stays open: unchanged when minimised, 1 when maximised, 0 when normal.
    prompts.queueAnswer(Prompts::Answer::No);
    prompts.queueAnswer(Prompts::Answer::No);
    prompts.queueAnswer(Prompts::Answer::No);
    config.write(settings::System::WindowState, 7);
    MainWindow& w = makeWindow();
    w.show();
    w.showMinimized();
    w.close();
    EXPECT_EQ(config.read(settings::System::WindowState), 7);
    w.showMaximized();
    w.close();
    EXPECT_EQ(config.read(settings::System::WindowState), 1);
    w.showNormal();
    w.close();
    EXPECT_EQ(config.read(settings::System::WindowState), 0);
    EXPECT_EQ(prompts.boxes.size(), 3u);
}

TEST_F(MainWindowTest, DecliningTheExitQuestionChangesNothingElse) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(1);
    clickBarButton("BarButton1");
    LearningFrame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    // Written as 0 to match the normal window, so any write on close leaves the text equal to
    // before.
    config.write(settings::System::WindowState, 0);
    const QString before = configText();
    const int menuItems = w.fullScreenMenu()->actions().size();

    prompts.queueAnswer(Prompts::Answer::No);
    // A declined close returns false and leaves the frame, the clean-up log, the hooks, the
    // configuration and the menu as they were.
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("确认要退出『悦学—晨风教程「初级」』吗？"));
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("提示"));
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::YesNo);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.currentFrame(), frame);
    EXPECT_EQ(log.cleanUps, 0);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(configText(), before);
    EXPECT_EQ(w.fullScreenMenu()->actions().size(), menuItems);
    const QString clockBefore = find<QLabel>("ClockPanel")->text();
    clock.advance(2000);
    EXPECT_NE(find<QLabel>("ClockPanel")->text(), clockBefore);  // the clock still runs
}

TEST_F(MainWindowTest, ConfirmedExitCleansUpTheFrameAndStopsEverything) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(1);
    clickBarButton("BarButton1");
    QPointer<LearningFrame> frame = w.currentFrame();
    state.autoPlaying = true;

    // With no answer queued the close goes through and runs WordFrame01's clean-up: close 2,
    // discard and stopping auto play.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(log.cleanUps, 1);
    EXPECT_EQ(calls, (QStringList{"close 2", "discard"}));
    EXPECT_FALSE(state.autoPlaying);
    const QList<QAction*> menu = w.fullScreenMenu()->actions();
    // The SelectLesson entry is gone, leaving its two separators side by side, and no timer is
    // left on the clock.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_TRUE(menu[2]->isSeparator() && menu[3]->isSeparator());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(MainWindowTest, HomeButtonOpensItsBarAndClicksItsBarButton) {
    MainWindow& w = makeWindow();
    w.show();
    // The bar opens at once, but its button is clicked only 100 ms later, so the frame appears
    // after that advance.
    find<QToolButton>("Main_SpeedButton_02")->click();
    ASSERT_NE(w.currentBarFrame(), nullptr);
    EXPECT_EQ(w.currentBarFrame()->objectName(), QStringLiteral("BarFrame2"));
    EXPECT_EQ(w.activeItem(), NavigationItem::WordsAndTexts);
    EXPECT_EQ(w.currentFrame(), nullptr);
    clock.advance(100);
    ASSERT_NE(w.currentFrame(), nullptr);
    EXPECT_EQ(w.currentFrame()->objectName(), QStringLiteral("WordFrame01"));
    EXPECT_TRUE(w.currentBarFrame()->button(QStringLiteral("BarButton1"))->isChecked());
    EXPECT_FALSE(find<QWidget>("MainPan")->isVisible());
    EXPECT_EQ(log.initialisations, 1);

    // "语音复读" is on the other bar: that bar opens and its BarButton2 is clicked.
    find<QToolButton>("FirstPage_SpeedButton")->click();
    find<QToolButton>("Main_SpeedButton_05")->click();
    clock.advance(100);
    EXPECT_EQ(w.currentBarFrame()->objectName(), QStringLiteral("BarFrame3"));
    EXPECT_EQ(w.activeItem(), NavigationItem::VoiceAndGrammar);
    ASSERT_NE(w.currentFrame(), nullptr);
    EXPECT_EQ(w.currentFrame()->objectName(), QStringLiteral("VoiceRepeatFrame"));
}

TEST_F(MainWindowTest, HomeButtonsCanBePressedOnlyWhenTheirFrameOrDialogExists) {
    MainWindow& w = makeWindow();
    // The fixture makes "WordFrame01" and "VoiceRepeatFrame"; the review and text frames and the mini
    // window are not part of it.
    const struct {
        const char* name;
        bool enabled;
    } buttons[] = {{"Main_SpeedButton_02", true},
                   {"Main_SpeedButton_03", false},
                   {"Main_SpeedButton_01", false},
                   {"Main_SpeedButton_04", false},
                   {"Main_SpeedButton_05", true}};
    // A home button is enabled only when its kind can be created or its dialog is given; setDialog
    // enables Main_SpeedButton_03 afterwards.
    for (const auto& b : buttons)
        EXPECT_EQ(find<QToolButton>(b.name)->isEnabled(), b.enabled) << b.name;
    w.setDialog(BarDialog::MiniWordWindow, [] {});
    EXPECT_TRUE(find<QToolButton>("Main_SpeedButton_03")->isEnabled());
}

TEST_F(MainWindowTest, HomeButtonReturnsToTheHomePageAndReleasesTheBarButtons) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(0);
    clickBarButton("BarButton2");
    ASSERT_NE(w.currentFrame(), nullptr);
    EXPECT_EQ(w.currentFrame()->geometry().size(), QSize(804, 626));
    // Going home closes VoiceFrame2 with its kind's clean-up, shows MainPan again and unchecks
    // every bar button.
    find<QToolButton>("FirstPage_SpeedButton")->click();
    EXPECT_EQ(w.currentFrame(), nullptr);
    EXPECT_EQ(calls, (QStringList{"close 1", "discard"}));  // the kana chart records
    EXPECT_TRUE(find<QWidget>("MainPan")->isVisible());
    for (QToolButton* b : w.currentBarFrame()->buttons())
        EXPECT_FALSE(b->isChecked());
}

TEST_F(MainWindowTest, HostedFrameAndHomePageFollowTheWorkAreaWhenTheWindowIsResized) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(0);
    clickBarButton("BarButton2");  // a fixed-size kind
    // Grows the window by the difference so that the work area becomes exactly 900 x 700.
    w.resize(w.size() + QSize(900, 700) - w.workArea()->size());
    ASSERT_EQ(w.workArea()->size(), QSize(900, 700));
    EXPECT_EQ(w.currentFrame()->geometry(), QRect(48, 37, 804, 626));
    // The home page is 806 x 628, giving (900 - 806) / 2 = 47 and (700 - 628) / 2 = 36.
    EXPECT_EQ(find<QWidget>("MainPan")->pos(), QPoint(47, 36));  // 94 / 2 and 72 / 2
    w.resize(w.size() + QSize(814, 636) - w.workArea()->size());
    EXPECT_EQ(w.currentFrame()->geometry(), QRect(5, 5, 804, 626));
}

TEST_F(MainWindowTest, F12ClicksTheHomeButtonAfter200Ms) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(0);
    clickBarButton("BarButton2");
    // The key goes to the hosted frame; the home click follows 200 ms later on the manual clock.
    QTest::keyClick(w.currentFrame(), Qt::Key_F12);
    clock.advance(199);
    EXPECT_NE(w.currentFrame(), nullptr);
    clock.advance(1);
    EXPECT_EQ(w.currentFrame(), nullptr);
    EXPECT_TRUE(find<QWidget>("MainPan")->isVisible());
}

TEST_F(MainWindowTest, ButtonsWithoutTheirFrameOrDialogAreDisabledAndOthersAreNot) {
    makeWindow().show();
    BarFrame* voice = openItem(0);
    // The bar items 0 to 4 are checked in order; a button without its frame class or dialog stays
    // disabled.
    EXPECT_FALSE(voice->button(QStringLiteral("BarButton1"))->isEnabled());  // no VoiceFrame1 class
    EXPECT_TRUE(voice->button(QStringLiteral("BarButton2"))->isEnabled());
    BarFrame* words = openItem(1);
    EXPECT_EQ(words->buttons().size(), 6);
    EXPECT_FALSE(words->button(QStringLiteral("BarButton3"))->isEnabled());  // mini word window not given
    BarFrame* grammar = openItem(2);
    EXPECT_FALSE(grammar->button(QStringLiteral("BarButton1"))->isEnabled());
    EXPECT_TRUE(grammar->button(QStringLiteral("BarButton4"))->isHidden());
    BarFrame* settings = openItem(3);
    EXPECT_FALSE(settings->button(QStringLiteral("BarButton1"))->isEnabled());
    EXPECT_EQ(settings->button(QStringLiteral("BarButton2"))->text(), QStringLiteral("软件升级"));
    BarFrame* help = openItem(4);
    EXPECT_EQ(help->objectName(), QStringLiteral("BarFrame6"));
    EXPECT_TRUE(help->button(QStringLiteral("BarButton1"))->isEnabled());
    EXPECT_EQ(help->button(QStringLiteral("BarButton2"))->text(), QStringLiteral("关    于"));
}

TEST_F(MainWindowTest, ADialogGivenToTheWindowIsShownByItsButton) {
    int shown = 0;
    MainWindow& w = makeWindow();
    // The function passed to setDialog runs when the settings bar's first button is clicked.
    w.setDialog(BarDialog::Settings, [&] { ++shown; });
    w.show();
    openItem(3);
    clickBarButton("BarButton1");
    EXPECT_EQ(shown, 1);
}

// Records the URLs the program hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // openUrl for these schemes is routed to the open slot, which is why the class needs Q_OBJECT
    // and the moc include below.
    UrlRecorder() {
        for (const char* scheme : {"mailto", "file", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Removes the handlers so later tests get Qt's own handling again.
    ~UrlRecorder() override {
        for (const char* scheme : {"mailto", "file", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(MainWindowTest, HelpOpensTheHelpPagesOrSaysTheyAreMissing) {
    UrlRecorder recorder;
    makeWindow().show();
    openItem(4);
    clickBarButton("BarButton1");
    // Without help/Main.htm no URL is handed over; a warning naming the path is shown instead.
    EXPECT_TRUE(recorder.urls.isEmpty());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
    EXPECT_TRUE(prompts.boxes[0].text.contains(QStringLiteral("help/Main.htm")));

    folder.write(QStringLiteral("help/Main.htm"), "<html></html>");
    clickBarButton("BarButton1");
    ASSERT_EQ(recorder.urls.size(), 1);
    // Once the page exists, it is opened as a local-file URL.
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(folder.file(QStringLiteral("help/Main.htm"))));
}

// With no program to open the help pages (the offscreen platform opens no documents), the learner is told.
TEST_F(MainWindowTest, HelpSaysSoWhenNothingCanOpenIt) {
    folder.write(QStringLiteral("help/Main.htm"), "<html></html>");
    makeWindow().show();
    openItem(4);
    clickBarButton("BarButton1");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(prompts.boxes[0].text,
              learnerMessages::helpCannotOpen(folder.file(QStringLiteral("help/Main.htm"))));
}

// A button that opens a window leaves the frame's button pressed: after "迷你单词" closes, the bar still
// shows the frame in the work area.
TEST_F(MainWindowTest, AWindowOpenedFromTheBarLeavesTheFramesButtonPressed) {
    MainWindow& w = makeWindow();
    int opened = 0;
    w.setDialog(BarDialog::MiniWordWindow, [&opened] { ++opened; });
    w.show();
    openItem(1);
    clickBarButton("BarButton1");
    ASSERT_TRUE(w.currentBarFrame()->button(QStringLiteral("BarButton1"))->isChecked());
    // The window button runs its callback without staying checked, so BarButton1 keeps showing the
    // hosted frame.
    clickBarButton("BarButton3");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w.currentBarFrame()->button(QStringLiteral("BarButton3"))->isChecked());
    EXPECT_TRUE(w.currentBarFrame()->button(QStringLiteral("BarButton1"))->isChecked());
}

TEST_F(MainWindowTest, WebPageAndFeedbackButtonsOpenTheirLinks) {
    UrlRecorder recorder;
    makeWindow().show();
    openItem(4);
    clickBarButton("BarButton3");
    clickBarButton("BarButton4");
    ASSERT_EQ(recorder.urls.size(), 2);
    // BarButton3 opens the product page, and BarButton4 opens a mailto whose body carries today's
    // date in the publisher's Chinese form.
    EXPECT_EQ(recorder.urls[0], QUrl(publisher::productUrl()));
    EXPECT_EQ(recorder.urls[1].scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(recorder.urls[1]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("《悦学—晨风教程「初级」》用户反馈信息"));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .contains(publisher::chineseDate(QDate::currentDate())));
}

TEST(FeedbackMailTest, BodyOfFifthMarch2015) {
    const QUrl url = publisher::feedbackMailUrl(QDate(2015, 3, 5));
    EXPECT_EQ(url.path(), publisher::supportMail());
    const QString encoded = url.toString(QUrl::FullyEncoded);
    // Body lines are joined with CRLF, which must come through encoded as %0D%0A.
    EXPECT_TRUE(encoded.contains(QStringLiteral("%0D%0A"))) << encoded.toStdString();
    const QStringList lines = QUrlQuery(url)
                                  .queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                                  .split(QStringLiteral("\r\n"));
    // The trailing empty string comes from the CRLF after the last line.
    const QStringList expected = {publisher::mailGreeting(),
                                  QString(),
                                  QStringLiteral("     日    期：2015年03月05日"),
                                  QStringLiteral("     软件名称：悦学—晨风教程「初级」v2.0 Build 2014.09.22"),
                                  QStringLiteral("     反馈问题："),
                                  QString()};
    EXPECT_EQ(lines, expected);
}

TEST_F(MainWindowTest, AboutButtonShowsTheAboutBox) {
    MainWindow& w = makeWindow();
    QDialog about;
    w.setAboutBox(&about);
    w.show();
    openItem(4);
    clickBarButton("BarButton2");
    EXPECT_TRUE(about.isVisible());
    // The box is shown modal although it has no parent.
    EXPECT_TRUE(about.isModal() || about.windowModality() != Qt::NonModal);

    // The box is modal to the whole program although it has no parent: the main window takes no clicks.
    EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &about);
    // A click through the window system, which is where modality applies.
    const QAbstractButton* title = w.navigationBar()->titleButton(0);
    // The click goes through the window handle, where modality applies; the open item stays 4, so
    // the window took no input.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, title->mapTo(&w, title->rect().center()));
    EXPECT_EQ(w.navigationBar()->openIndex(), 4);
}

TEST_F(MainWindowTest, SkinColourButtonsApplyAndStoreTheColour) {
    MainWindow& w = makeWindow();
    w.show();
    openItem(0);
    clickBarButton("BarButton2");
    find<QToolButton>("sSpeedButton12")->click();
    // Colour 2 is stored and turns into saturation 50 and hue offset 250, and the hosted frame
    // hears of the change once.
    EXPECT_EQ(config.read(settings::System::SkinColor), 2);
    EXPECT_EQ(skin.scheme().saturation, 50);
    EXPECT_EQ(skin.scheme().hueOffset, 250);
    EXPECT_EQ(log.skinChanges, 1);
    EXPECT_EQ(find<QToolButton>("sSpeedButton10")->text(), QStringLiteral("●"));
}

}  // namespace
}  // namespace yx

#include "MainWindowTest.moc"

namespace yx {
namespace {

// The home page and the daily review's navigation button show the cards due today, and follow each answer.
TEST_F(MainWindowTest, HomePageAndNavigationShowTheCardsDueToday) {
    // Without a review kept there is no count.
    makeWindow().show();
    // With no review kept, the due count is hidden.
    EXPECT_FALSE(find<QLabel>("DueTodayLabel")->isVisible());

    keepReviews();
    // Records an answer dated daysAgo days before the test's wall-clock start.
    const auto answer = [this](const char* code, Grade grade, int daysAgo) {
        reviewStore.record({{CardKind::Word, QLatin1String(code)},
                            QLatin1String(code),
                            QStringLiteral("第1课"),
                            grade,
                            QStringLiteral("recall"),
                            2.0},
                           wallStart().addDays(-daysAgo));
    };
    answer("L1W1", Grade::Good, 3);   // due today
    answer("L1W2", Grade::Again, 2);  // overdue
    answer("L1W3", Grade::Good, 0);   // due in three days
    // A new window reads the store: two cards are due.
    makeWindow().show();
    const auto* due = find<QLabel>("DueTodayLabel");
    EXPECT_TRUE(due->isVisible());
    EXPECT_EQ(due->text(), QStringLiteral("今日复习：2 张卡片到期"));
    BarFrame* words = openItem(1);
    EXPECT_EQ(words->button(QStringLiteral("BarButton6"))->text(), QStringLiteral("今日复习 (2)"));

    // A daily-review answer lowers the count at once, on both the label and the bar button. At
    // zero the label says there are none, and the button drops its count.
    review.judge({CardKind::Word, QStringLiteral("L1W1")}, QStringLiteral("L1W1"), QStringLiteral("第1课"),
                 Drill::DailyReview, Grade::Good, 3.0);
    EXPECT_EQ(due->text(), QStringLiteral("今日复习：1 张卡片到期"));
    EXPECT_EQ(words->button(QStringLiteral("BarButton6"))->text(), QStringLiteral("今日复习 (1)"));
    review.judge({CardKind::Word, QStringLiteral("L1W2")}, QStringLiteral("L1W2"), QStringLiteral("第1课"),
                 Drill::DailyReview, Grade::Good, 3.0);
    EXPECT_EQ(due->text(), QStringLiteral("今日复习：今天没有到期的卡片"));
    EXPECT_EQ(words->button(QStringLiteral("BarButton6"))->text(), QStringLiteral("今日复习"));
}

}  // namespace
}  // namespace yx
