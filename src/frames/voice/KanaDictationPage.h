#pragma once
// KanaDictationPage: the dictation drill of "五十音练习" ("五十音听写练习", page 1). A kana is played and
// shown masked ("※"); the learner types it in the practised script and presses Enter. The answer is compared
// exactly (a kana that sounds the same counts too), revealed with a tick or a cross, the clip plays again,
// and 2000 ms later the next kana comes. The peek button shows the answer for 2000 ms without counting.

#include <QString>

#include "core/Clock.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/voice/KanaDrillPage.h"

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace yx {

class AnswerEdit;

class KanaDictationPage : public KanaDrillPage {
    Q_OBJECT
public:
    static constexpr int kClearMs = 2000;
    static constexpr int kLookMs = 2000;

    KanaDictationPage(const KanaDrillContext& context, QWidget* parent);

    void startPass(const std::vector<int>& order, KanaScript script,
                   const KanaDrillOptions& options) override;
    void halt() override;
    void setHints(bool kanaHint, bool romanHint) override;
    // "提示:" beside the answer field: the practised script's caption + "练习".
    void setScriptCaption(const QString& scriptCaption);

    // Enter in the answer field with `typed` in it.
    void submit(const QString& typed);
    // The peek button.
    void peek();
    void focusAnswer();

    // PX_But_BZ: the kana shown has been answered.
    bool answered() const { return answered_; }
    // PX_JiamingStr: the kana expected.
    const QString& expected() const { return expected_; }
    // Timer_PX, Timer_PX_Clear and Timer_PX_look.
    Timer& itemTimer() { return itemTimer_; }
    Timer& clearTimer() { return clearTimer_; }
    Timer& lookTimer() { return lookTimer_; }

private:
    void buildControls();
    // Timer_PX: shows and plays the kana at the queue's head.
    void showItem();
    // Timer_PX_Clear: the pause after an answer is over.
    void nextItem();
    // Timer_PX_look: the peeked answer is masked again.
    void maskAgain();
    void hideMarks();
    void clearBands();

    QLabel* kanaHintBand_ = nullptr;   // PX_JiaMingTS_Label
    QLabel* romanHintBand_ = nullptr;  // PX_RomanTS_Label
    QLabel* answerBand_ = nullptr;     // PX_JiaMing_Label
    QLabel* okMark_ = nullptr;         // Image_PX_OK
    QLabel* noMark_ = nullptr;         // Image_PX_NO
    QLabel* scriptLabel_ = nullptr;    // PX_TS_sLabel
    QPushButton* playButton_ = nullptr;
    QToolButton* peekButton_ = nullptr;
    AnswerEdit* answerEdit_ = nullptr;
    std::optional<AnswerFeedback> feedback_;  // the answer sounds under PX_SoundPrompt

    int current_ = 0;  // the record number shown; 0 before the first item
    bool answered_ = false;
    QString expected_;
    Timer itemTimer_;
    Timer clearTimer_;
    Timer lookTimer_;
};

}  // namespace yx
