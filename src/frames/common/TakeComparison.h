#pragma once
// TakeComparison: each finished take is compared with the model clip of the item it was recorded for (a
// lesson clip in voice repeat and word follow-reading, a kana's own sound in the kana chart), and the pitch
// comparison view shows both curves, the score and the hints. The model is analysed once per item, at its
// first take; a model that cannot be read (no clip, bytes that are no sound) leaves the view empty, with no
// message.

#include <QByteArray>
#include <QString>

#include <optional>

#include "audio/analysis/VoiceComparison.h"

namespace yx {

class ContentStore;
class PitchComparisonView;
class SoundRecorder;

class TakeComparison {
public:
    TakeComparison(ContentStore& store, SoundRecorder& recorder, PitchComparisonView& view);

    // A new item (its sound code; empty for none): the view is cleared and the model of the last item
    // forgotten.
    void setItem(const QString& soundCode);
    // A new item whose model is the sound `sound` itself (`name` says which, for the decoder); empty bytes
    // for none. The view is cleared.
    void setItemSound(const QByteArray& sound, const QString& name);
    // A new take begins: the comparison of the last one goes, and the analysis gets ready for the take.
    void clearView();
    // The recorder has finalised its take: compares it with the current item's model. Returns whether a
    // comparison is shown.
    bool compareTake();

private:
    const VoiceFeatures* modelFeatures();
    std::optional<QByteArray> modelSound() const;

    ContentStore& store_;
    SoundRecorder& recorder_;
    PitchComparisonView& view_;
    QString soundCode_;
    std::optional<QByteArray> itemSound_;  // the model's own bytes; none: the lesson clip soundCode_
    bool modelRead_ = false;
    std::optional<VoiceFeatures> model_;
};

}  // namespace yx
