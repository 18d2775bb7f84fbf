#pragma once
// LessonMenu: the two-level popup menu from which the learner picks the unit and lesson of
// the hosted lesson frame — units on the first level, their lessons on the second, ticks at the frame's
// current choice (built by LessonChoiceMenu). A choice is written to the frame's section of the
// configuration file and the frame reloads. The same menu is shown inside the full-screen context menu as
// "选择课程".

#include <QObject>
#include <functional>

#include "frames/common/LessonChoiceMenu.h"

class QMenu;
class QWidget;

namespace yx {

class ConfigIni;
class LessonFrame;
class Skin;

class LessonMenu : public QObject {
    Q_OBJECT
public:
    // `currentFrame` gives the hosted frame when it is one of the lesson frames, else null.
    LessonMenu(LessonCatalog& catalog, ConfigIni& config, const Skin& skin,
               std::function<LessonFrame*()> currentFrame, QWidget* parent);

    QMenu* menu() const { return choice_->menu(); }

    // Rebuilds the menu from the catalog with ticks at the current frame's unit and lesson, and puts it into
    // `fullScreenMenu` as item 3 "选择课程" unless it is already there.
    void rebuild(QMenu* fullScreenMenu);
    // Pops the menu up at `globalPos` in the skin's colours.
    void popUp(QPoint globalPos);

    static constexpr int kSelectLessonIndex = 3;
    // Removes "选择课程" from `fullScreenMenu` when it is there.
    static void removeFromFullScreenMenu(QMenu* fullScreenMenu);

private:
    // The choice made in the menu goes to the hosted lesson frame, which reloads.
    void lessonChosen(const QString& unit, const QString& lesson);

    ConfigIni& config_;
    const Skin& skin_;
    std::function<LessonFrame*()> currentFrame_;
    LessonChoiceMenu* choice_;
};

}  // namespace yx
