#pragma once
// The settings bar of the word frames (object name "sPanel1"): plays per word, pause, random order, mute,
// reading speed and the lesson label, bound to the frame's section of the configuration file (the speed to
// [System] Tempo). The word learning and the word review frames build it alike, each on its own section.

#include <functional>

#include "core/Settings.h"

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;
class QWidget;

namespace yx {

class ConfigIni;
class SettingsBar;

struct WordSettingsKeys {
    PlaybackKeys playback;
    BoolKey randomOrder;
};

// What the frame does after the learner's change, beyond storing it.
struct WordSettingsHandlers {
    std::function<void(bool)> randomOrderChanged;
    std::function<void(bool)> muteChanged;
};

struct WordSettingsControls {
    SettingsBar* settingsPanel = nullptr;
    QSpinBox* speakTimesSpin = nullptr;   // 发音次数, 1 … 99
    QSpinBox* pauseSpin = nullptr;        // 间隔时间, 1 … 9
    QCheckBox* randomOrderBox = nullptr;  // 随机顺序
    QCheckBox* muteBox = nullptr;         // 关闭声音
    QSlider* speedSlider = nullptr;       // 朗读速度, −50 … 50
};

// Builds the bar with the frame's `lessonLabel` taking the rest of its row. `loading` is the frame's
// guard flag: while it is set, changes store nothing and run no handler.
WordSettingsControls buildWordSettingsBar(ConfigIni& config, const bool& loading,
                                          const WordSettingsKeys& keys, QLabel* lessonLabel,
                                          WordSettingsHandlers handlers, QWidget* parent);

}  // namespace yx
