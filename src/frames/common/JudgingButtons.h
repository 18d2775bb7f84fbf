#pragma once
// JudgingButtons: the buttons and keys that answer on a drill page.
//
// Keys: each key names one or more buttons; a key press that reaches the page clicks the first of them that
// is visible and enabled, so one key serves the buttons of each phase ("1" is "记 得" while asking and
// "正 确" while confirming). A held key's repeats answer nothing. Each button's tooltip names its keys.
//
// Settling: when the buttons change (another page of buttons, the next word), they ignore the mouse for
// kSettleMs on the clock, so the second click of a double-click does not land on a button the learner has
// not seen yet.

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace yx {

class Clock;

class JudgingButtons : public QObject {
public:
    static constexpr int kSettleMs = 300;

    // Watches the key presses that reach `page`; the page takes the focus on a click.
    JudgingButtons(QWidget* page, Clock& clock);

    // `button` answers to `keys` and to the mouse once settled; its tooltip names the keys.
    void add(QAbstractButton* button, std::initializer_list<int> keys);
    // `key` runs `action` when no visible button answers to it; `action` says whether it acted.
    void addAction(int key, std::function<bool()> action);
    // The buttons changed: the mouse is ignored for the next kSettleMs.
    void changed();
    // True once kSettleMs have passed since the last change.
    bool settled() const;
    // Gives the page the focus while it shows, so that the keys reach it.
    void focusPage();

    // The name of `key` for a tooltip: "1", "A", "空格", "回车".
    static QString keyName(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(int key);
    bool isButton(QObject* object) const;

    QWidget* page_;
    Clock& clock_;
    std::vector<std::pair<int, QAbstractButton*>> keys_;
    std::vector<QAbstractButton*> buttons_;
    std::vector<std::pair<int, std::function<bool()>>> actions_;
    qint64 changedAtMs_ = std::numeric_limits<qint64>::min() / 2;
};

}  // namespace yx
