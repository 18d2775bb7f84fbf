#pragma once
// The meeting point of the full-screen display and the page that hosts it (the word browse page while
// learnState is 1, the text reading page while it is 9). The display implements FullScreenDisplay; the host
// implements FullScreenHost, a set of commands and texts: the display never touches the host's widgets.

#include <QString>

#include "ui/KanaAccentLabel.h"

namespace yx {

class FullScreenDisplay {
public:
    virtual ~FullScreenDisplay() = default;
    virtual bool isShowing() const = 0;
    // Shows the display over the whole screen, filled from the current host.
    virtual void showDisplay() = 0;
    // Texts of the top bar, of the two lines (Japanese and Chinese) and of the position under the play
    // button.
    virtual void setLessonText(const QString& lesson) = 0;
    virtual void setLines(const QString& japanese, const QString& chinese) = 0;
    // The accent marked on the Japanese line (none for a sentence or a word of unknown accent).
    virtual void setAccent(const KanaAccent& accent) = 0;
    virtual void setPosition(const QString& position) = 0;
    // Gives the keyboard focus to the display.
    virtual void focusDisplay() = 0;
    // The "停止播放" command of the display's menu: stops the host's automatic playback.
    virtual void stopPlayback() = 0;
};

class FullScreenHost {
public:
    virtual ~FullScreenHost() = default;
    // What the display shows: the top bar's text, the current row's two lines and its position "n/m".
    virtual QString fullScreenLesson() const = 0;
    virtual QString fullScreenJapanese() const = 0;
    virtual QString fullScreenChinese() const = 0;
    virtual KanaAccent fullScreenAccent() const = 0;
    virtual QString fullScreenPosition() const = 0;
    // True while the host's automatic playback runs.
    virtual bool isAutoPlaying() const = 0;
    // Plays the current row once, with the host's tempo and mute.
    virtual void playCurrentOnce() = 0;
    // Starts and stops automatic playback.
    virtual void startAutoPlay() = 0;
    virtual void stopAutoPlay() = 0;
    // Ends automatic playback when it runs, then moves to the previous row (none before the first) or the
    // next row (the first again after the last); the new row is shown and played. They work whether the
    // host is playing, paused or stopped.
    virtual void showPrevious() = 0;
    virtual void showNext() = 0;
};

}  // namespace yx
