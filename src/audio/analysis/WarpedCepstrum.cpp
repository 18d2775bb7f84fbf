#include "audio/analysis/WarpedCepstrum.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "audio/Fft.h"
#include "audio/analysis/AnalysisSignal.h"
#include "audio/analysis/VoiceActivity.h"

namespace yx {
namespace {

constexpr int kFftSize = 512;
constexpr int kWindow = 400;  // 25 ms
// Few enough bands over 100–3000 Hz that none is narrower than the harmonics of a high voice (which would
// show in the envelope as ripples that move with the pitch).
constexpr std::size_t kBands = 16;
// The bands span the first two formants, which tell the vowels apart, and end below the range where voices
// differ most in energy whatever they say (one synthetic voice carries 20 dB more at 2–4 kHz than another).
constexpr double kLowestHz = 100;
constexpr double kHighestHz = 3000;
// The first cepstral coefficient is the slope of the log spectrum over the bands: the voice's tilt, which
// changes with the speaker and the recording far more than with the vowel. The coefficients kept start
// after it.
constexpr int kFirstCoefficient = 2;

double melOf(double hz) {
    return 2595 * std::log10(1 + hz / 700);
}
double hzOfMel(double mel) {
    return 700 * (std::pow(10.0, mel / 2595) - 1);
}

// Triangular bands over the spectrum's bins, their edges evenly spaced on the mel scale and then moved by
// `warp`; each band keeps the weights of the bins it covers.
struct BandWeights {
    struct Band {
        std::size_t firstBin = 0;
        std::vector<double> weights;
        double total = 0;
    };
    std::array<Band, kBands> bands;
};

BandWeights bandWeights(double warp) {
    std::array<double, kBands + 2> edges{};
    const double low = melOf(kLowestHz), high = melOf(kHighestHz);
    for (std::size_t b = 0; b < edges.size(); ++b)
        edges[b] = hzOfMel(low + (high - low) * static_cast<double>(b) / (kBands + 1)) * warp;
    BandWeights bank;
    for (std::size_t b = 0; b < kBands; ++b) {
        const double lo = edges[b], mid = edges[b + 1], hi = edges[b + 2];
        BandWeights::Band& band = bank.bands[b];
        for (std::size_t bin = 0; bin <= kFftSize / 2; ++bin) {
            const double hz = static_cast<double>(bin) * kAnalysisRate / kFftSize;
            const double w = hz <= lo || hz >= hi ? 0
                             : hz <= mid          ? (hz - lo) / (mid - lo)
                                                  : (hi - hz) / (hi - mid);
            if (w <= 0)
                continue;
            if (band.weights.empty())
                band.firstBin = bin;
            band.weights.resize(bin - band.firstBin + 1, 0.0);
            band.weights.back() = w;
            band.total += w;
        }
    }
    return bank;
}

}  // namespace

const std::vector<double>& speakerWarps() {
    static const std::vector<double> warps = {0.82, 0.87, 0.92, 0.96, 1.0, 1.04, 1.09, 1.14, 1.2, 1.26};
    return warps;
}

std::vector<FeatureMatrix> warpedCepstra(const std::vector<float>& samples,
                                         const std::vector<double>& warps) {
    const int frames = static_cast<int>((samples.size() + kHopSamples - 1) / kHopSamples);
    std::vector<FeatureMatrix> features(warps.size());
    std::vector<BandWeights> banks;
    for (std::size_t w = 0; w < warps.size(); ++w) {
        features[w].dimensions = kEnvelopeCoefficients;
        features[w].values.assign(static_cast<std::size_t>(frames) * kEnvelopeCoefficients, 0.0f);
        banks.push_back(bandWeights(warps[w]));
    }
    std::vector<double> window(kWindow);
    double windowPower = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (static_cast<double>(i) + 0.5) / kWindow);
        windowPower += window[i] * window[i];
    }
    // The analysis's white-noise floor, as it shows in each bin of the windowed spectrum.
    const double floorPower = std::pow(10.0, kNoiseFloorDbfs / 10) * windowPower;
    const int size = static_cast<int>(samples.size());
    std::vector<std::complex<double>> spectrum(kFftSize);
    std::vector<double> power(kFftSize / 2 + 1);
    std::array<double, kBands> logBands{};
    for (int k = 0; k < frames; ++k) {
        std::fill(spectrum.begin(), spectrum.end(), 0.0);
        for (int i = 0; i < kWindow; ++i) {
            const int at = k * kHopSamples - kWindow / 2 + i;
            if (at >= 0 && at < size)
                spectrum[static_cast<std::size_t>(i)] =
                    window[static_cast<std::size_t>(i)] * samples[static_cast<std::size_t>(at)];
        }
        fftInPlace(spectrum);
        for (std::size_t bin = 0; bin < power.size(); ++bin)
            power[bin] = std::norm(spectrum[bin]) + floorPower;
        for (std::size_t w = 0; w < warps.size(); ++w) {
            for (std::size_t b = 0; b < kBands; ++b) {
                const BandWeights::Band& band = banks[w].bands[b];
                double energy = 0;
                for (std::size_t i = 0; i < band.weights.size(); ++i)
                    energy += band.weights[i] * power[band.firstBin + i];
                logBands[b] = band.total > 0 ? std::log(energy / band.total) : std::log(floorPower);
            }
            float* row = features[w].values.data() + static_cast<std::ptrdiff_t>(k) * kEnvelopeCoefficients;
            for (int c = kFirstCoefficient; c < kFirstCoefficient + kEnvelopeCoefficients; ++c) {
                double sum = 0;
                for (std::size_t b = 0; b < kBands; ++b)
                    sum += logBands[b] *
                           std::cos(std::numbers::pi * c * (static_cast<double>(b) + 0.5) / kBands);
                row[c - kFirstCoefficient] = static_cast<float>(sum * std::sqrt(2.0 / kBands));
            }
        }
    }
    return features;
}

}  // namespace yx
