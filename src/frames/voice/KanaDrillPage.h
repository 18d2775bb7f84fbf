#pragma once
// KanaDrillPage: what the two pages of "五十音练习" share — the set being practised, the clip of the kana
// asked ("Temp/LXSound.wav" on player 2, from memory when the file fails), the answer sounds under the
// drill's own sound switch, the queue of the pass with its counts, and the page's timers, which a reload
// stops in one step. A page tells its frame when a pass is finished; the frame announces it and starts the
// next pass.

#include <QWidget>

#include <vector>

#include "frames/common/EffectSound.h"
#include "frames/common/LearningQueue.h"
#include "frames/common/PageTimers.h"
#include "frames/voice/KanaDrill.h"
#include "review/ReviewRecorder.h"

class QLabel;

namespace yx {

class Clock;
class ConfigIni;
class SoundPlay;
class TempClipLoader;

// The services and the set a kana drill page works with; all of them outlive the page.
struct KanaDrillContext {
    const KanaSet& set;
    SoundPlay& sound;
    TempClipLoader& clip;
    EffectSound& effects;
    const ConfigIni& config;
    Clock& clock;
    // The learner's review, where each answer is handed as a judgement of its kana; may be null.
    ReviewRecorder* review = nullptr;
};

class KanaDrillPage : public QWidget {
    Q_OBJECT
public:
    KanaDrillPage(const KanaDrillContext& context, QWidget* parent);

    // A new pass over the record numbers `order` (the set's rows), answered in `script`: counts and
    // progress start at 0. An empty set leaves the page empty and starts nothing.
    virtual void startPass(const std::vector<int>& order, KanaScript script,
                           const KanaDrillOptions& options) = 0;
    // A reload is coming: every timer stops, the marks go and no answer is taken until the next question.
    virtual void halt() = 0;
    // The kana hint box or the romanisation hint box was clicked.
    virtual void setHints(bool kanaHint, bool romanHint) = 0;

    const LearningQueue& queue() const { return queue_; }
    int rightCount() const { return rightCount_; }
    int wrongCount() const { return wrongCount_; }
    PageTimers& timers() { return timers_; }

signals:
    // Every kana of the pass has been answered right.
    void passFinished();

protected:
    // Stops and empties player 2 and loads the clip of row `recNo` into it; false when there is no clip.
    bool loadClip(int recNo);
    // Plays the loaded clip ("朗 读").
    void playClip();
    // The start of every pass: the page halts, takes the script, the options and the order, and shows counts
    // from 0.
    void beginPass(const std::vector<int>& order, KanaScript script, const KanaDrillOptions& options);
    // The answer to the queue's head was right or wrong (`helped`: after a peek): judged in the queue,
    // counted on the page and handed to the review as a judgement by `drill`, timed from the clip's load.
    void countAnswer(bool right, Drill drill, bool helped = false);
    // The counts in rightLabel_ and wrongLabel_, and "n/m" (the kana answered right so far over the set
    // size) in progressLabel_.
    void showCounts();

    KanaDrillContext context_;
    LearningQueue queue_;
    PageTimers timers_;
    KanaScript script_ = KanaScript::Hiragana;
    KanaDrillOptions options_;
    int rightCount_ = 0;
    int wrongCount_ = 0;
    qint64 askedAtMs_ = 0;
    QLabel* rightLabel_ = nullptr;
    QLabel* wrongLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
};

// A label of the drill pages with its object name and font (one of the skin's fonts).
QLabel* drillLabel(QWidget* parent, const char* name, const QFont& font, const QString& text = {});

}  // namespace yx
