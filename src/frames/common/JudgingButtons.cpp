/*
 * Event filter for a drill page and its buttons. Key presses that reach the page are matched first
 * against button bindings, in the order they were added, then against actions. Mouse presses on
 * registered buttons are swallowed until kSettleMs have passed since changed(), as read from the
 * clock.
 */
#include "frames/common/JudgingButtons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "core/Clock.h"

namespace yx {

JudgingButtons::JudgingButtons(QWidget* page, Clock& clock) : QObject(page), page_(page), clock_(clock) {
    // StrongFocus lets the page take the focus, so key presses reach it and this filter.
    page_->setFocusPolicy(Qt::StrongFocus);
    page_->installEventFilter(this);
}

void JudgingButtons::add(QAbstractButton* button, std::initializer_list<int> keys) {
    QStringList names;
    for (const int key : keys) {
        // One entry per key. A key bound to several buttons keeps them in the order added, which
        // is the order keyPressed tries them.
        keys_.emplace_back(key, button);
        names << keyName(key);
    }
    buttons_.push_back(button);
    button->installEventFilter(this);
    const QString hint = QStringLiteral("快捷键：") + names.join(QStringLiteral(" 或 "));
    // An existing tooltip is kept, with the hint on a new line after it.
    button->setToolTip(button->toolTip().isEmpty() ? hint : button->toolTip() + u'\n' + hint);
}

void JudgingButtons::addAction(int key, std::function<bool()> action) {
    actions_.emplace_back(key, std::move(action));
}

void JudgingButtons::changed() {
    changedAtMs_ = clock_.elapsedMs();
}

bool JudgingButtons::settled() const {
    // changedAtMs_ starts at min/2, so before any change this is true and the subtraction cannot
    // overflow. After a change at 800 ms, a check at 1000 ms gives 200, below 300: unsettled.
    return clock_.elapsedMs() - changedAtMs_ >= kSettleMs;
}

void JudgingButtons::focusPage() {
    QWidget* focused = page_->window()->focusWidget();
    // Leaves the focus where it is when it already lies on the page or one of its children.
    if (page_->isVisible() && focused != page_ && !page_->isAncestorOf(focused))
        page_->setFocus();
}

QString JudgingButtons::keyName(int key) {
    switch (key) {
        case Qt::Key_Space:
            return QStringLiteral("空格");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("回车");
        default:
            // Qt's digit and letter key codes equal their character codes, so Qt::Key_A shows "A".
            return QString(QChar(key));
    }
}

bool JudgingButtons::isButton(QObject* object) const {
    return std::find(buttons_.begin(), buttons_.end(), object) != buttons_.end();
}

bool JudgingButtons::keyPressed(int key) {
    // The keypad's Enter is matched as Return, so a button bound to Return answers both.
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    for (const auto& [bound, button] : keys_) {
        // The first bound button shown within the page and enabled takes the key; later bindings
        // of that key are not tried.
        if (bound == key && button->isVisibleTo(page_) && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    for (const auto& [bound, action] : actions_) {
        // Actions run only when no button took the key. One returning false lets the next action
        // for that key try.
        if (bound == key && action())
            return true;
    }
    return false;
}

bool JudgingButtons::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Only key presses on the page itself count; buttons are watched for the mouse alone.
            if (watched != page_)
                break;
            auto* key = static_cast<QKeyEvent*>(event);
            // With Ctrl, Alt or Meta held, the key is left to shortcuts.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                break;
            const auto bound = [&](const auto& entry) { return entry.first == key->key(); };
            // A held bound key's repeats are swallowed; repeats of unbound keys pass on.
            if (key->isAutoRepeat() && (std::any_of(keys_.begin(), keys_.end(), bound) ||
                                        std::any_of(actions_.begin(), actions_.end(), bound)))
                return true;
            return keyPressed(key->key());
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Presses and double-clicks on registered buttons are swallowed while unsettled;
            // releases pass.
            if (isButton(watched) && !settled())
                return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace yx
