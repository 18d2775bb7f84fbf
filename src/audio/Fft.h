#pragma once
// An in-place radix-2 FFT: the spectrum bands of the recording meter and the cepstra of the voice analysis
// both take their spectra from it.

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace yx {

// Transforms `data` in place; its size must be a power of two (other sizes are left unchanged).
template <typename Real>
void fftInPlace(std::vector<std::complex<Real>>& data) {
    const std::size_t n = data.size();
    if (n < 2 || (n & (n - 1)) != 0)
        return;
    // Bit-reversal permutation.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const Real angle = Real(-2) * std::numbers::pi_v<Real> / static_cast<Real>(len);
        const std::complex<Real> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<Real> w(1, 0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<Real> even = data[i + k];
                const std::complex<Real> odd = data[i + k + len / 2] * w;
                data[i + k] = even + odd;
                data[i + k + len / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace yx
