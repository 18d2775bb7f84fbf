/*
 * Builds settings-bar controls whose value changes are written to their configuration key and then
 * passed to an optional follow-up. Nothing runs while the guard flag is set. The track bars show
 * their dragged position in a tooltip above the handle.
 */
#include "frames/common/SettingControls.h"

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include "core/ConfigIni.h"
#include "core/Error.h"

namespace yx {

// The style option is built with the given position instead of the slider's stored value, so the
// handle rectangle matches where the drag is. The tip is placed 28 pixels above the top of the
// handle, centred on it.
void showPositionTip(QSlider* slider, int position) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QToolTip::showText(slider->mapToGlobal(QPoint(handle.center().x(), handle.top() - 28)),
                       QString::number(position), slider);
}

QSpinBox* SettingControls::spinEdit(QWidget* parent, const QString& name, const IntKey& key, int min, int max,
                                    std::function<void(int)> changed) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(min, max);
    // The value is set before the handler is connected, so this first setting writes nothing to
    // the configuration.
    spin->setValue(min);
    // The spin box is the connection's context, so the handler ends with the widget. The handler
    // uses this object's config and guard, so these controls must outlive the widget.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, guardedSlot([this, key, changed](int value) {
                         if (guard_)
                             return;
                         config_.write(key, value);
                         if (changed)
                             changed(value);
                     }));
    return spin;
}

QCheckBox* SettingControls::checkBox(QWidget* parent, const QString& name, const QString& caption,
                                     const BoolKey& key, std::function<void(bool)> changed) {
    // No initial state is set; toggled fires only on a change, so building the box writes nothing.
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    QObject::connect(box, &QCheckBox::toggled, box, guardedSlot([this, key, changed](bool checked) {
                         if (guard_)
                             return;
                         config_.write(key, checked);
                         if (changed)
                             changed(checked);
                     }));
    return box;
}

// Only sliderMoved is connected, which fires while the handle is dragged, so the tooltip shows for
// drags and not for values set in code. No configuration key is involved.
QSlider* SettingControls::unboundTrackBar(QWidget* parent, const QString& name, int min, int max, int step) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(min, max);
    slider->setPageStep(step);
    slider->setTickInterval(step);
    slider->setTickPosition(QSlider::TicksBothSides);
    QObject::connect(slider, &QSlider::sliderMoved, slider,
                     [slider](int position) { showPositionTip(slider, position); });
    return slider;
}

QSlider* SettingControls::trackBar(QWidget* parent, const QString& name, const IntKey& key, int min, int max,
                                   int step, std::function<void(int)> changed) {
    QSlider* slider = unboundTrackBar(parent, name, min, max, step);
    // valueChanged fires for drags, keys, clicks and values set in code alike, so a frame that
    // sets the slider outside its guard writes the key and runs the follow-up.
    QObject::connect(slider, &QSlider::valueChanged, slider, guardedSlot([this, key, changed](int value) {
                         if (guard_)
                             return;
                         config_.write(key, value);
                         if (changed)
                             changed(value);
                     }));
    return slider;
}

}  // namespace yx
