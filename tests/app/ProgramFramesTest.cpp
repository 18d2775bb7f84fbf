/*
 * Checks the frame declarations returned by programFrames. Within a bar item, each kind needs a
 * unique name, a unique position and a unique button, plus a caption and a factory. Then, in a
 * real MainWindow, every declared button must open its own frame and cause exactly one setup. The
 * fixture registers each schema database that has a file, along with one unit and one lesson, so
 * lesson-based frames have something to load.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include <set>

#include "AppEnvironment.h"
#include "app/MainWindow.h"
#include "app/startup/ProgramFrames.h"
#include "content/Schema.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/LessonChoiceMenu.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"

namespace yx {
namespace {

// The program's own declarations and frames, over a small course of one lesson.
class ProgramFramesTest : public ::testing::Test, public test::AppEnvironment {
protected:
    ProgramFramesTest() {
        // Only databases that declare a file are registered.
        for (const schema::Database& database : schema::kDatabases) {
            if (database.file)
                content.database(database.name);
        }
        content.unit(QString::fromUtf8(kFirstUnit));
        content.lesson(QString::fromUtf8(kFirstLesson), QString::fromUtf8(kFirstUnit));
    }

    const FrameRegistry frames = programFrames();
    StoreLessonCatalog<ContentStore> catalog{store};
};

TEST_F(ProgramFramesTest, EveryFrameIsDeclaredOnceWithAButtonOfItsOwn) {
    std::set<QString> names;
    std::set<std::pair<int, int>> places;
    std::set<std::pair<int, std::string>> buttons;
    for (const FrameKind& kind : frames.kinds()) {
        SCOPED_TRACE(kind.name.toStdString());
        EXPECT_TRUE(names.insert(kind.name).second);
        // Positions and button names only need to be unique within the same bar item, so each is
        // keyed by its pair with the item.
        EXPECT_TRUE(places.insert({int(kind.bar.item), kind.bar.position}).second);
        EXPECT_TRUE(buttons.insert({int(kind.bar.item), kind.bar.buttonName}).second);
        EXPECT_FALSE(kind.caption.isEmpty());
        EXPECT_TRUE(bool(kind.create));
    }
    EXPECT_EQ(names.size(), 10u);
}

// Each frame button of the real navigation opens the frame declared with it and sets it up.
TEST_F(ProgramFramesTest, EveryFrameButtonOpensItsDeclaredFrameAndSetsItUp) {
    MainWindow window(services, frames, catalog);
    window.show();
    int setUps = 0;
    // Counts frameSetUp signals, so each click can be checked for exactly one setup.
    QObject::connect(&window.host(), &FrameHost::frameSetUp, [&setUps] { ++setUps; });
    for (const FrameKind& kind : frames.kinds()) {
        SCOPED_TRACE(kind.name.toStdString());
        // Opens the kind's bar item, so the button is looked up in the bar frame that should hold
        // it.
        window.navigationBar()->openItem(int(kind.bar.item), true);
        ASSERT_NE(window.currentBarFrame(), nullptr);
        QToolButton* button = window.currentBarFrame()->button(QLatin1String(kind.bar.buttonName));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), kind.caption);
        EXPECT_EQ(window.currentBarFrame()->buttons().indexOf(button), kind.bar.position);
        ASSERT_TRUE(button->isEnabled());
        const int before = setUps;
        button->click();
        // The kinds are compared by address, so the host must report the registry's own FrameKind.
        ASSERT_EQ(window.host().currentKind(), &kind);
        EXPECT_EQ(window.currentFrame()->objectName(), kind.name);
        EXPECT_EQ(setUps, before + 1);
        // The streamed text is evaluated only when the check fails, that is, when a box exists.
        EXPECT_TRUE(prompts.boxes.empty()) << prompts.boxes.front().text.toStdString();
        prompts.boxes.clear();
    }
    // Closes the last frame while the window still exists.
    window.host().closeCurrentFrame();
}

}  // namespace
}  // namespace yx
