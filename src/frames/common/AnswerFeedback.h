#pragma once
// AnswerFeedback: what a learner sees and hears when an answer has been judged — a green tick or a red
// cross in the page's mark label and, when answer sounds are on, "ok.wav" or "no.wav" on the effect
// player. The marks are drawn, not taken from the skin, at the size of the label they go into. Pages with
// several marks (listen-and-choose) use the mark functions for the other labels.

#include <QPixmap>

#include <optional>

#include "core/Settings.h"

class QLabel;

namespace yx {

class ConfigIni;
class EffectSound;

enum class AnswerMark { Right, Wrong };

// A green tick (Right) or a red cross (Wrong) on a transparent square of `size` pixels.
QPixmap drawAnswerMark(AnswerMark mark, int size, qreal devicePixelRatio = 1.0);
// Shows `mark` in `label`, drawn to the label's smaller side (32 pixels while the label has no size yet).
void showAnswerMark(QLabel& label, AnswerMark mark);
// Clears the label's picture and hides it.
void hideAnswerMark(QLabel& label);
// The mark `label` shows; nullopt when it is hidden or shows none.
std::optional<AnswerMark> answerMarkOf(const QLabel& label);

class AnswerFeedback {
public:
    // `mark` is the page's result picture (e.g. the one beside the answer box). The answer sounds follow
    // `soundSwitch` as stored in the configuration at each answer: the answer-sound switch of [System] for
    // the word pages, a drill's own key (e.g. its sound prompt in [WSYExercise]) for the kana drills.
    AnswerFeedback(QLabel* mark, EffectSound& effects, const ConfigIni& config,
                   BoolKey soundSwitch = settings::System::SoundHints);

    // Shows the tick or the cross and plays the answer sound.
    void show(bool right);
    // Only the answer sound, when the switch is on and the file exists.
    void playSound(bool right);
    // Hides the mark.
    void clear();
    std::optional<AnswerMark> shown() const;

private:
    QLabel* mark_;
    EffectSound& effects_;
    const ConfigIni& config_;
    BoolKey soundSwitch_;
};

}  // namespace yx
