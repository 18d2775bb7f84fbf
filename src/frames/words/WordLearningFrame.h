#pragma once
// WordLearningFrame ("WordFrame01", "单词初记"): the first learning of one lesson's words in four modes taken
// in order — browse with automatic playback, follow-reading, word-by-word and spelling — chosen with the mode
// buttons of its bottom bar. It copies the lesson's words into the working table WordTemp (in order or
// shuffled) at every mode entry, shows the current row on the active page, and keeps its settings bar
// (plays per word, pause, random order, mute, speed, lesson) in the configuration section [WordCJ].
//
// Its browse page drives automatic playback while learnState is 1 and hosts the full-screen display; the
// follow-reading, word-by-word and spelling pages are WordFollowPage, WordByWordPage and WordSpellingPage.

#include <array>
#include <functional>

#include "frames/common/PageTimers.h"
#include "frames/words/WordModeFrame.h"

namespace yx {

class WordBrowsePage;
class WordByWordPage;
class WordFollowPage;
class WordSpellingPage;
struct FrameServices;

class WordLearningFrame : public WordModeFrame {
    Q_OBJECT
public:
    static constexpr int kModes = 4;
    // The modes, numbered as their buttons and their stored values.
    static constexpr int kBrowse = 1;
    static constexpr int kFollow = 2;
    static constexpr int kWordByWord = 3;
    static constexpr int kSpelling = 4;
    // Captions of the mode buttons, by mode 1 … 4.
    static constexpr std::array<const char*, kModes> kModeCaptions = {"浏览记忆", "跟读记忆", "逐词记忆",
                                                                      "拼写记忆"};
    static constexpr const char* kFinishedText = " 在智能记忆中已学习完！可选择新内容进行学习。";

    explicit WordLearningFrame(FrameServices& services, QWidget* parent = nullptr);
    ~WordLearningFrame() override;

    void cleanUp() override;
    // The browse page's automatic playback.
    AutoPlayReceiver* playbackReceiver() override;
    // The follow-reading page's spectrum takes the new skin colours.
    void skinChanged() override;
    // After a choice in the lesson menu: stops the full-screen display's playback when it shows, then
    // enters browse mode, which loads the new lesson.
    void reloadLesson() override;

    WordBrowsePage& browsePage() { return *browse_; }
    WordFollowPage& followPage() { return *follow_; }
    WordByWordPage& wordByWordPage() { return *byWord_; }
    WordSpellingPage& spellingPage() { return *spelling_; }

private:
    void buildPages();
    void setUpPages() override;
    void readSettings() override;
    // Leaving a mode: automatic playback, the page timers and a running recording stop, the pages clear.
    void leaveRound() override;
    // The settings bar as the mode wants it (browse: as stored; follow and word-by-word: one play, one
    // second, sound on), and the page's own entry.
    void prepareMode(int mode) override;
    // Starts the load timer (a reload of the lesson, as the last mode entry set it) after the page timers
    // have been stopped, so that nothing of the round being left acts on the next one.
    void scheduleLoad();
    void loadWords();
    void rowChanged();
    void playCurrent();
    // The end of a word-by-word round (OK: on to spelling) or of a spelling round (OK: the lesson hint).
    void wordByWordDone();
    void spellingDone();

    // What each mode's page does at the end of a load and at a row change of the working table.
    struct PageSteps {
        std::function<void()> firstDisplay;
        std::function<void()> rowChanged;
    };
    // The steps of the page shown; null while the empty page shows.
    const PageSteps* activePage() const;

    WordBrowsePage* browse_ = nullptr;
    WordFollowPage* follow_ = nullptr;
    WordByWordPage* byWord_ = nullptr;
    WordSpellingPage* spelling_ = nullptr;
    PageTimers pageTimers_;
    std::array<PageSteps, kModes> pageSteps_;
    // The stored mute, restored when browse mode returns after a mode that turned the sound on.
    bool storedMute_ = false;
};

}  // namespace yx
