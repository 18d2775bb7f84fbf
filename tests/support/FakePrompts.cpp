/*
 * Records each box in `boxes`, then answers with the next queued answer, or Yes for yes/no boxes
 * and Ok otherwise.
 */
#include "FakePrompts.h"

namespace yx::test {

Prompts::Answer FakePrompts::show(Icon icon, Buttons buttons, const QString& text, const QString& title) {
    boxes.push_back({icon, buttons, text, title});
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

}  // namespace yx::test
