#pragma once
// A Prompts double: records every box and answers with the queued answers (or with the default answer of the
// box's buttons: Ok, Ok, Yes, and Ok for "打开文件夹" / "确定").

#include <QString>
#include <deque>
#include <vector>

#include "core/Prompts.h"

namespace yx::test {

class FakePrompts : public Prompts {
public:
    struct Box {
        Icon icon;
        Buttons buttons;
        QString text;
        QString title;
    };

    Answer show(Icon icon, Buttons buttons, const QString& text, const QString& title) override;
    void queueAnswer(Answer a) { answers_.push_back(a); }

    std::vector<Box> boxes;

private:
    std::deque<Answer> answers_;
};

}  // namespace yx::test
