#include "app/LessonMenu.h"

#include "core/Error.h"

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
      catalog_(catalog),
      config_(config),
      skin_(skin),
      currentFrame_(std::move(currentFrame)),
      menu_(new QMenu(parent)) {
    menu_->setObjectName(QStringLiteral("PopupMenu_Lesson"));
    menu_->menuAction()->setObjectName(kSelectLessonName);
}

void LessonMenu::InitLesson_Menu(QMenu* fullScreenMenu) {
    // Read the catalog before touching the menu, so an unreadable content store leaves the menu as it was.
    const QStringList units = catalog_.unitTitles();
    QList<QStringList> lessons;
    for (const QString& unit : units)
        lessons.append(catalog_.lessonNames(unit));

    menu_->clear();
    const LessonFrame* frame = currentFrame_();
    for (int u = 0; u < units.size(); ++u) {
        QMenu* unitMenu = menu_->addMenu(units[u]);
        unitMenu->setObjectName(QStringLiteral("Unit%1").arg(u + 1));
        QAction* unitItem = unitMenu->menuAction();
        unitItem->setCheckable(true);
        unitItem->setChecked(frame && frame->UnitNameStr == units[u]);
        for (const QString& lesson : lessons[u]) {
            QAction* lessonItem = unitMenu->addAction(lesson);
            lessonItem->setCheckable(true);
            lessonItem->setChecked(frame && frame->Lesson == lesson);
            connect(lessonItem, &QAction::triggered, this,
                    guardedSlot([this, lessonItem] { Select_MenuItemsClick(lessonItem); }));
        }
    }

    if (fullScreenMenu) {
        const QList<QAction*> items = fullScreenMenu->actions();
        const bool present =
            items.size() > kSelectLessonIndex && items[kSelectLessonIndex] == menu_->menuAction();
        if (!present) {
            menu_->menuAction()->setText(kSelectLessonCaption);
            fullScreenMenu->insertAction(items.value(kSelectLessonIndex), menu_->menuAction());
        }
        applyMenuTheme(fullScreenMenu, skin_);
    }
    applyMenuTheme(menu_, skin_);
}

void LessonMenu::Select_MenuItemsClick(QAction* lessonItem) {
    QAction* chosenUnit = nullptr;
    for (QAction* unitItem : menu_->actions()) {
        QMenu* unitMenu = unitItem->menu();
        if (!unitMenu)
            continue;
        if (unitMenu->actions().contains(lessonItem))
            chosenUnit = unitItem;
        if (unitItem->isChecked()) {
            for (QAction* item : unitMenu->actions())
                item->setChecked(false);
            unitItem->setChecked(false);
        }
    }
    if (!chosenUnit)
        return;
    lessonItem->setChecked(true);
    chosenUnit->setChecked(true);

    LessonFrame* frame = currentFrame_();
    if (!frame)
        return;
    frame->takeLessonChoice(chosenUnit->text(), lessonItem->text(), config_);
    frame->reloadLesson();
}

void LessonMenu::popUp(QPoint globalPos) {
    applyMenuTheme(menu_, skin_);
    menu_->popup(globalPos);
}

void LessonMenu::removeFromFullScreenMenu(QMenu* fullScreenMenu) {
    const QList<QAction*> items = fullScreenMenu->actions();
    if (items.size() > kSelectLessonIndex && items[kSelectLessonIndex]->objectName() == kSelectLessonName)
        fullScreenMenu->removeAction(items[kSelectLessonIndex]);
}

}  // namespace yx
