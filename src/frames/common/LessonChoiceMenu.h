#pragma once
// LessonChoiceMenu: a two-level popup menu of the course from which the learner picks a lesson — units on
// the first level, their lessons on the second, read from the content in table order. It is rebuilt with
// ticks at a given unit and lesson; choosing a lesson moves both ticks to it and its unit and reports the
// choice. The main window's lesson menu and the mini word window's own menu are made of it.

#include <QObject>
#include <QPoint>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace yx {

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

class LessonChoiceMenu : public QObject {
    Q_OBJECT
public:
    // The menu is named "PopupMenu_Lesson" and belongs to `parent`.
    LessonChoiceMenu(LessonCatalog& catalog, const Skin& skin, QWidget* parent);

    QMenu* menu() const { return menu_; }

    // Rebuilds the menu from the catalog: a unit item is ticked when its caption equals `unit`, a lesson
    // item when its caption equals `lesson`; empty names tick nothing. The catalog is read before the menu
    // is touched, so an unreadable content store leaves the menu as it was.
    void rebuild(const QString& unit, const QString& lesson);
    // A lesson item of this menu was chosen: the ticked unit and its lessons lose their ticks, the item and
    // its unit get them, and lessonChosen follows. Anything else is ignored.
    void choose(QAction* lessonItem);
    // Pops the menu up at `globalPos` in the skin's colours.
    void popUp(QPoint globalPos);

signals:
    void lessonChosen(const QString& unit, const QString& lesson);

private:
    LessonCatalog& catalog_;
    const Skin& skin_;
    QMenu* menu_;
};

}  // namespace yx
