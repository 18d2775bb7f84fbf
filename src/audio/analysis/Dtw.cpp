/*
 * Aligns two feature sequences by dynamic time warping within a band around their diagonal: bandOf
 * fixes the columns each row may use, alignByDtw fills costs row by row keeping only two cost rows
 * plus one step per band cell, then traces the steps back from the last pair to the first.
 */
#include "audio/analysis/Dtw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace yx {
namespace {

enum Step : std::uint8_t { kDiagonal, kFromAbove, kFromLeft };

struct BandRow {
    int first;  // first column of b in the band of this row
    int last;
};

std::vector<BandRow> bandOf(int n, int m) {
    // The half-width is a quarter of the longer sequence, at least 4; for n = m = 8 row 0 spans
    // columns 0 … 4 and row 7 spans 3 … 7.
    const int width = std::max(4, std::max(n, m) / 4);
    std::vector<BandRow> rows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int centre =
            n > 1 ? static_cast<int>(std::lround(static_cast<double>(i) * (m - 1) / (n - 1))) : 0;
        rows[static_cast<std::size_t>(i)] = {std::max(0, centre - width), std::min(m - 1, centre + width)};
    }
    // Neighbouring rows must overlap for every cell of the band to be reachable.
    for (int i = 1; i < n; ++i)
        rows[static_cast<std::size_t>(i)].first =
            std::min(rows[static_cast<std::size_t>(i)].first, rows[static_cast<std::size_t>(i - 1)].last);
    // Pinning the corners keeps the first and the last pair inside the band, where every path
    // starts and ends.
    rows.front().first = 0;
    rows.back().last = m - 1;
    return rows;
}

}  // namespace

float featureDistance(const float* a, const float* b, int dimensions) {
    float sum = 0;
    for (int d = 0; d < dimensions; ++d) {
        const float diff = a[d] - b[d];
        sum += diff * diff;
    }
    return std::sqrt(sum);
}

DtwAlignment alignByDtw(const FeatureMatrix& a, const FeatureMatrix& b) {
    const int n = a.frames();
    const int m = b.frames();
    if (n == 0 || m == 0)
        return {};
    constexpr double kUnreached = std::numeric_limits<double>::infinity();
    const std::vector<BandRow> band = bandOf(n, m);
    std::vector<std::vector<std::uint8_t>> steps(static_cast<std::size_t>(n));
    std::vector<double> previous(static_cast<std::size_t>(m), kUnreached);
    std::vector<double> current(static_cast<std::size_t>(m), kUnreached);

    for (int i = 0; i < n; ++i) {
        const BandRow row = band[static_cast<std::size_t>(i)];
        std::vector<std::uint8_t>& rowSteps = steps[static_cast<std::size_t>(i)];
        rowSteps.assign(static_cast<std::size_t>(row.last - row.first + 1), kDiagonal);
        // Cells outside this row's band stay infinite, so the next row can never step from them.
        std::fill(current.begin(), current.end(), kUnreached);
        for (int j = row.first; j <= row.last; ++j) {
            const double d = featureDistance(a.row(i), b.row(j), a.dimensions);
            double best = kUnreached;
            Step step = kDiagonal;
            if (i == 0 && j == 0) {
                best = 2 * d;  // the first pair weighs as a diagonal step
            } else {
                // A diagonal step weighs the distance twice and a straight step once, so the
                // weights along every path sum to n + m, the divisor of meanDistance; on equal
                // cost the diagonal is kept, since the later choices need a strictly smaller
                // value.
                if (i > 0 && j > 0 && previous[static_cast<std::size_t>(j - 1)] + 2 * d < best)
                    best = previous[static_cast<std::size_t>(j - 1)] + 2 * d;
                if (i > 0 && previous[static_cast<std::size_t>(j)] + d < best) {
                    best = previous[static_cast<std::size_t>(j)] + d;
                    step = kFromAbove;
                }
                if (j > 0 && current[static_cast<std::size_t>(j - 1)] + d < best) {
                    best = current[static_cast<std::size_t>(j - 1)] + d;
                    step = kFromLeft;
                }
            }
            current[static_cast<std::size_t>(j)] = best;
            rowSteps[static_cast<std::size_t>(j - row.first)] = step;
        }
        std::swap(previous, current);
    }

    DtwAlignment alignment;
    // After the last swap previous holds row n − 1, so its last cell is the cost of the whole
    // path.
    alignment.meanDistance = previous[static_cast<std::size_t>(m - 1)] / (n + m);
    for (int i = n - 1, j = m - 1;;) {
        alignment.path.emplace_back(i, j);
        if (i == 0 && j == 0)
            break;
        const Step step =
            static_cast<Step>(steps[static_cast<std::size_t>(i)]
                                   [static_cast<std::size_t>(j - band[static_cast<std::size_t>(i)].first)]);
        // A diagonal step moves back in both sequences, kFromAbove only in a, kFromLeft only in b.
        if (step != kFromLeft)
            --i;
        if (step != kFromAbove)
            --j;
    }
    std::reverse(alignment.path.begin(), alignment.path.end());
    return alignment;
}

}  // namespace yx
