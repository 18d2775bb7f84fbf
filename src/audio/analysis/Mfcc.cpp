/*
 * Computes one row of MFCC coefficients per 10 ms frame of a signal. aubio's phase vocoder, MFCC
 * and buffers live in unique_ptrs whose deleter calls back into the aubio library, so they are
 * freed on every exit. The samples go to feedCentredHops: its first callback turns each hop into a
 * floored spectrum and its coefficients, and its second copies those coefficients into the row of
 * frame k.
 */
#include "audio/analysis/Mfcc.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/AubioLibrary.h"
#include "audio/analysis/CentredHops.h"
#include "core/Error.h"

namespace yx {
namespace {

constexpr int kWindow = 512;  // 32 ms
constexpr int kMelBands = 40;
// Thirteen are asked for so that index 0 can be skipped when copying.
constexpr int kComputed = FeatureMatrix::kMfccCoefficients + 1;  // with coefficient 0

struct AubioDeleter {
    void operator()(aubio_pvoc_t* p) const { aubio().del_aubio_pvoc(p); }
    void operator()(aubio_mfcc_t* m) const { aubio().del_aubio_mfcc(m); }
    void operator()(cvec_t* c) const { aubio().del_cvec(c); }
    void operator()(fvec_t* v) const { aubio().del_fvec(v); }
};

}  // namespace

FeatureMatrix FeatureMatrix::slice(int first, int count) const {
    FeatureMatrix part;
    part.dimensions = dimensions;
    part.values.assign(values.begin() + static_cast<std::ptrdiff_t>(first) * dimensions,
                       values.begin() + static_cast<std::ptrdiff_t>(first + count) * dimensions);
    return part;
}

FeatureMatrix mfccFeatures(const std::vector<float>& samples) {
    FeatureMatrix features;
    // Rounds up: 1601 samples at 160 per hop give 11 frames.
    const int frames = static_cast<int>((samples.size() + kHopSamples - 1) / kHopSamples);
    // Zero-filled, so any frame the copy callback never reaches keeps zero coefficients.
    features.values.assign(static_cast<std::size_t>(frames) * FeatureMatrix::kMfccCoefficients, 0.0f);
    if (frames == 0)
        return features;

    const AubioFunctions& a = aubio();
    std::unique_ptr<aubio_pvoc_t, AubioDeleter> pvoc(a.new_aubio_pvoc(kWindow, kHopSamples));
    std::unique_ptr<aubio_mfcc_t, AubioDeleter> mfcc(
        a.new_aubio_mfcc(kWindow, kMelBands, kComputed, kAnalysisRate));
    // Thrown before any hop is fed; whichever object was created is still freed.
    if (!pvoc || !mfcc)
        throw Error(QStringLiteral("The MFCC analysis could not be set up"));
    std::unique_ptr<cvec_t, AubioDeleter> spectrum(a.new_cvec(kWindow));
    std::unique_ptr<fvec_t, AubioDeleter> coefficients(a.new_fvec(kComputed));
    const smpl_t* c = a.fvec_get_data(coefficients.get());
    // White noise of mean square σ² gives each bin of the Hann-windowed spectrum the power σ² Σ w² = σ² ·
    // 3W/8.
    const auto floorPower = static_cast<smpl_t>(std::pow(10.0, kNoiseFloorDbfs / 10) * 3 * kWindow / 8);
    smpl_t* norm = a.cvec_norm_get_data(spectrum.get());
    feedCentredHops(
        samples, kWindow,
        [&](fvec_t* hop) {
            a.aubio_pvoc_do(pvoc.get(), hop, spectrum.get());
            // Bins 0 to W/2 inclusive: 257 for a 512-sample window.
            for (int b = 0; b <= kWindow / 2; ++b)
                norm[b] = std::sqrt(norm[b] * norm[b] + floorPower);
            a.aubio_mfcc_do(mfcc.get(), spectrum.get(), coefficients.get());
        },
        [&](int k) {
            // c[0] is skipped, and c[1..12] fill the frame's row.
            std::copy(
                c + 1, c + kComputed,
                features.values.begin() + static_cast<std::ptrdiff_t>(k) * FeatureMatrix::kMfccCoefficients);
        });
    return features;
}

}  // namespace yx
