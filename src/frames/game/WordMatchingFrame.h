#pragma once
// WordMatchingFrame ("GameFrame1", "单词连线"): the word matching game over the words of one lesson. The
// lesson's words (those with a meaning and something to show) are loaded in random or stored order into the
// table of words still to deal, with a table of their clips beside it for speaking them, and dealt out at
// most seven at a time: the words top-down in the left column, their meanings in shuffled order in the right
// one, and when "图标提示" is ticked the same small picture beside a word and its meaning. The learner picks
// a word and then its meaning, or the other way about; a right pair is joined by a line, a wrong one is
// undone. A clock of GameTime seconds starts at the deal's first pick and stops when the deal is complete;
// when it runs out the lesson starts again in a new order. The last deal completed wins the lesson.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "frames/common/EffectSound.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/PageTimers.h"
#include "review/ReviewRecorder.h"

class QCheckBox;
class QPixmap;
class QProgressBar;
class QSlider;

namespace yx {

class GameBoard;
class SettingsBar;
struct FrameServices;

class WordMatchingFrame : public LessonFrame {
    Q_OBJECT
public:
    static constexpr int kMaxPairs = 7;
    static constexpr int kDealPauseMs = 1500;
    static constexpr int kWinPauseMs = 1500;
    static constexpr int kClockTickMs = 1000;
    // Seconds per deal when the stored GameTime is below 1.
    static constexpr int kDefaultGameTime = 60;

    // Effect sounds of the program folder.
    static constexpr const char* kHitSound = "OK.wav";
    static constexpr const char* kMissSound = "Fail.wav";
    static constexpr const char* kPassSound = "pass.wav";
    static constexpr const char* kTimeUpSound = "WRONG.wav";
    static constexpr const char* kWinSound = "Win.wav";

    // Where the game stands. Loading and Dealing last until the event loop is next idle; the pauses last
    // kDealPauseMs and kWinPauseMs.
    enum class Phase {
        Idle,       // not set up yet, or cleaned up
        Loading,    // the lesson's words are about to be loaded
        Dealing,    // the next deal is about to be dealt
        Ready,      // a deal on the board; its clock starts at the first pick
        Playing,    // the clock runs
        DealPause,  // a deal completed: the next one follows the pause
        WinPause,   // the last deal completed: the win follows the pause
        Won,        // the lesson won; the board stays empty until the next load
        TimeUp,     // the clock ran out: the warning, then the lesson loads again
    };

    explicit WordMatchingFrame(FrameServices& services, QWidget* parent = nullptr);
    ~WordMatchingFrame() override;

    void setUp() override;
    void cleanUp() override;
    // Stops the deal under way (its pauses and its clock) and loads the lesson now chosen.
    void reloadLesson() override;

    // A pick of cell `number` (1 … 14), as a click on it.
    void pickCell(int number);

    Phase phase() const { return phase_; }
    GameBoard& board() const { return *board_; }
    // The words still to deal, and the clips of all the lesson's words.
    const WorkingTable& words() const { return words_; }
    const WorkingTable& sounds() const { return sounds_; }
    // The clock of the deal: it ticks once a second while the phase is Playing.
    const Timer& countdownTimer() const { return countdownTimer_; }

    // Seconds allowed per deal, seconds left in this one, pairs dealt and pairs joined.
    int gameTime() const { return gameTime_; }
    int secondsLeft() const { return secondsLeft_; }
    int pairsDealt() const { return pairsDealt_; }
    int pairsJoined() const { return static_cast<int>(joins_.size()); }
    // The joined pairs of the deal: word cell and meaning cell.
    const std::vector<std::pair<int, int>>& joins() const { return joins_; }
    // The cell picked first and waiting for its partner.
    std::optional<int> waitingPick() const { return firstPick_; }

private:
    SettingsBar* buildSettingsBar();

    // The phases' entries.
    void enterLoading();
    void enterDealing();
    // Deals up to seven of the words still to deal onto the board.
    void enterReady();
    void enterPlaying();
    void enterDealPause();
    void enterWinPause();
    void enterWon();
    void enterTimeUp();

    // [Game01] GameTime, or 60 when it is below 1.
    int storedGameTime() const;
    void loadLesson();
    void putMeaning(int slot, const QString& meaning, const QPixmap& picture, int pair);
    // The picture of row `row` of the picture table, or none when there is no such row.
    QPixmap pictureOf(int row, int pictureCount) const;
    int pictureCount() const;

    // A second pick that makes a pair of `first` and `second` (cells of both columns).
    bool isRightPair(int first, int second) const;
    void join(int wordCell, int meaningCell);
    void missed();
    void dealCompleted();
    void tick();
    void untimedToggled(bool untimed);

    // The sound code of the lesson word shown as `displayForm`; empty when it has none.
    QString soundCodeOf(const QString& displayForm) const;
    void speakWord(const QString& displayForm);
    // Hands the judgement of the word shown as `displayForm` to the review.
    void judgeWord(const QString& displayForm, DrillOutcome outcome);
    void showSeconds(int seconds);
    // Stops every timer of the frame and drops a waiting pick.
    void stopDeal();
    // The board without texts, pictures or lines, and the gauge full.
    void clearBoard();

    // The settings bar and its controls.
    SettingsBar* settingsPanel_ = nullptr;
    QCheckBox* speakBox_ = nullptr;           // "朗读发音"
    QCheckBox* soundHintBox_ = nullptr;       // "声音提示"
    QCheckBox* pictureHintBox_ = nullptr;     // "图标提示"
    QCheckBox* untimedBox_ = nullptr;         // "不限时间"
    QSlider* speedSlider_ = nullptr;          // "朗读速度"
    QProgressBar* countdownGauge_ = nullptr;  // "计    时:"

    WorkingTable words_;
    WorkingTable sounds_;
    GameBoard* board_ = nullptr;
    EffectSound effects_;
    EffectSound clipEffects_;

    Timer loadTimer_;
    Timer dealTimer_;
    Timer dealPauseTimer_;
    Timer countdownTimer_;
    Timer winPauseTimer_;
    PageTimers timers_;

    Phase phase_ = Phase::Idle;
    bool randomOrder_ = true;
    int gameTime_ = kDefaultGameTime;
    int secondsLeft_ = kDefaultGameTime;
    int pairsDealt_ = 0;
    std::optional<int> firstPick_;
    std::vector<std::pair<int, int>> joins_;
    // The word and the meaning of each pair of the deal, by pair number − 1.
    std::vector<std::pair<QString, QString>> pairs_;
};

}  // namespace yx
