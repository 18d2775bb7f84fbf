#pragma once
// Getting the voice analysis ready ahead of the first take's comparison.

namespace yx {

// Opens the analysis library (see AubioLibrary.h) on a thread of its own and returns at once, so that the
// first analysis finds it open: called when a take begins. Failures are left for the analysis to report.
void prepareVoiceAnalysis();

}  // namespace yx
