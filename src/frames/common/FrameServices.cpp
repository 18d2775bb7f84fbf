/*
 * Builds the guarded playSound and the small helpers frames reach through FrameServices: the
 * full-screen checks, stopping the clip player and passing a word's judgement to the review.
 */
#include "frames/common/FrameServices.h"

#include <QWidget>

#include "audio/SoundPlay.h"
#include "content/WorkingTable.h"
#include "core/Error.h"
#include "frames/common/FullScreenDisplay.h"

namespace yx {

PlaySoundFunction guardedPlaySound(SharedState& state, PlaySoundFunction play) {
    // `state` is held by reference, so the SharedState must outlive the returned function.
    return [&state, play = std::move(play)](const QString& soundCode, double tempo, bool mute) {
        guarded([&] {
            try {
                play(soundCode, tempo, mute);
            } catch (...) {
                // The pause comes before the rethrow, so automatic playback is already paused when
                // the error passes on to guarded.
                state.pauseAutoPlayback();
                throw;
            }
        });
    };
}

bool FrameServices::fullScreenShowing() const {
    return fullScreen && fullScreen->isShowing();
}

void FrameServices::focusDisplayOr(QWidget* fallback) const {
    if (fullScreenShowing())
        fullScreen->focusDisplay();
    else
        fallback->setFocus();
}

void FrameServices::stopClipPlayer() const {
    sound.stopSound(SoundPlay::ClipPlayer);
    sound.closeSound(SoundPlay::ClipPlayer);
}

void FrameServices::judgeWord(const WorkingTable& words, Drill drill, DrillOutcome outcome,
                              double seconds) const {
    // Nothing is judged without a review, on a closed table or on an empty one.
    if (!review || !words.isActive() || words.recordCount() == 0)
        return;
    const auto field = [&words](const char* name) {
        const QString field = QString::fromLatin1(name);
        // A field the table lacks reads as an empty string instead of being looked up.
        return words.fieldIndex(field) < 0 ? QString() : words.text(field).trimmed();
    };
    // When HanZi is absent or empty, the word's writing falls back to JiaMing. For example, a
    // kana-only word hands its JiaMing to the review.
    const QString writing = field("HanZi");
    review->judgeWord(field("SoundCode"), writing.isEmpty() ? field("JiaMing") : writing, field("Lesson"),
                      drill, outcome, seconds);
}

}  // namespace yx
