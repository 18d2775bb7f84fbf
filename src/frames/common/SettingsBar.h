#pragma once
// SettingsBar: the bar at the top of a lesson frame with the frame's settings — plays per item,
// pause, random order or loop, mute, reading speed, the lesson label — as groups of a caption and its
// control, in one row or more. Its controls are bound to their keys in the configuration file
// (SettingControls). ModeBar: the bar at the foot of a frame with modes: the current position
// and one button per mode with its done/current picture.

#include <QFrame>
#include <QMargins>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "frames/common/ModeButton.h"
#include "frames/common/SettingControls.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace yx {

// Lays `frame` out as a lesson frame with modes: the settings bar at the top, the pages taking the rest and
// the mode bar at the foot.
void stackModeFrame(QWidget* frame, QWidget* settingsBar, QWidget* pages, QWidget* modeBar);

// A caption label named `name`.
QLabel* captionLabel(QWidget* parent, const char* name, const char* caption);

// How a settings bar is spaced.
struct SettingsBarLook {
    QMargins margins{6, 6, 4, 6};
    int pairSpacing = 3;   // between a caption and its control
    int groupSpacing = 8;  // between groups
    int rowSpacing = 2;    // between rows
};

class SettingsBar : public QFrame {
    Q_OBJECT
public:
    // `loading` is the frame's guard flag: while it is set, changes of the controls write nothing.
    SettingsBar(ConfigIni& config, const bool& loading, SettingsBarLook look, QWidget* parent);
    // The framed bar of rows at a fixed height that the list, word-matching and voice-repeat frames have.
    static SettingsBar* framed(ConfigIni& config, const bool& loading, int height, QWidget* parent);

    SettingControls& controls() { return controls_; }
    QLabel* caption(const char* name, const char* text) { return captionLabel(this, name, text); }

    // Adds one group to the current row; `stretch` goes to the group's last widget (a lesson label or a
    // track bar that takes the rest of the row).
    void addGroup(std::initializer_list<QWidget*> widgets, int stretch = 0);
    // Starts a new row.
    void addRow();
    // The last group of a lesson frame's bar: "学习课程:" (a caption named `captionName`) and the frame's
    // lesson label, which takes the rest of the row and shows a longer name cut short.
    void addLessonGroup(QLabel* lessonLabel, const char* captionName = "sLabel5");
    // The playback groups of a frame that plays a list: "发音次数:", "间隔时间:", its two check boxes
    // together, and "朗读速度" with the track bar taking the rest of the row.
    void addPlaybackGroups(QWidget* speakTimes, QWidget* pause, QWidget* firstBox, QWidget* secondBox,
                           QWidget* speed);

private:
    SettingsBarLook look_;
    SettingControls controls_;
    QVBoxLayout* rows_;
    QHBoxLayout* row_ = nullptr;
};

class ModeBar : public QFrame {
    Q_OBJECT
public:
    // One mode button ("sSpeedButton1" …) per caption, numbered from 1.
    ModeBar(const std::vector<QString>& captions, QWidget* parent);
    template <size_t N>
    ModeBar(const std::array<const char*, N>& captions, QWidget* parent)
        : ModeBar(std::vector<QString>(captions.begin(), captions.end()), parent) {}

    int modes() const { return static_cast<int>(buttons_.size()); }
    ModeButton* button(int mode) const { return buttons_[static_cast<size_t>(mode - 1)]; }
    QString caption(int mode) const { return captions_[static_cast<size_t>(mode - 1)]; }
    // LearnPositionLabel.
    QLabel* positionLabel() const { return position_; }
    // The current mode's picture on its button and its caption as the position; every other button shows
    // done or not done by `done(mode)`.
    void showCurrent(int mode, const std::function<bool(int mode)>& done);
    // Every button shows done.
    void showAllDone();

signals:
    void modeClicked(int mode);

private:
    std::vector<QString> captions_;
    std::vector<ModeButton*> buttons_;
    QLabel* position_;
};

}  // namespace yx
