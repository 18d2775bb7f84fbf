#include "frames/common/TakeComparison.h"

#include "audio/AudioFile.h"
#include "audio/SoundRecorder.h"
#include "audio/analysis/PrepareAnalysis.h"
#include "content/ContentStore.h"
#include "core/Error.h"
#include "ui/PitchComparisonView.h"

namespace yx {

TakeComparison::TakeComparison(ContentStore& store, SoundRecorder& recorder, PitchComparisonView& view)
    : store_(store), recorder_(recorder), view_(view) {}

void TakeComparison::setItem(const QString& soundCode) {
    view_.clear();
    soundCode_ = soundCode;
    itemSound_.reset();
    modelRead_ = false;
    model_.reset();
}

void TakeComparison::setItemSound(const QByteArray& sound, const QString& name) {
    setItem(sound.isEmpty() ? QString() : name);
    itemSound_ = sound;
}

std::optional<QByteArray> TakeComparison::modelSound() const {
    return itemSound_ ? itemSound_ : store_.clipSound(soundCode_);
}

void TakeComparison::clearView() {
    view_.clear();
    // The analysis library opens while the learner speaks, so the take's score does not wait for it.
    prepareVoiceAnalysis();
}

const VoiceFeatures* TakeComparison::modelFeatures() {
    if (!modelRead_) {
        modelRead_ = true;
        try {
            const std::optional<QByteArray> clip = modelSound();
            if (clip && !clip->isEmpty())
                model_ = analyseVoice(decodeMemory(*clip, soundCode_));
        } catch (const Error&) {
            // The clip could not be read: there is nothing to compare with.
        }
    }
    return model_ ? &*model_ : nullptr;
}

bool TakeComparison::compareTake() {
    view_.clear();
    const std::vector<std::int16_t>& pcm = recorder_.recordedPcm();
    if (soundCode_.isEmpty() || pcm.empty())
        return false;
    const VoiceFeatures* model = modelFeatures();
    if (!model)
        return false;
    PcmBuffer take;
    take.sampleRate = kRecordSampleRate;
    take.channels = kRecordChannels;
    take.samples = fromInt16(pcm.data(), static_cast<qint64>(pcm.size()));
    view_.setComparison(compareVoices(*model, analyseVoice(take)));
    return view_.hasComparison();
}

}  // namespace yx
