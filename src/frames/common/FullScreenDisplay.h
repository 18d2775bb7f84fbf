#pragma once
// The meeting point of the full-screen display and the frames that host it (the word learning frame while
// LearnState is 1, the text reading frame while it is 9). The display implements FullScreenDisplay; a host
// implements FullScreenHost, through which the display reads the host's texts and clicks its buttons.

#include <QString>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

namespace yx {

class WorkingTable;

class FullScreenDisplay {
public:
    virtual ~FullScreenDisplay() = default;
    virtual bool isShowing() const = 0;
    // Shows the display over the whole screen, filled from the current host.
    virtual void showDisplay() = 0;
    // Texts of the top bar (LessonLabel), of the two lines (LL_DispLabel, LL_ChineseLabel) and of the
    // position under the play button (LL_JLabel).
    virtual void setLessonText(const QString& lesson) = 0;
    virtual void setLines(const QString& japanese, const QString& chinese) = 0;
    virtual void setPosition(const QString& position) = 0;
    // Gives the keyboard focus to the display.
    virtual void focusDisplay() = 0;
    // The "停止播放" command of the display's menu: stops the host's automatic playback.
    virtual void stopPlayback() = 0;
};

// The host controls that the display reads and clicks.
struct FullScreenHostControls {
    QLabel* SelLessonLabel = nullptr;
    QLabel* LL_DispLabel = nullptr;
    QLabel* LL_ChineseLabel = nullptr;
    WorkingTable* ABSQuery_Temp = nullptr;  // row number and count give the position
    QSlider* sTrackBar1 = nullptr;          // tempo of a play
    QCheckBox* sCheckBox2 = nullptr;        // mute of a play
    QAbstractButton* sBitBtn1 = nullptr;    // play
    QAbstractButton* sBitBtn3 = nullptr;    // stop
    QAbstractButton* sBitBtn4 = nullptr;    // previous
    QAbstractButton* sBitBtn5 = nullptr;    // next
};

class FullScreenHost {
public:
    virtual ~FullScreenHost() = default;
    virtual FullScreenHostControls fullScreenControls() = 0;
};

}  // namespace yx
