#pragma once
// WordReviewFrame ("WordFrame02", "单词复习"): the review of one lesson's words after they have been learnt,
// in three modes taken in order — recall, listen-and-choose and dictation — chosen with the mode buttons of
// its bottom bar. Every mode entry loads the lesson's words into the working table WordTemp (in the
// learner's order; in the word list's own order for listen-and-choose, whose questions follow the learner's
// order) and starts the mode's round on its page. The settings bar is the word frames' one, stored in the
// configuration section [WordFX].

#include <array>

#include "frames/words/WordModeFrame.h"

namespace yx {

class ReviewChoicePage;
class ReviewDictationPage;
class ReviewRecallPage;
struct FrameServices;

class WordReviewFrame : public WordModeFrame {
    Q_OBJECT
public:
    static constexpr int kModes = 3;
    static constexpr int kRecall = 1;
    static constexpr int kListenChoose = 2;
    static constexpr int kDictation = 3;
    // Captions of the mode buttons, by mode 1 … 3.
    static constexpr std::array<const char*, kModes> kModeCaptions = {"回想记忆", "听选记忆", "听写记忆"};
    static constexpr const char* kFinishedText = " 在单词复习中已学习完！可选择新内容进行学习。";
    // The balloon pointing at the lesson label after a finished dictation round.
    static constexpr int kHintAfterRoundMs = 500;

    explicit WordReviewFrame(FrameServices& services, QWidget* parent = nullptr);
    ~WordReviewFrame() override;

    void cleanUp() override;
    // After a choice in the lesson menu: the recall mode, which loads the new lesson.
    void reloadLesson() override;

    ReviewRecallPage& recallPage() { return *recallPage_; }
    ReviewChoicePage& choicePage() { return *choicePage_; }
    ReviewDictationPage& dictationPage() { return *dictationPage_; }

private:
    void buildPages();
    // Leaving a mode: the load timer stops and every page clears.
    void leaveRound() override;
    // The settings bar as the mode wants it (recall: sound on; the others: one play, one second) and the
    // page's own entry.
    void prepareMode(int mode) override;
    // Every page without a round: no timer pending, no question open, nothing shown.
    void clearPages();
    // The load timer again: the lesson is loaded anew and the current mode's round starts from its first
    // word.
    void restartMode();
    void loadWords();

    ReviewRecallPage* recallPage_ = nullptr;
    ReviewChoicePage* choicePage_ = nullptr;
    ReviewDictationPage* dictationPage_ = nullptr;
};

}  // namespace yx
