#pragma once
// AnswerEdit: the box where a learner types an answer (a spelling, a dictation), in Japanese through an
// input method (fcitx5 or ibus with Mozc). The Enter that commits a composition belongs to the input
// method; an answer is submitted only by an Enter pressed while no composition is open. Keys given to
// leaveKeyWhenEmpty go on to the page while the box is empty, so the page's own keys work before typing.

#include <QLineEdit>

namespace yx {

class AnswerEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerEdit(QWidget* parent = nullptr);

    // True while the input method holds an uncommitted composition.
    bool composing() const { return composing_; }
    // While the box is empty and no composition is open, `key` is not typed but left to the parent.
    void leaveKeyWhenEmpty(int key) { keyLeftWhenEmpty_ = key; }

signals:
    // Enter with no composition open.
    void answerSubmitted(const QString& text);

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool composing_ = false;
    int keyLeftWhenEmpty_ = 0;
};

}  // namespace yx
