#include "platform/surface/keyed_span.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

#if defined(__SSE2__)

namespace {

constexpr size_t kGroup = 8;  // 16-bit pixels in one SSE2 register

// SSE2 compares 16-bit lanes as signed numbers; flipping the top bit of
// both sides turns that into the unsigned order of pixel values.
__m128i Signed(__m128i pixels) { return _mm_xor_si128(pixels, _mm_set1_epi16(int16_t(0x8000))); }

}  // namespace

void CopyKeyedSpan16(uint16_t* out, const uint16_t* in, size_t count, uint16_t low, uint16_t high) {
  const __m128i signedLow = Signed(_mm_set1_epi16(int16_t(low)));
  const __m128i signedHigh = Signed(_mm_set1_epi16(int16_t(high)));
  size_t i = 0;
  for (; i + kGroup <= count; i += kGroup) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i value = Signed(source);
    const __m128i shown = _mm_or_si128(_mm_cmplt_epi16(value, signedLow), _mm_cmpgt_epi16(value, signedHigh));
    const int shownBytes = _mm_movemask_epi8(shown);
    if (shownBytes == 0) continue;
    __m128i* target = reinterpret_cast<__m128i*>(out + i);
    if (shownBytes == 0xFFFF) {
      _mm_storeu_si128(target, source);
      continue;
    }
    const __m128i kept = _mm_andnot_si128(shown, _mm_loadu_si128(target));
    _mm_storeu_si128(target, _mm_or_si128(kept, _mm_and_si128(shown, source)));
  }
  CopyKeyedSpanPixelByPixel(out + i, in + i, count - i, low, high);
}

#else

// Without SSE2 (processors other than x86) the span goes pixel by pixel.
void CopyKeyedSpan16(uint16_t* out, const uint16_t* in, size_t count, uint16_t low, uint16_t high) {
  CopyKeyedSpanPixelByPixel(out, in, count, low, high);
}

#endif

}  // namespace platform
