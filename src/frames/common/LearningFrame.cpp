#include "frames/common/LearningFrame.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/ConfigIni.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "ui/ElidedLabel.h"

namespace yx {

LearningFrame::LearningFrame(const QString& componentName, QWidget* parent) : QFrame(parent) {
    setObjectName(componentName);
}

LessonFrame::LessonFrame(FrameServices& services, const QString& componentName, const LessonKeys& keys,
                         QWidget* parent)
    : LearningFrame(componentName, parent), services_(services), keys_(keys) {
    // A long lesson name is cut short in its bar and shown whole as the label's tooltip.
    SelLessonLabel = new ElidedLabel(this);
    SelLessonLabel->setObjectName(QStringLiteral("SelLessonLabel"));
    SelLessonLabel->setCursor(Qt::PointingHandCursor);
    // A link that opens the lesson menu; greyed while the frame plays or drills.
    SelLessonLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #1a56b0; text-decoration: underline; }"
                       "QLabel:disabled { color: #9aa3ad; }"));
    SelLessonLabel->installEventFilter(this);
    hint_ = std::make_unique<LessonHint>(services_.app.clock, SelLessonLabel,
                                         [this] { return services_.fullScreenShowing(); });
}

LessonFrame::~LessonFrame() = default;

void LessonFrame::readLessonChoice(const ConfigIni& config) {
    unitName = config.read(keys_.unitName);
    Lesson = config.read(keys_.lesson);
    SelLessonLabel->setText(Lesson);
}

void LessonFrame::takeLessonChoice(const QString& unit, const QString& lesson, ConfigIni& config) {
    unitName = unit;
    Lesson = lesson;
    SelLessonLabel->setText(Lesson);
    config.write(keys_.unitName, unitName);
    config.write(keys_.lesson, Lesson);
}

void LessonFrame::cleanUp() {
    hint_->timer().stop();
    hint_->close();
}

void LessonFrame::startHintOnFirstRuns() {
    if (services_.state.hintShowCount < kHintShowLimit)
        hint_->start();
}

void LessonFrame::closeHintOnResize(QWidget* panel) {
    hintPanel_ = panel;
    panel->installEventFilter(this);
}

bool LessonFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SelLessonLabel && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The balloon goes before the menu opens.
            hint_->close();
            emit lessonMenuRequested(mouse->globalPosition().toPoint());
            return true;
        }
    }
    if (watched == hintPanel_ && event->type() == QEvent::Resize)
        hint_->close();
    return LearningFrame::eventFilter(watched, event);
}

}  // namespace yx
