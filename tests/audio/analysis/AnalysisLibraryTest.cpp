#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/analysis/PitchTrack.h"

namespace yx {
namespace {

constexpr const char* kAubio = "libaubio.so.5";

bool aubioLoaded() {
    void* library = dlopen(kAubio, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);  // only the reference NOLOAD took
    return library != nullptr;
}

// The analysis library is not linked: a process that never analyses a voice never loads it (nor the media
// libraries it brings), and the first analysis opens it. Each case runs in a fresh process of its own.
struct FirstAnalysis {
    const char* name;
    void (*analyse)();
};

class AnalysisLibrary : public ::testing::TestWithParam<FirstAnalysis> {};

TEST_P(AnalysisLibrary, OpensAtTheFirstAnalysisAndNotBefore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = aubioLoaded();
            GetParam().analyse();
            std::exit(!before && aubioLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Analyses, AnalysisLibrary,
                         ::testing::Values(FirstAnalysis{"pitch",
                                                         [] { pitchCurve(std::vector<float>(4000, 0.1f)); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yx
