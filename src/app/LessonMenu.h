#pragma once
// LessonMenu: the two-level popup menu PopupMenu_Lesson from which the learner picks the unit and lesson of
// the hosted lesson frame — units on the first level, their lessons on the second, ticks at the frame's
// current choice. A choice is written to the frame's section of the configuration file and the frame
// reloads. The same menu is shown inside the full-screen context menu as "选择课程".

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace yx {

class ConfigIni;
class LessonFrame;
class Skin;

// The units and lessons of the content, in table order. A content store that cannot be read raises
// yx::Error.
class LessonCatalog {
public:
    virtual ~LessonCatalog() = default;
    virtual QStringList unitTitles() = 0;
    virtual QStringList lessonNames(const QString& unit) = 0;
};

// The catalog of a content store that offers the same two lists.
template <class Store>
class StoreLessonCatalog : public LessonCatalog {
public:
    explicit StoreLessonCatalog(Store& store) : store_(store) {}
    QStringList unitTitles() override { return store_.unitTitles(); }
    QStringList lessonNames(const QString& unit) override { return store_.lessonNames(unit); }

private:
    Store& store_;
};

class LessonMenu : public QObject {
    Q_OBJECT
public:
    // `currentFrame` gives the hosted frame when it is one of the lesson frames, else null.
    LessonMenu(LessonCatalog& catalog, ConfigIni& config, const Skin& skin,
               std::function<LessonFrame*()> currentFrame, QWidget* parent);

    QMenu* PopupMenu_Lesson() const { return menu_; }

    // Rebuilds the menu from the catalog with ticks at the current frame's unit and lesson, and puts it into
    // `fullScreenMenu` as item 3 "选择课程" unless it is already there.
    void InitLesson_Menu(QMenu* fullScreenMenu);
    // The handler of every lesson item.
    void Select_MenuItemsClick(QAction* lessonItem);
    // Pops the menu up at `globalPos` in the skin's colours.
    void popUp(QPoint globalPos);

    static constexpr int kSelectLessonIndex = 3;
    // Removes "选择课程" from `fullScreenMenu` when it is there.
    static void removeFromFullScreenMenu(QMenu* fullScreenMenu);

private:
    LessonCatalog& catalog_;
    ConfigIni& config_;
    const Skin& skin_;
    std::function<LessonFrame*()> currentFrame_;
    QMenu* menu_;
};

}  // namespace yx
