#pragma once
// DailyReviewFrame ("ReviewFrame1", "今日复习"): the cards due today across all lessons and the kana, oldest
// due first. Each card shows its word (or kana) and lesson; "显示答案" (Space) shows the word's reading and
// meaning from the course, plays its clip and opens the four judging buttons "忘记 / 困难 / 记得 / 容易"
// (keys 1–4), whose grade goes to the review store. A kana card is asked as listen-and-choose instead: its
// sound plays and four kana stand as choices (keys 1–4 or A–D); a wrong choice is graded "again", a right
// one "good", or "easy" when it came within a few seconds. A kana the course lacks, or without a sound, is
// asked like a word. A day with nothing due says when the next card falls due.
//
// The frame reads the due cards a page at a time (oldest due first) and the number due from the store's
// count, so a day with thousands due opens as fast as a day with ten. A judged card is due tomorrow or later,
// so the next page is simply today's first due cards again; a card graded "忘记" comes back tomorrow, not
// again today.

#include <QString>

#include <array>
#include <vector>

#include "frames/common/LearningFrame.h"
#include "frames/common/TempClipLoader.h"
#include "frames/voice/KanaDrill.h"
#include "review/ReviewStore.h"

class QLabel;
class QPushButton;

namespace yx {

struct FrameServices;
class JudgingButtons;
class StatisticsWindow;

class DailyReviewFrame : public LearningFrame {
    Q_OBJECT
public:
    enum class Phase {
        Empty,      // nothing (more) due today
        Asking,     // the card's front shows
        Answering,  // the answer shows and the judging buttons are on
        Choosing,   // a kana card's sound played, its four choices wait for one to be picked
    };
    static constexpr int kChoices = 4;

    DailyReviewFrame(FrameServices& services, QWidget* parent);

    void setUp() override;

    Phase phase() const { return phase_; }
    // How many due cards are read from the store at a time.
    static constexpr int kPageSize = 20;

    // The page of due cards not yet judged, the current one first.
    const std::vector<ReviewCard>& cards() const { return cards_; }
    // The cards still due today, this page's and the rest.
    int remaining() const { return remaining_; }

    // Shows the answer of the current card and plays its clip.
    void showAnswer();
    // Judges the current card with `grade` and shows the next one.
    void judge(Grade grade);
    // Picks the kana choice at `position` (0 = A … 3 = D) and grades it; nothing unless choosing.
    void choose(int position);
    // The kana choices shown while choosing: record numbers of the course's kana, and the right position.
    const KanaQuestion& kanaQuestion() const { return kanaQuestion_; }

private:
    void enterAsking();
    void enterAnswering();
    void enterEmpty();
    // Asks the kana card `card` as listen-and-choose; false when the course has no sound for it.
    bool enterChoosing(const ReviewCard& card);
    // Shows or hides "显示答案" and the four judging buttons (hidden while a kana is chosen by ear).
    void setJudgingButtonsVisible(bool visible);
    // The record number of the kana `text` in the course's kana and its script; 0 when it is not there.
    int kanaRecordOf(const QString& text, KanaScript& script);
    // Writes `grade` for the current card, taken `seconds`, and asks the next one.
    void finishCard(Grade grade, double seconds);
    // Reads the next page of due cards and today's due count.
    void loadDueCards();
    void showRemaining();
    // "reading　meaning" of a word card from the course; empty for kana or a word the course lacks.
    QString answerOf(const ReviewCard& card) const;

    void openStatistics();

    FrameServices& services_;
    Phase phase_ = Phase::Empty;
    std::vector<ReviewCard> cards_;
    int remaining_ = 0;
    qint64 askedAtMs_ = 0;
    QLabel* remainingLabel_ = nullptr;
    QLabel* lessonLabel_ = nullptr;
    QLabel* cardLabel_ = nullptr;
    QLabel* answerLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPushButton* showAnswerButton_ = nullptr;
    std::array<QPushButton*, 4> gradeButtons_{};
    std::array<QPushButton*, kChoices> choiceButtons_{};
    KanaSet kanaSet_;
    bool kanaLoaded_ = false;
    KanaScript kanaScript_ = KanaScript::Hiragana;
    KanaQuestion kanaQuestion_;
    TempClipLoader clipLoader_;
    QPushButton* statisticsButton_ = nullptr;
    StatisticsWindow* statisticsWindow_ = nullptr;
    JudgingButtons* answerKeys_ =
        nullptr;  // keys of the choices, "显示答案" and the grades; the mouse settles
};

}  // namespace yx
