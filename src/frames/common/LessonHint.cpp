/*
 * Shows a balloon pointing at a lesson label after a delay. start arms the timer, and its callback
 * showBalloon stops it, asks suppressed and, unless told not to, shows the balloon for kShowMs.
 * close hides it.
 */
#include "frames/common/LessonHint.h"

#include <QLabel>

#include <cmath>

#include "ui/BalloonHint.h"

namespace yx {

LessonHint::LessonHint(Clock& clock, QLabel* lessonLabel, std::function<bool()> suppressed)
    : label_(lessonLabel),
      suppressed_(std::move(suppressed)),
      balloon_(new BalloonHint(clock, lessonLabel)),
      delayTimer_(clock, kDelayMs) {
    balloon_->setObjectName(QStringLiteral("CnHintWindow1"));
    delayTimer_.setCallback([this] { showBalloon(); });
}

LessonHint::~LessonHint() = default;

void LessonHint::start(int ms) {
    delayTimer_.start(ms);
}

void LessonHint::close() {
    balloon_->hideHint();
}

void LessonHint::showBalloon() {
    // The timer is stopped before the suppression check, so a suppressed attempt is not retried.
    delayTimer_.stop();
    if (suppressed_())
        return;
    const QPoint topLeft = label_->mapToGlobal(QPoint(0, 0));
    // For example, a label 100 px wide with its top left at global (200, 50) gives lround(33.33) =
    // 33, so the point is (233, 50).
    const QPoint point(topLeft.x() + static_cast<int>(std::lround(label_->width() / 3.0)), topLeft.y());
    balloon_->showHint(point, QString::fromUtf8(kText), QString::fromUtf8(kTitle), kShowMs,
                       BalloonHint::Position::DownRight);
}

}  // namespace yx
