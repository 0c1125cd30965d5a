#pragma once
// The vector instructions of the rasterizer: SSE2 itself, or, when the build
// asks for the portable rasterizer (KELVO_PORTABLE_RASTERIZER), the same
// instructions emulated in plain C++ by SIMDe, which gives the same results
// bit for bit on any processor.

#if defined(KELVO_PORTABLE_RASTERIZER)
#define SIMDE_NO_NATIVE
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/sse2.h>
#else
#include <emmintrin.h>
#endif
