#pragma once
// TakeComparison: each finished take is compared with the model clip of the item it was recorded for (a
// lesson clip in voice repeat and word follow-reading, a kana's own sound in the kana chart), and the pitch
// comparison view shows both curves, the score and the hints. The item current when recording begins is
// the one the take is compared with, even when another item is chosen while it runs. The model is analysed
// once per item, at its first take; a take longer than kLongestComparedTakeMs is not compared (the view says
// so), which keeps the comparison short enough for the window's thread; a model that cannot be read (no clip,
// bytes that are no sound) leaves the view empty, with no message.

#include <QByteArray>
#include <QString>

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
    // The recorder has finalised its take: compares it with the model of the item it was recorded for.
    // Returns whether a comparison is shown.
    bool compareTake();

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

    ContentStore& store_;
    SoundRecorder& recorder_;
    PitchComparisonView& view_;
    std::shared_ptr<Item> item_;      // the current item
    std::shared_ptr<Item> takeItem_;  // the item the take being recorded belongs to
};

}  // namespace yx
