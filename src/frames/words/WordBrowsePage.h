#pragma once
// WordBrowsePage: page 0 of the word learning frame, "浏览记忆": the lesson's words on the list player. The
// display shows the current word's Japanese line and its meaning line, the grid lists word, part of speech
// and meaning, and automatic playback goes round from the last word to the first.

#include <QString>

#include <functional>

#include "frames/common/ListPlayerPage.h"

namespace yx {

// What the page needs of its frame.
struct BrowsePageHooks {
    std::function<void()> playCurrent;       // plays the current word with the frame's tempo and mute
    std::function<QString()> lessonCaption;  // the text of the frame's lesson label
    QWidget* settingsPanel = nullptr;        // disabled while playback runs
    const bool* loading = nullptr;  // while set (a set-up or load), a row change shows and plays nothing
};

class WordBrowsePage : public ListPlayerPage {
public:
    WordBrowsePage(FrameServices& services, WorkingTable& table, BrowsePageHooks hooks,
                   QWidget* parent = nullptr);
};

}  // namespace yx
