#pragma once
// What the three pages of the word review frame (recall, listen-and-choose, dictation) share: the hooks to
// their frame, and the texts of their counters and prompts.

#include <QFont>
#include <QString>

#include <functional>

namespace yx {

// What a review page asks of its frame.
struct ReviewPageHooks {
    // Plays a word's clip with the frame's reading speed and mute box.
    std::function<void(const QString& soundCode)> play;
    // The lesson under review, for the messages at the end of a round.
    std::function<QString()> lesson;
    // Loads the lesson again after the load delay and starts the page's round anew.
    std::function<void()> restart;
    // OK after a finished round: what comes next (the next mode, the lesson hint).
    std::function<void()> roundConfirmed;
};

// "完成:" + n, "总共:" + n; with no number, the bare captions.
QString doneText(int done);
QString totalText(int total);
QString doneCaption();
QString totalCaption();
// The font of the "完成:" and "总共:" counters on every drill and review page: bold, as one set.
QFont counterFont();

}  // namespace yx
