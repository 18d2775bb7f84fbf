/*
 * Records whether an input method composition is open from each input method event, and uses that
 * state to decide what Enter and the leave-when-empty key do.
 */
#include "frames/common/AnswerEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace yx {

AnswerEdit::AnswerEdit(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void AnswerEdit::inputMethodEvent(QInputMethodEvent* event) {
    // An empty preedit means the composition has just been committed or cancelled.
    composing_ = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void AnswerEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        if (keyLeftWhenEmpty_ != 0 && event->key() == keyLeftWhenEmpty_ && text().isEmpty() && !composing_ &&
            event->modifiers() == Qt::NoModifier) {
            // An ignored key event goes on to the parent widget, so the page handles the key.
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Enter is always accepted, so it never reaches the page, even when nothing is submitted;
    // auto-repeat is dropped so holding Enter submits only once.
    event->accept();
    if (!composing_ && !event->isAutoRepeat())
        emit answerSubmitted(text());
}

}  // namespace yx
