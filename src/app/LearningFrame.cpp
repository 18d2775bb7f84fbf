/*
 * Gives each learning frame its component name as its object name. Lesson frames also get the
 * lesson label and keep and save the unit and lesson they study. An event filter on the frame
 * catches a left-button release on the label and turns it into SelLessonLabelClick, which by
 * default asks for the lesson menu.
 */
#include "app/LearningFrame.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/ConfigIni.h"
#include "ui/ElidedLabel.h"

namespace yx {

LearningFrame::LearningFrame(const QString& componentName, QWidget* parent) : QFrame(parent) {
    setObjectName(componentName);
}

LessonFrame::LessonFrame(const QString& componentName, const LessonKeys& keys, QWidget* parent)
    : LearningFrame(componentName, parent), keys_(keys) {
    // A long lesson name is cut short in its bar and shown whole as the label's tooltip.
    SelLessonLabel = new ElidedLabel(this);
    SelLessonLabel->setObjectName(QStringLiteral("SelLessonLabel"));
    SelLessonLabel->setCursor(Qt::PointingHandCursor);
    SelLessonLabel->installEventFilter(this);
}

// Reads both keys of the frame's own section, named by the LessonKeys the frame was made with.
// Only the lesson is shown in the label.
void LessonFrame::readLessonChoice(const ConfigIni& config) {
    UnitNameStr = config.read(keys_.unitName);
    Lesson = config.read(keys_.lesson);
    SelLessonLabel->setText(Lesson);
}

// The choice is kept and shown before it is written to the configuration.
void LessonFrame::takeLessonChoice(const QString& unit, const QString& lesson, ConfigIni& config) {
    UnitNameStr = unit;
    Lesson = lesson;
    SelLessonLabel->setText(Lesson);
    config.write(keys_.unitName, UnitNameStr);
    config.write(keys_.lesson, Lesson);
}

// Only a left-button release on the label is consumed. Its position is passed in global
// coordinates so the menu can open where the pointer is. Every other event goes on to the base
// filter.
bool LessonFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SelLessonLabel && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            SelLessonLabelClick(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return LearningFrame::eventFilter(watched, event);
}

}  // namespace yx
