#pragma once
// Alignment of two feature sequences by dynamic time warping: the path of frame pairs from the first pair to
// the last that makes the summed distance least, with steps of one frame in either sequence or both (a
// diagonal step counts its distance twice, so that every path of two given lengths has the same weight).
// The path keeps within a band around the scaled diagonal (a quarter of the longer sequence each way),
// which keeps memory and time linear in each length.

#include <utility>
#include <vector>

#include "audio/analysis/FeatureMatrix.h"

namespace yx {

struct DtwAlignment {
    std::vector<std::pair<int, int>> path;  // (frame of a, frame of b), both rising, from (0, 0) to the ends
    double meanDistance = 0;                // the least weighted sum divided by the two lengths together
};

// Euclidean distance of two feature rows.
float featureDistance(const float* a, const float* b, int dimensions);

// Empty path when either sequence is empty.
DtwAlignment alignByDtw(const FeatureMatrix& a, const FeatureMatrix& b);

}  // namespace yx
