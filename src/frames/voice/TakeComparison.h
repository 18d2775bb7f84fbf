#pragma once
// TakeComparison: in voice repeat, each finished take is compared with the model clip of the item it was
// recorded for, and the pitch comparison view shows both curves, the score and the hints. The model clip
// is looked up and analysed once per item, at its first take; a model that cannot be read (no clip, bytes
// that are no sound) leaves the view empty, with no message.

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
    // A new take begins: the comparison of the last one goes.
    void clearView();
    // The recorder has finalised its take: compares it with the current item's model. Returns whether a
    // comparison is shown.
    bool compareTake();

private:
    const VoiceFeatures* modelFeatures();

    ContentStore& store_;
    SoundRecorder& recorder_;
    PitchComparisonView& view_;
    QString soundCode_;
    bool modelRead_ = false;
    std::optional<VoiceFeatures> model_;
};

}  // namespace yx
