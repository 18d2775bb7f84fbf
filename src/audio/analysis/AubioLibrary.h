#pragma once
// The aubio library, opened when the voice analysis first needs it instead of at program start: with its
// media libraries it is most of what the program would otherwise map before its first window. Only aubio's
// declarations are used from its headers; its functions are reached through the table below.

#include <aubio/aubio.h>

namespace yx {

// aubio's functions that the analysis uses, each under its own name.
#define YX_AUBIO_FUNCTIONS(F)  \
    F(new_fvec)                \
    F(del_fvec)                \
    F(fvec_get_data)           \
    F(fvec_get_sample)         \
    F(new_aubio_pitch)         \
    F(del_aubio_pitch)         \
    F(aubio_pitch_set_unit)    \
    F(aubio_pitch_set_silence) \
    F(aubio_pitch_do)          \
    F(aubio_pitch_get_confidence)

struct AubioFunctions {
#define YX_AUBIO_POINTER(name) decltype(&::name) name = nullptr;
    YX_AUBIO_FUNCTIONS(YX_AUBIO_POINTER)
#undef YX_AUBIO_POINTER
};

// The functions, with the library opened at the first call (later calls, from any thread, wait for it).
// Throws yx::Error naming the library when it cannot be opened or lacks a function.
const AubioFunctions& aubio();

}  // namespace yx
