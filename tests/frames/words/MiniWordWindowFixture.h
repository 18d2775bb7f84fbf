#pragma once
// The mini word window on a manual clock beside a word learning frame: the word frame's course with a
// second unit and lesson, the window's lesson menu read from that course, and a plain window standing in
// for the main window (the frame's host once the frame is opened).

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <memory>

#include "WordFrameFixture.h"
#include "content/ContentStore.h"
#include "frames/common/LessonChoiceMenu.h"
#include "frames/words/MiniWordWindow.h"

namespace yx::test {

inline const QString kUnit1 = QStringLiteral("第 1 单元  测试");
inline const QString kUnit2 = QStringLiteral("第 2 单元  再测");
inline const QString kLesson3 = QStringLiteral("测试第4课");

class MiniWordWindowTest : public WordFrameTest {
protected:
    MiniWordWindowTest() {
        content.unit(kUnit2);
        content.lesson(kLesson1, kUnit2);
        content.lesson(kLesson3, kUnit2);
        content.word(kLesson3, "猫", "ねこ", "neko", "名", "猫", "QELTD040101");
        content.word(kLesson3, "犬", "いぬ", "inu", "名", "狗", "QELTD040102");
        config.write(settings::MiniWindow::kLesson.unitName, kUnit1);
        config.write(settings::MiniWindow::kLesson.lesson, kLesson5);
    }

    ~MiniWordWindowTest() override {
        if (mini && mini->isVisible())
            mini->close();
    }

    // The mini window over the main window stand-in (the frame's host when there is one), opened from the
    // navigation bar, with its load and first word done.
    MiniWordWindow& openMini() {
        if (!host) {
            host = std::make_unique<QWidget>();
            host->resize(1002, 666);
            host->show();
        }
        if (!mini)
            mini = std::make_unique<MiniWordWindow>(services, catalog, host.get());
        mini->open();
        clock.advance(2);  // the load, then the first word shown and played
        return *mini;
    }

    // The window's widgets and menu items by their object names.
    template <typename T>
    T* inMini(const char* name) const {
        T* found = mini->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* item(const char* name) const { return inMini<QAction>(name); }
    QMenu* popupMenu() const { return inMini<QMenu>("MiniForm_PopupMenu"); }
    QString word() const { return inMini<QLabel>("LearnDisp_Label")->text(); }
    QString meaning() const { return inMini<QLabel>("ChineseDisp_Label")->text(); }
    static QString code(int word) { return QString::fromUtf8(kWords5[static_cast<size_t>(word)].soundCode); }
    QAction* lessonItem(int unit, int lesson) const {
        return mini->lessonMenu().menu()->actions().at(unit)->menu()->actions().at(lesson);
    }
    // Ticks of the lesson menu as "✓·✓" per unit: the unit, then its lessons.
    QStringList ticks() const {
        QStringList all;
        for (QAction* u : mini->lessonMenu().menu()->actions()) {
            QString line = u->isChecked() ? QStringLiteral("✓") : QStringLiteral("·");
            for (QAction* l : u->menu()->actions())
                line += l->isChecked() ? QStringLiteral("✓") : QStringLiteral("·");
            all << line;
        }
        return all;
    }

    StoreLessonCatalog<ContentStore> catalog{store};
    std::unique_ptr<MiniWordWindow> mini;
};

}  // namespace yx::test
