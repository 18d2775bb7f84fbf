#pragma once
// CompareListening: "对比听", the way a learner checks a take by ear — the model, then the take, then the
// model again, each starting when the one before has played to its end (the player's soundDone for the
// model, the recorder's takePlaybackEnded for the take). A model that does not start (no clip) is skipped.
// A stopped sound reports no end, so the sequence then simply waits; cancel() ends it, and whatever the
// page does with the model or the take afterwards no longer moves it on.

#include <QObject>

#include <functional>

namespace yx {

class SoundPlay;
class SoundRecorder;

class CompareListening : public QObject {
    Q_OBJECT
public:
    enum class Step { Idle, FirstModel, Take, SecondModel };

    // `playModel` plays the current item's model on player `modelPlayer` of `sound`.
    CompareListening(SoundPlay& sound, SoundRecorder& recorder, int modelPlayer,
                     std::function<void()> playModel, QObject* parent = nullptr);

    // Starts from the first model; false, with nothing played, when there is no take or one is recording.
    bool start();
    void cancel() { step_ = Step::Idle; }
    Step step() const { return step_; }

private:
    void playModelStep(Step step);
    void playTakeStep();
    void modelEnded(int player);
    void takeEnded();

    SoundPlay& sound_;
    SoundRecorder& recorder_;
    int modelPlayer_;
    std::function<void()> playModel_;
    Step step_ = Step::Idle;
};

}  // namespace yx
