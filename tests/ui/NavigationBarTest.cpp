/*
 * Checks two button bars through what they do on screen. NavigationBar opens an item on a title
 * click or on openItem, builds its content through a factory, and frees the previously open item's
 * content. Clicking the open title closes it, so no item need stay open. BarFrame keeps the last
 * clicked button of a grouped bar checked until releaseButtons, and showPressed scrolls that
 * button wholly into view. An ungrouped bar never keeps a button checked. Each fixture builds a
 * fresh widget for every test and uses the shared application from test::uiApplication.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

#include "UiTestApp.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"

namespace yx {
namespace {

// Three items with empty icons. The factory counts its calls in `made` and names each content
// "Content<index>", so a test can tell whose content is current and how often content was built.
class NavigationBarTest : public ::testing::Test {
protected:
    NavigationBarTest() {
        for (const char* caption : {"一", "二", "三"})
            bar.addItem(QString::fromUtf8(caption), QIcon());
        bar.setContentFactory([this](int index) {
            ++made;
            auto* content = new QLabel(QStringLiteral("content %1").arg(index));
            content->setObjectName(QStringLiteral("Content%1").arg(index));
            return content;
        });
        bar.resize(188, 600);
        bar.show();
    }
    // Declared before bar because members are initialized in declaration order, so the application
    // exists before the widget is constructed.
    QApplication& app = test::uiApplication();
    NavigationBar bar;
    int made = 0;
};

TEST_F(NavigationBarTest, OpeningAnItemClosesTheOpenOneAndFreesItsContent) {
    bar.titleButton(0)->click();
    // A QPointer turns null when its widget is deleted, which lets the test see that freeing
    // really destroyed the first content.
    QPointer<QWidget> first = bar.content();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), QStringLiteral("Content0"));

    // The spy is attached after the first opening, so it counts only the freeing caused by
    // switching to item 2.
    QSignalSpy freed(&bar, &NavigationBar::contentFreed);
    bar.titleButton(2)->click();
    EXPECT_EQ(bar.openIndex(), 2);
    EXPECT_EQ(freed.count(), 1);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(bar.content()->objectName(), QStringLiteral("Content2"));
    EXPECT_FALSE(bar.titleButton(0)->isChecked());
    EXPECT_TRUE(bar.titleButton(2)->isChecked());
}

TEST_F(NavigationBarTest, ClickingTheOpenTitleClosesItSoAllItemsMayBeClosed) {
    bar.titleButton(1)->click();
    QPointer<QWidget> content = bar.content();
    // The second click on the same open title closes it, leaving openIndex at -1, no content, and
    // the old content deleted.
    bar.titleButton(1)->click();
    EXPECT_EQ(bar.openIndex(), -1);
    EXPECT_EQ(bar.content(), nullptr);
    EXPECT_TRUE(content.isNull());
}

TEST_F(NavigationBarTest, EveryOpeningAsksForNewContentAndAnnouncesIt) {
    QSignalSpy titles(&bar, &NavigationBar::titleClicked);
    QSignalSpy created(&bar, &NavigationBar::contentCreated);
    bar.titleButton(1)->click();
    bar.titleButton(1)->click();
    bar.titleButton(1)->click();
    // Three clicks on title 1 open, close and reopen it: the factory runs twice, titleClicked
    // fires three times and contentCreated twice.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(titles.count(), 3);
    ASSERT_EQ(created.count(), 2);
    // at(1) is the second contentCreated emission; its argument 0 is the item index and argument 1
    // the widget now shown.
    EXPECT_EQ(created.at(1).at(0).toInt(), 1);
    EXPECT_EQ(created.at(1).at(1).value<QWidget*>(), bar.content());
}

TEST_F(NavigationBarTest, OpenItemFromCodeDoesNotCountAsATitleClick) {
    QSignalSpy titles(&bar, &NavigationBar::titleClicked);
    // Opening from code still shows the content, but it emits no titleClicked.
    bar.openItem(2, true);
    EXPECT_EQ(bar.openIndex(), 2);
    EXPECT_EQ(titles.count(), 0);
    EXPECT_TRUE(bar.content()->isVisible());
}

class BarFrameTest : public ::testing::Test {
protected:
    // Builds the application before any test body constructs a frame.
    BarFrameTest() { test::uiApplication(); }

    // Each button's object name equals its caption, so tests look buttons up by caption.
    static void fill(BarFrame& frame) {
        for (const char* name : {"BarButton1", "BarButton2", "BarButton3"})
            frame.addButton(QLatin1String(name), QLatin1String(name), QIcon(), 75);
    }
};

TEST_F(BarFrameTest, InAGroupTheLastClickedButtonStaysPressedUntilReleased) {
    BarFrame frame(QStringLiteral("BarFrame1"), true);
    fill(frame);
    frame.button(QStringLiteral("BarButton1"))->click();
    frame.button(QStringLiteral("BarButton3"))->click();
    EXPECT_FALSE(frame.button(QStringLiteral("BarButton1"))->isChecked());
    EXPECT_TRUE(frame.button(QStringLiteral("BarButton3"))->isChecked());

    // After release, no button is checked, yet the group still checks the next clicked button.
    frame.releaseButtons();
    for (QToolButton* b : frame.buttons())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    frame.button(QStringLiteral("BarButton2"))->click();
    EXPECT_TRUE(frame.button(QStringLiteral("BarButton2"))->isChecked());
}

TEST_F(BarFrameTest, APressedButtonBelowTheBoxIsScrolledWhollyIntoView) {
    BarFrame frame(QStringLiteral("BarFrame2"), true);
    fill(frame);
    // A height of 120 leaves the third button partly or wholly outside the visible box, as the
    // ASSERT_FALSE below requires.
    frame.resize(188, 120);
    frame.show();
    QToolButton* last = frame.button(QStringLiteral("BarButton3"));
    const QWidget* viewport = last->parentWidget()->parentWidget();
    const auto shownWhole = [&] {
        // Maps the button's top-left into the coordinates of its grandparent; the button counts as
        // shown only when its whole rectangle lies inside that widget's rect.
        const QRect inViewport(last->mapTo(viewport, QPoint(0, 0)), last->size());
        return viewport->rect().contains(inViewport);
    };
    ASSERT_FALSE(shownWhole());
    frame.showPressed(last);
    EXPECT_TRUE(shownWhole());
}

TEST_F(BarFrameTest, ButtonsOfAnUngroupedBarNeverStayPressed) {
    BarFrame frame(QStringLiteral("BarFrame4"), false);
    fill(frame);
    QToolButton* b = frame.button(QStringLiteral("BarButton2"));
    b->click();
    frame.showPressed(b);
    EXPECT_FALSE(b->isChecked());
    // An unknown name yields nullptr rather than a button.
    EXPECT_EQ(frame.button(QStringLiteral("BarButton9")), nullptr);
}

}  // namespace
}  // namespace yx
