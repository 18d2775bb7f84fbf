#pragma once
// SettingControls: the controls of a frame's settings bar bound to their keys in the configuration file.
// A change of a control's value — by the learner or by the frame setting it — runs its handler: the value
// is stored under its key and the frame's own follow-up runs. While the frame's guard flag is set (by
// beginSettingUp(), during set-up and loading), the handler does nothing at all.

#include <QString>

#include <functional>

#include "core/Settings.h"

class QCheckBox;
class QSlider;
class QSpinBox;
class QWidget;

namespace yx {

class ConfigIni;

// Shows a track bar's position in a tip just above its handle (the track bars' position tooltip).
void showPositionTip(QSlider* slider, int position);

class SettingControls {
public:
    SettingControls(ConfigIni& config, const bool& guard) : config_(config), guard_(guard) {}

    // A spin edit from `min` to `max`, storing its value under `key`.
    QSpinBox* spinEdit(QWidget* parent, const QString& name, const IntKey& key, int min, int max,
                       std::function<void(int)> changed = {});
    // A check box captioned `caption`, storing its state under `key`.
    QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const BoolKey& key,
                        std::function<void(bool)> changed = {});
    // A horizontal track bar from `min` to `max` with page steps and ticks every `step` on both sides and
    // the position shown above the handle while dragging, storing its position under `key`.
    QSlider* trackBar(QWidget* parent, const QString& name, const IntKey& key, int min, int max, int step,
                      std::function<void(int)> changed = {});
    // The same track bar, its position stored nowhere (read by its frame when it is needed).
    static QSlider* unboundTrackBar(QWidget* parent, const QString& name, int min, int max, int step);

private:
    ConfigIni& config_;
    const bool& guard_;
};

}  // namespace yx
