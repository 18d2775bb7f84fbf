#pragma once
// LessonHint: the balloon that points at a frame's lesson label ("点击这里，选择学习课程！") during the
// program's first starts. Its timer shows it once, 5 s long, pointing from a third of the label's width
// along its top edge, unless the full-screen display is showing at that moment. Made by LessonFrame.

#include <QString>

#include <functional>

#include "core/Clock.h"

class QLabel;

namespace yx {

class BalloonHint;

class LessonHint {
public:
    static constexpr int kDelayMs = 2000;
    static constexpr int kShowMs = 5000;
    static constexpr const char* kTitle = "提示：";
    static constexpr const char* kText = "点击这里，选择学习课程！";

    // `suppressed` is asked when the timer fires (the full-screen display is showing).
    LessonHint(Clock& clock, QLabel* lessonLabel, std::function<bool()> suppressed);
    ~LessonHint();
    LessonHint(const LessonHint&) = delete;
    LessonHint& operator=(const LessonHint&) = delete;

    // Starts the timer with `ms`.
    void start(int ms = kDelayMs);
    // Takes the balloon down (a click on the label, a resize of its panel).
    void close();

    // The timer and the balloon (object name "CnHintWindow1").
    Timer& timer() { return delayTimer_; }
    BalloonHint& balloon() { return *balloon_; }

private:
    void showBalloon();

    QLabel* label_;
    std::function<bool()> suppressed_;
    BalloonHint* balloon_;
    Timer delayTimer_;
};

}  // namespace yx
