/*
 * Runs the model, take, model sequence as a small state machine held in step_. Each step starts
 * one sound. The soundDone and takePlaybackEnded handlers advance only while step_ still names the
 * step that sound belongs to. After cancel() sets Idle, every later end is ignored.
 */
#include "ui/CompareListening.h"

#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"

namespace yx {

CompareListening::CompareListening(SoundPlay& sound, SoundRecorder& recorder, int modelPlayer,
                                   std::function<void()> playModel, QObject* parent)
    : QObject(parent),
      sound_(sound),
      recorder_(recorder),
      modelPlayer_(modelPlayer),
      playModel_(std::move(playModel)) {
    connect(&sound_, &SoundPlay::soundDone, this, &CompareListening::modelEnded);
    connect(&recorder_, &SoundRecorder::takePlaybackEnded, this, &CompareListening::takeEnded);
}

bool CompareListening::start() {
    // Any running sequence is dropped first, so a second start begins again from the first model.
    cancel();
    if (recorder_.recordedPcm().empty() || recorder_.status() == RecorderStatus::Recording)
        return false;
    playModelStep(Step::FirstModel);
    return true;
}

void CompareListening::playModelStep(Step step) {
    step_ = step;
    playModel_();
    // If playModel_ changed step_, or the model is now playing, the handlers take it from here.
    // Otherwise nothing started and no end will ever come, so the sequence is moved on right away.
    if (step_ != step || sound_.isPlaying(modelPlayer_))
        return;
    // No model to hear: on to the take, or the end.
    if (step == Step::FirstModel)
        playTakeStep();
    else
        cancel();
}

void CompareListening::playTakeStep() {
    step_ = Step::Take;
    // A take that cannot be played ends the sequence rather than leaving it waiting for an end
    // that will not come.
    if (recorder_.playBackTake() != SoundRecorder::kOk)
        cancel();
}

void CompareListening::modelEnded(int player) {
    // Ends on other players belong to other sounds and are ignored.
    if (player != modelPlayer_)
        return;
    if (step_ == Step::FirstModel)
        playTakeStep();
    else if (step_ == Step::SecondModel)
        cancel();
}

void CompareListening::takeEnded() {
    if (step_ == Step::Take)
        playModelStep(Step::SecondModel);
}

}  // namespace yx
