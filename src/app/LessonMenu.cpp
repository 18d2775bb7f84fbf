/*
 * Wraps a LessonChoiceMenu. rebuild refreshes its ticks from the hosted lesson frame and places it
 * in the full-screen menu. A choice goes back to that frame through takeLessonChoice and then
 * reloadLesson, and popUp shows the menu. The hosted frame is asked for through the currentFrame
 * callback each time and is never stored.
 */
#include "app/LessonMenu.h"

#include <QMenu>

#include "frames/common/LearningFrame.h"
#include "ui/MenuTheme.h"

namespace yx {
namespace {

const QString kSelectLessonCaption = QStringLiteral("选择课程");
const QString kSelectLessonName = QStringLiteral("SelectLesson");

}  // namespace

LessonMenu::LessonMenu(LessonCatalog& catalog, ConfigIni& config, const Skin& skin,
                       std::function<LessonFrame*()> currentFrame, QWidget* parent)
    : QObject(parent),
      config_(config),
      skin_(skin),
      currentFrame_(std::move(currentFrame)),
      choice_(new LessonChoiceMenu(catalog, skin, parent)) {
    // removeFromFullScreenMenu is static and finds the entry only by this object name.
    choice_->menu()->menuAction()->setObjectName(kSelectLessonName);
    connect(choice_, &LessonChoiceMenu::lessonChosen, this, &LessonMenu::lessonChosen);
}

void LessonMenu::rebuild(QMenu* fullScreenMenu) {
    const LessonFrame* frame = currentFrame_();
    // With no lesson frame hosted, the menu is rebuilt with an empty unit and an empty lesson.
    choice_->rebuild(frame ? frame->unitName() : QString(), frame ? frame->lessonName() : QString());

    if (fullScreenMenu) {
        QMenu* menu = choice_->menu();
        const QList<QAction*> items = fullScreenMenu->actions();
        // Only slot 3 is checked. The full-screen menu starts as two actions and two separators,
        // so slot 3 lies between the separators. If the menu is shorter, items.value returns null
        // and insertAction appends the entry.
        const bool present =
            items.size() > kSelectLessonIndex && items[kSelectLessonIndex] == menu->menuAction();
        if (!present) {
            menu->menuAction()->setText(kSelectLessonCaption);
            fullScreenMenu->insertAction(items.value(kSelectLessonIndex), menu->menuAction());
        }
        // The theme is applied on every rebuild, so the submenu follows the current skin.
        applyMenuTheme(fullScreenMenu, skin_);
    }
}

void LessonMenu::lessonChosen(const QString& unit, const QString& lesson) {
    LessonFrame* frame = currentFrame_();
    // A choice that arrives when no lesson frame is hosted is dropped.
    if (!frame)
        return;
    frame->takeLessonChoice(unit, lesson, config_);
    frame->reloadLesson();
}

void LessonMenu::popUp(QPoint globalPos) {
    choice_->popUp(globalPos);
}

void LessonMenu::removeFromFullScreenMenu(QMenu* fullScreenMenu) {
    const QList<QAction*> items = fullScreenMenu->actions();
    // The entry is removed only when the action at slot 3 carries the SelectLesson name, so a menu
    // it was never put into is left alone.
    if (items.size() > kSelectLessonIndex && items[kSelectLessonIndex]->objectName() == kSelectLessonName)
        fullScreenMenu->removeAction(items[kSelectLessonIndex]);
}

}  // namespace yx
