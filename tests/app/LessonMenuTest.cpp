/*
 * Tests the lesson menu that the main window builds from the catalog when a lesson frame is set
 * up. The tests cover its units and lessons, the ticks marking the stored choice, what a choice
 * writes and reloads, its place in the full-screen menu and a failing catalog. hostWordFrame
 * stores unit 1, lesson 2 in the word-learning section, then presses BarButton1 of item 1 so that
 * WordFrame01 is hosted. The helpers read the menu through window->lessonMenu().
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>

#include "MainWindowFixture.h"
#include "app/LessonMenu.h"

namespace yx {
namespace {

class LessonMenuTest : public ::testing::Test, public test::MainWindowFixture {
protected:
    // Hosts the test word frame on the second lesson of unit 1, through its bar button.
    MainWindow& hostWordFrame() {
        config.write(settings::WordLearning::kLesson.unitName, QStringLiteral("第 1 单元  初次见面"));
        config.write(settings::WordLearning::kLesson.lesson, QStringLiteral("第1单元第2课"));
        MainWindow& w = makeWindow();
        w.show();
        openItem(1);
        clickBarButton("BarButton1");
        return w;
    }
    QMenu* menu() { return window->lessonMenu().menu(); }
    QAction* unit(int u) { return menu()->actions().at(u); }
    QAction* lesson(int u, int l) { return unit(u)->menu()->actions().at(l); }
    // The ticks as "unit:lesson,lesson" per unit.
    QStringList ticks() {
        QStringList all;
        for (QAction* u : menu()->actions()) {
            QString line = u->isChecked() ? QStringLiteral("✓") : QStringLiteral("·");
            for (QAction* l : u->menu()->actions())
                line += l->isChecked() ? QStringLiteral("✓") : QStringLiteral("·");
            all << line;
        }
        return all;
    }
};

TEST_F(LessonMenuTest, MenuIsBuiltFromTheCatalogWithTicksAtTheFramesChoice) {
    hostWordFrame();
    ASSERT_EQ(menu()->actions().size(), 2);
    EXPECT_EQ(unit(0)->text(), QStringLiteral("第 1 单元  初次见面"));
    EXPECT_EQ(lesson(1, 0)->text(), QStringLiteral("第2单元第1课"));
    // Two units of two lessons each; the stored choice ticks unit 0 and its lesson 1.
    EXPECT_EQ(ticks(), (QStringList{"✓·✓", "···"}));
    EXPECT_EQ(find<QLabel>("SelLessonLabel")->text(), QStringLiteral("第1单元第2课"));
}

// Every set-up of a lesson frame builds the menu anew: the unit submenus of the old one go with it.
TEST_F(LessonMenuTest, RebuildingLeavesOnlyTheNewUnitSubmenus) {
    MainWindow& w = hostWordFrame();
    for (int i = 0; i < 3; ++i)
        w.buildLessonMenu();
    // Runs the deleteLater of the replaced menus, so only the two submenus of the last build
    // remain as direct children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    EXPECT_EQ(ticks(), (QStringList{"✓·✓", "···"}));
}

TEST_F(LessonMenuTest, ChoosingALessonOfAnotherUnitMovesBothTicksWritesTheSectionAndReloads) {
    MainWindow& w = hostWordFrame();
    // The VoiceRepeat section keeps kFirstLesson: only the hosted frame's section is written, and
    // the frame takes the new names and reloads once.
    lesson(1, 0)->trigger();
    EXPECT_EQ(ticks(), (QStringList{"···", "✓✓·"}));
    EXPECT_EQ(config.read(settings::WordLearning::kLesson.unitName), QStringLiteral("第 2 单元  在车站"));
    EXPECT_EQ(config.read(settings::WordLearning::kLesson.lesson), QStringLiteral("第2单元第1课"));
    auto* frame = qobject_cast<LessonFrame*>(w.currentFrame());
    EXPECT_EQ(frame->unitName(), QStringLiteral("第 2 单元  在车站"));
    EXPECT_EQ(frame->lessonName(), QStringLiteral("第2单元第1课"));
    EXPECT_EQ(frame->lessonLabel()->text(), QStringLiteral("第2单元第1课"));
    EXPECT_EQ(log.reloads, 1);
    EXPECT_EQ(config.read(settings::VoiceRepeat::kLesson.lesson), QString::fromUtf8(kFirstLesson));
}

TEST_F(LessonMenuTest, ChoosingTheCurrentLessonStillWritesAndReloads) {
    hostWordFrame();
    // With "stale" stored, the check below shows that re-choosing the ticked lesson still writes
    // the section.
    config.write(settings::WordLearning::kLesson.lesson, QStringLiteral("stale"));
    lesson(0, 1)->trigger();
    EXPECT_EQ(ticks(), (QStringList{"✓·✓", "···"}));
    EXPECT_EQ(config.read(settings::WordLearning::kLesson.lesson), QStringLiteral("第1单元第2课"));
    EXPECT_EQ(log.reloads, 1);
}

TEST_F(LessonMenuTest, AStoredLessonNoLongerInTheContentLeavesNothingTicked) {
    config.write(settings::WordLearning::kLesson.unitName, QStringLiteral("旧单元"));
    config.write(settings::WordLearning::kLesson.lesson, QStringLiteral("旧课"));
    makeWindow().show();
    openItem(1);
    clickBarButton("BarButton1");
    // Stored names missing from the catalog match no item, so nothing is ticked.
    EXPECT_EQ(ticks(), (QStringList{"···", "···"}));
}

TEST_F(LessonMenuTest, SelectLessonGoesIntoTheFullScreenMenuOnceBetweenItsSeparators) {
    MainWindow& w = hostWordFrame();
    // A second set-up, to show SelectLesson is not added again: six items, with the menu itself at
    // index 3 between separators.
    clickBarButton("BarButton1");  // a second set-up
    const QList<QAction*> items = w.fullScreenMenu()->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), QStringLiteral("选择课程"));
    EXPECT_EQ(items[3]->objectName(), QStringLiteral("SelectLesson"));
    EXPECT_EQ(items[3]->menu(), menu());
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5]->text(), QStringLiteral("返回(ESC)"));
}

TEST_F(LessonMenuTest, AChoiceWhileAFrameWithoutTheMenuIsHostedOnlyMovesTheTicks) {
    MainWindow& w = hostWordFrame();
    openItem(0);
    clickBarButton("BarButton2");  // the kana chart stand-in
    ASSERT_EQ(w.currentFrame()->objectName(), QStringLiteral("VoiceFrame2"));
    // VoiceFrame2 has no lesson menu, so the choice only moves the ticks: the section keeps its
    // value and there is no reload.
    lesson(1, 1)->trigger();
    EXPECT_EQ(ticks(), (QStringList{"···", "✓·✓"}));
    EXPECT_EQ(config.read(settings::WordLearning::kLesson.lesson), QStringLiteral("第1单元第2课"));
    EXPECT_EQ(log.reloads, 0);
}

TEST_F(LessonMenuTest, AnUnreadableCourseRaisesTheContentErrorAndKeepsTheMenu) {
    hostWordFrame();
    catalog.fail = true;
    // The throw leaves the previous two-unit menu in place.
    EXPECT_THROW(window->buildLessonMenu(), Error);
    EXPECT_EQ(menu()->actions().size(), 2);
}

}  // namespace
}  // namespace yx
