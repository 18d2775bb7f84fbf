#pragma once
// DailyReviewFrame ("ReviewFrame1", "今日复习"): the cards due today across all lessons and the kana, oldest
// due first. Each card shows its word (or kana) and lesson; "显示答案" (Space) shows the word's reading and
// meaning from the course, plays its clip and opens the four judging buttons "忘记 / 困难 / 记得 / 容易"
// (keys 1–4), whose grade goes to the review store. A day with nothing due says when the next card falls due.
//
// The frame reads the due cards a page at a time (oldest due first) and the number due from the store's
// count, so a day with thousands due opens as fast as a day with ten. A judged card is due tomorrow or later,
// so the next page is simply today's first due cards again; a card graded "忘记" comes back tomorrow, not
// again today.

#include <QString>

#include <array>
#include <vector>

#include "frames/common/LearningFrame.h"
#include "review/ReviewStore.h"

class QLabel;
class QPushButton;

namespace yx {

struct FrameServices;
class StatisticsWindow;

class DailyReviewFrame : public LearningFrame {
    Q_OBJECT
public:
    enum class Phase {
        Empty,      // nothing (more) due today
        Asking,     // the card's front shows
        Answering,  // the answer shows and the judging buttons are on
    };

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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enterAsking();
    void enterAnswering();
    void enterEmpty();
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
    QPushButton* statisticsButton_ = nullptr;
    StatisticsWindow* statisticsWindow_ = nullptr;
};

}  // namespace yx
