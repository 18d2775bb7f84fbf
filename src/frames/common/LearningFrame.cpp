/*
 * LearningFrame adds only empty virtual hooks to QFrame. LessonFrame builds the lesson label and
 * watches it for left-button releases, which close the hint and ask for the lesson menu. It keeps
 * the unit and lesson read from or written to the frame's configuration keys. It also owns the
 * hint balloon, which closes on a click, on a resize of the watched panel, or in cleanUp.
 */
#include "frames/common/LearningFrame.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/ConfigIni.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/common/SettingsBar.h"
#include "ui/ElidedLabel.h"

namespace yx {

LearningFrame::LearningFrame(QWidget* parent) : QFrame(parent) {}

LessonFrame::LessonFrame(FrameServices& services, const LessonKeys& keys, QWidget* parent)
    : LearningFrame(parent), services_(services), keys_(keys) {
    // A long lesson name is cut short in its bar and shown whole as the label's tooltip.
    lessonLabel_ = new ElidedLabel(this);
    lessonLabel_->setObjectName(QStringLiteral("SelLessonLabel"));
    lessonLabel_->setCursor(Qt::PointingHandCursor);
    // A link that opens the lesson menu; greyed while the frame plays or drills.
    lessonLabel_->setStyleSheet(
        QStringLiteral("QLabel { color: #1a56b0; text-decoration: underline; }"
                       "QLabel:disabled { color: #9aa3ad; }"));
    lessonLabel_->installEventFilter(this);
    // The hint gets a callback that reads fullScreenShowing() at the moment it is called, not a
    // value fixed now.
    hint_ = std::make_unique<LessonHint>(services_.app.clock, lessonLabel_,
                                         [this] { return services_.fullScreenShowing(); });
}

// Defined here, where LessonHint is a complete type, because unique_ptr needs the full type to
// delete it.
LessonFrame::~LessonFrame() = default;

void LessonFrame::readLessonChoice(const ConfigIni& config) {
    unitName_ = config.read(keys_.unitName);
    lessonName_ = config.read(keys_.lesson);
    // Only the lesson is shown; the unit is kept but not displayed.
    lessonLabel_->setText(lessonName_);
}

void LessonFrame::takeLessonChoice(const QString& unit, const QString& lesson, ConfigIni& config) {
    unitName_ = unit;
    lessonName_ = lesson;
    lessonLabel_->setText(lessonName_);
    config.write(keys_.unitName, unitName_);
    config.write(keys_.lesson, lessonName_);
}

void LessonFrame::cleanUp() {
    hint_->timer().stop();
    hint_->close();
}

void LessonFrame::startHintOnFirstRuns() {
    // With a limit of 3, counts 0, 1 and 2 start the hint; from 3 on it no longer starts.
    if (services_.state.hintShowCount < kHintShowLimit)
        hint_->start();
}

void LessonFrame::closeHintOnResize(QWidget* panel) {
    hintPanel_ = panel;
    panel->installEventFilter(this);
}

bool LessonFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lessonLabel_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button opens the menu; other releases go on to the base filter.
        if (mouse->button() == Qt::LeftButton) {
            // The balloon goes before the menu opens.
            hint_->close();
            emit lessonMenuRequested(mouse->globalPosition().toPoint());
            return true;
        }
    }
    // The resize still passes on; the balloon is closed, not the event consumed.
    if (watched == hintPanel_ && event->type() == QEvent::Resize)
        hint_->close();
    return LearningFrame::eventFilter(watched, event);
}

SettingsBar* LessonFrame::makeSettingsBar(int height) {
    // settingUpFlag() yields a reference to the member, not a copy of its current value.
    SettingsBar* bar = SettingsBar::framed(services_.app.config, settingUpFlag(), height, this);
    closeHintOnResize(bar);
    return bar;
}

}  // namespace yx
