#pragma once
// TakeComparison: each finished take is compared with the model clip of the item it was recorded for (a
// lesson clip in voice repeat and word follow-reading, a kana's own sound in the kana chart), and the pitch
// comparison view shows both curves, the score and the hints. The item current when recording begins is
// the one the take is compared with, even when another item is chosen while it runs. The model is analysed
// once per item, at its first take; the take is analysed and compared on a worker thread while the view
// shows a progress mark, and the result is shown when it is done unless a new take or item has come in the
// meantime (the stale result is dropped). A take longer than kLongestComparedTakeMs is not compared (the view
// says so); a model that cannot be read (no clip, bytes that are no sound) leaves the view empty, with no
// message.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "audio/analysis/VoiceComparison.h"
#include "content/PitchAccent.h"

namespace yx {

class ContentStore;
class PitchComparisonView;
class SoundRecorder;

class TakeComparison {
public:
    static constexpr int kLongestComparedTakeMs = 30000;
    // Runs `work` away from the window's thread, then `done` on the window's thread.
    using Runner = std::function<void(std::function<void()> work, std::function<void()> done)>;

    // How every comparison runs from now on: by default on Qt's global thread pool; tests run the work
    // and its end at once, in the call.
    static void setRunner(Runner runner);
    // The program's runner: `work` on Qt's global thread pool, `done` queued to the application's thread.
    static void runOnWorkerThread(std::function<void()> work, std::function<void()> done);
    static QString progressNotice() { return QStringLiteral("正在比较…"); }

    TakeComparison(ContentStore& store, SoundRecorder& recorder, PitchComparisonView& view);

    // A new item (its sound code; empty for none): the view is cleared and the model of the last item
    // forgotten. `reading` (kana) and `accent` (empty: unknown) let the pitch hint name the morae where the
    // model's pitch falls; without an accent the fall is read from the model clip itself.
    void setItem(const QString& soundCode, const QString& reading = {}, const WordAccent& accent = {});
    // A new item whose model is the sound `sound` itself (`name` says which, for the decoder); empty bytes
    // for none. The view is cleared.
    void setItemSound(const QByteArray& sound, const QString& name);
    // The record button was pressed: the comparison of the last take goes, and the analysis gets ready for
    // the take.
    void clearView();
    // A take has begun: it belongs to the current item, whatever item is chosen before it ends.
    void takeStarted();
    // The recorder has finalised its take: starts its comparison with the model of the item it was recorded
    // for. Returns whether a comparison has begun (the view then shows the progress mark until it is done).
    bool compareTake();
    // A comparison has begun and its result is not shown yet.
    bool comparing() const { return comparing_; }

private:
    // An item to compare takes with, and its model once analysed.
    struct Item {
        QString soundCode;
        std::optional<QByteArray> sound;  // the model's own bytes; none: the lesson clip soundCode
        ModelMorae morae;
        bool modelRead = false;
        std::shared_ptr<const VoiceFeatures> model;
    };

    void startItem(Item item);
    const VoiceFeatures* modelFeatures(Item& item);
    // A new take or item: a comparison still running will not be shown.
    void dropRunningComparison();

    ContentStore& store_;
    SoundRecorder& recorder_;
    PitchComparisonView& view_;
    std::shared_ptr<Item> item_;      // the current item
    std::shared_ptr<Item> takeItem_;  // the item the take being recorded belongs to
    std::shared_ptr<int> currentRun_ = std::make_shared<int>(0);  // replaced when a running result goes stale
    bool comparing_ = false;
};

}  // namespace yx
