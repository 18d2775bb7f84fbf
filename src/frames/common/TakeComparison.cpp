#include "frames/common/TakeComparison.h"

#include "audio/AudioFile.h"
#include "audio/SoundRecorder.h"
#include "audio/analysis/AccentMorae.h"
#include "audio/analysis/PrepareAnalysis.h"
#include "content/ContentStore.h"
#include "core/Error.h"
#include "ui/PitchComparisonView.h"

namespace yx {

TakeComparison::TakeComparison(ContentStore& store, SoundRecorder& recorder, PitchComparisonView& view)
    : store_(store), recorder_(recorder), view_(view), item_(std::make_shared<Item>()) {}

void TakeComparison::startItem(Item item) {
    view_.clear();
    item_ = std::make_shared<Item>(std::move(item));
}

void TakeComparison::setItem(const QString& soundCode, const QString& reading, const WordAccent& accent) {
    startItem({soundCode, std::nullopt, modelMoraeOf(reading, accent)});
}

void TakeComparison::setItemSound(const QByteArray& sound, const QString& name) {
    startItem({sound.isEmpty() ? QString() : name, sound, {}});
}

void TakeComparison::clearView() {
    view_.clear();
    // The analysis library opens while the learner speaks, so the take's score does not wait for it.
    prepareVoiceAnalysis();
}

void TakeComparison::takeStarted() {
    takeItem_ = item_;
}

const VoiceFeatures* TakeComparison::modelFeatures(Item& item) {
    if (!item.modelRead) {
        item.modelRead = true;
        try {
            const std::optional<QByteArray> clip = item.sound ? item.sound : store_.clipSound(item.soundCode);
            if (clip && !clip->isEmpty())
                item.model =
                    std::make_shared<const VoiceFeatures>(analyseVoice(decodeMemory(*clip, item.soundCode)));
        } catch (const Error&) {
            // The clip could not be read: there is nothing to compare with.
        }
    }
    return item.model.get();
}

bool TakeComparison::compareTake() {
    view_.clear();
    const std::shared_ptr<Item> item = takeItem_ ? std::exchange(takeItem_, nullptr) : item_;
    const std::vector<std::int16_t>& pcm = recorder_.recordedPcm();
    if (item->soundCode.isEmpty() || pcm.empty())
        return false;
    const VoiceFeatures* model = modelFeatures(*item);
    if (!model)
        return false;
    if (static_cast<qint64>(pcm.size()) / kRecordChannels >
        qint64{kLongestComparedTakeMs} * kRecordSampleRate / 1000) {
        view_.showNotice(QStringLiteral("录音超过%1秒，不作比较").arg(kLongestComparedTakeMs / 1000));
        return false;
    }
    PcmBuffer take;
    take.sampleRate = kRecordSampleRate;
    take.channels = kRecordChannels;
    take.samples = fromInt16(pcm.data(), static_cast<qint64>(pcm.size()));
    view_.setComparison(compareVoices(*model, analyseVoice(take), item->morae));
    return view_.hasComparison();
}

}  // namespace yx
