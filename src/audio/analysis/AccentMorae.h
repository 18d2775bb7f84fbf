#pragma once
// The model's morae for the pitch hint, from what the course knows of a word: its kana reading and, when
// known, its pitch accent.

#include <QStringView>

#include "audio/analysis/VoiceComparison.h"
#include "content/PitchAccent.h"

namespace yx {

// The morae of `reading`; with `accent` given, which are high: each phrase's morae by its type, and morae
// of the reading beyond the phrases (a particle) as a particle after the last phrase is said, then low.
// An accent whose morae do not fit in the reading is taken as unknown.
ModelMorae modelMoraeOf(QStringView reading, const WordAccent& accent);

}  // namespace yx
