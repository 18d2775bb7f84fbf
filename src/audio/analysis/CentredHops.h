#pragma once
// Feeds a signal hop by hop to an aubio analyser whose answer for each hop belongs to the window that ends
// with it, so that answer k belongs to the window centred on sample k × kHopSamples: the signal is started
// a little late (zeros before it) and the first answers, centred before the signal, are passed over.

#include <vector>

#include "audio/analysis/AubioLibrary.h"
#include "audio/analysis/VoiceActivity.h"

namespace yx {

// Calls `analyse(hop)` for every hop (an fvec of kHopSamples samples) and `take(k)` after each hop whose
// answer is frame k, for k from 0 to the frame count of frameLevelsDb − 1.
template <typename Analyse, typename Take>
void feedCentredHops(const std::vector<float>& samples, int window, Analyse analyse, Take take) {
    const int frames = static_cast<int>((samples.size() + kHopSamples - 1) / kHopSamples);
    const int skipped = (window / 2 + kHopSamples - 1) / kHopSamples - 1;
    const int lead = kHopSamples * (skipped + 1) - window / 2;
    const int size = static_cast<int>(samples.size());
    const AubioFunctions& a = aubio();
    fvec_t* hop = a.new_fvec(kHopSamples);
    smpl_t* data = a.fvec_get_data(hop);
    for (int h = 0; h - skipped < frames; ++h) {
        for (int i = 0; i < kHopSamples; ++i) {
            const int at = h * kHopSamples + i - lead;
            data[i] = at >= 0 && at < size ? samples[static_cast<std::size_t>(at)] : 0.0f;
        }
        analyse(hop);
        if (h >= skipped)
            take(h - skipped);
    }
    a.del_fvec(hop);
}

}  // namespace yx
