/*
 * Compares each finished recording with the model sound of the item it belongs to. The model is
 * analysed once per item and cached in the shared Item. The take is analysed and compared through
 * a swappable runner. Each comparison holds a weak token that is replaced whenever a new item or
 * take starts, so a finished result is shown only if its token has not been replaced meanwhile.
 */
#include "frames/common/TakeComparison.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include "audio/AudioFile.h"
#include "audio/SoundRecorder.h"
#include "audio/analysis/AccentMorae.h"
#include "audio/analysis/PrepareAnalysis.h"
#include "content/ContentStore.h"
#include "core/Error.h"
#include "ui/PitchComparisonView.h"

namespace yx {
namespace {

// A function-local static, so the runner starts as runOnWorkerThread, and setRunner replaces it
// for every comparison in the program.
TakeComparison::Runner& runner() {
    static TakeComparison::Runner current = TakeComparison::runOnWorkerThread;
    return current;
}

}  // namespace

void TakeComparison::runOnWorkerThread(std::function<void()> work, std::function<void()> done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)] {
        work();
        // The result handler is queued on the application object, so it runs on that object's
        // thread once the event loop gets to it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), done, Qt::QueuedConnection);
    });
}

void TakeComparison::setRunner(Runner runner) {
    yx::runner() = std::move(runner);
}

TakeComparison::TakeComparison(ContentStore& store, SoundRecorder& recorder, PitchComparisonView& view)
    : store_(store), recorder_(recorder), view_(view), item_(std::make_shared<Item>()) {}

void TakeComparison::dropRunningComparison() {
    // Replacing the shared token expires the weak copy held by any pending handler, which then
    // returns without touching the view.
    currentRun_ = std::make_shared<int>(0);
    comparing_ = false;
}

void TakeComparison::startItem(Item item) {
    dropRunningComparison();
    view_.clear();
    item_ = std::make_shared<Item>(std::move(item));
}

void TakeComparison::setItem(const QString& soundCode, const QString& reading, const WordAccent& accent) {
    // A nullopt sound means the model is fetched from the store by soundCode when it is first
    // needed.
    startItem({soundCode, std::nullopt, modelMoraeOf(reading, accent)});
}

void TakeComparison::setItemSound(const QByteArray& sound, const QString& name) {
    // Empty bytes leave an empty sound code, which makes compareTake return false for this item.
    startItem({sound.isEmpty() ? QString() : name, sound, {}});
}

void TakeComparison::clearView() {
    dropRunningComparison();
    view_.clear();
    // The analysis library opens while the learner speaks, so the take's score does not wait for it.
    prepareVoiceAnalysis();
}

void TakeComparison::takeStarted() {
    takeItem_ = item_;
}

const VoiceFeatures* TakeComparison::modelFeatures(Item& item) {
    // modelRead is set before trying, so a clip that fails to load or decode is not retried for
    // the same item, and the function keeps returning null.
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
    dropRunningComparison();
    view_.clear();
    // The take's item is used once and cleared; without a takeStarted call, the current item is
    // used.
    const std::shared_ptr<Item> item = takeItem_ ? std::exchange(takeItem_, nullptr) : item_;
    const std::vector<std::int16_t>& pcm = recorder_.recordedPcm();
    if (item->soundCode.isEmpty() || pcm.empty())
        return false;
    const VoiceFeatures* model = modelFeatures(*item);
    if (!model)
        return false;
    // The take's length in frames (samples ÷ channels) is compared with the frames in
    // kLongestComparedTakeMs; qint64 keeps the product from overflowing.
    if (static_cast<qint64>(pcm.size()) / kRecordChannels >
        qint64{kLongestComparedTakeMs} * kRecordSampleRate / 1000) {
        view_.showNotice(QStringLiteral("录音超过%1秒，不作比较").arg(kLongestComparedTakeMs / 1000));
        return false;
    }
    auto take = std::make_shared<PcmBuffer>();
    take->sampleRate = kRecordSampleRate;
    take->channels = kRecordChannels;
    take->samples = fromInt16(pcm.data(), static_cast<qint64>(pcm.size()));
    auto result = std::make_shared<VoiceComparison>();
    // The work holds what it reads; the end holds the page's objects only through this run's token.
    std::shared_ptr<const VoiceFeatures> modelHeld = item->model;
    std::function<void()> work = [take, modelHeld, morae = item->morae, result] {
        *result = compareVoices(*modelHeld, analyseVoice(*take), morae);
    };
    // done captures this, and it touches the page only while its run token is alive.
    std::function<void()> done = [this, run = std::weak_ptr<int>(currentRun_), result] {
        if (run.expired())
            return;  // a new take or item came first
        comparing_ = false;
        view_.setComparison(*result);
    };
    // comparing_ stays true until done runs for this same run, or until another item or take drops
    // the run.
    comparing_ = true;
    view_.showNotice(progressNotice());
    runner()(std::move(work), std::move(done));
    return true;
}

}  // namespace yx
