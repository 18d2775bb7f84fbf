/*
 * Builds and keeps a two-level QMenu of units and their lessons read from a LessonCatalog. rebuild
 * replaces the whole menu from the catalog, with ticks at a given unit and lesson. Each lesson
 * action's trigger runs choose, which finds the owning unit among the top-level actions, moves the
 * ticks and emits lessonChosen. popUp applies the skin's theme again before showing.
 */
#include "frames/common/LessonChoiceMenu.h"

#include "core/Error.h"

#include <QMenu>

#include "ui/MenuTheme.h"

namespace yx {

LessonChoiceMenu::LessonChoiceMenu(LessonCatalog& catalog, const Skin& skin, QWidget* parent)
    : QObject(parent), catalog_(catalog), skin_(skin), menu_(new QMenu(parent)) {
    menu_->setObjectName(QStringLiteral("PopupMenu_Lesson"));
}

void LessonChoiceMenu::rebuild(const QString& unit, const QString& lesson) {
    // Both lists are read into locals before anything else, so a catalog that throws leaves the
    // existing menu untouched.
    const QStringList units = catalog_.unitTitles();
    QList<QStringList> lessons;
    for (const QString& title : units)
        lessons.append(catalog_.lessonNames(title));

    // The unit submenus are children of the menu, which clear() leaves alive: they go too. Later, since a
    // choice in one of them may be what asked for the new menu.
    for (QMenu* unitMenu : menu_->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Detaching first takes the submenu out of the menu's ownership at once. Deletion waits
        // for the event loop, so a submenu whose action is still delivering its triggered signal
        // is not destroyed under it.
        unitMenu->setParent(nullptr);
        unitMenu->deleteLater();
    }
    menu_->clear();
    for (int u = 0; u < units.size(); ++u) {
        QMenu* unitMenu = menu_->addMenu(units[u]);
        unitMenu->setObjectName(QStringLiteral("Unit%1").arg(u + 1));
        QAction* unitItem = unitMenu->menuAction();
        unitItem->setCheckable(true);
        // An empty unit name ticks nothing, even when a unit's title is empty.
        unitItem->setChecked(!unit.isEmpty() && unit == units[u]);
        for (const QString& name : lessons[u]) {
            QAction* lessonItem = unitMenu->addAction(name);
            lessonItem->setCheckable(true);
            lessonItem->setChecked(!lesson.isEmpty() && lesson == name);
            connect(lessonItem, &QAction::triggered, this,
                    guardedSlot([this, lessonItem] { choose(lessonItem); }));
        }
    }
    applyMenuTheme(menu_, skin_);
}

void LessonChoiceMenu::choose(QAction* lessonItem) {
    QAction* chosenUnit = nullptr;
    // Finds the unit whose submenu holds lessonItem. An item from elsewhere leaves chosenUnit null
    // and nothing changes.
    for (QAction* unitItem : menu_->actions())
        if (unitItem->menu() && unitItem->menu()->actions().contains(lessonItem))
            chosenUnit = unitItem;
    if (!chosenUnit)
        return;
    // Every ticked unit loses its tick, and so does each lesson under it. For example, after
    // rebuild("U1", "L3"), choosing L2 in U2 unticks U1 and L3 before ticking U2 and L2.
    for (QAction* unitItem : menu_->actions()) {
        if (!unitItem->menu() || !unitItem->isChecked())
            continue;
        for (QAction* item : unitItem->menu()->actions())
            item->setChecked(false);
        unitItem->setChecked(false);
    }
    lessonItem->setChecked(true);
    chosenUnit->setChecked(true);
    emit lessonChosen(chosenUnit->text(), lessonItem->text());
}

void LessonChoiceMenu::popUp(QPoint globalPos) {
    // The theme is applied at each popup as well as at rebuild, so the menu always shows in the
    // skin's current colours.
    applyMenuTheme(menu_, skin_);
    menu_->popup(globalPos);
}

}  // namespace yx
