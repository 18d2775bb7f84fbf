/*
 * Copies rows [first, first + count) into a new matrix of the same width; the range must lie
 * within the frames.
 */
#include "audio/analysis/FeatureMatrix.h"

namespace yx {

FeatureMatrix FeatureMatrix::slice(int first, int count) const {
    FeatureMatrix part;
    part.dimensions = dimensions;
    part.values.assign(values.begin() + static_cast<std::ptrdiff_t>(first) * dimensions,
                       values.begin() + static_cast<std::ptrdiff_t>(first + count) * dimensions);
    return part;
}

}  // namespace yx
