#pragma once
// The vector instructions of the rasterizer: SSE2 itself, or, when the build
// asks for the portable rasterizer (KELVO_PORTABLE_RASTERIZER), the same
// instructions emulated in plain C++ by SIMDe, which gives the same results
// bit for bit on any processor. On x86-64 the SSE2 code is also compiled for
// AVX-512, whose three-operand forms and 32 registers run it with fewer
// copies and spills.

#if defined(KELVO_PORTABLE_RASTERIZER)
#define SIMDE_NO_NATIVE
#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/sse2.h>
#else
#include <emmintrin.h>
#if defined(__x86_64__)
// The fill routines are built a second time for AVX-512, chosen at run time.
#define KELVO_RASTERIZER_AVX512 1
#endif
#endif
