#pragma once
// GDI fonts drawn with FreeType (SDL2_ttf): a face name, a height, a width
// and a weight. "Arial" is Liberation Sans and "Courier New" Liberation
// Mono; any other face falls back to Liberation Sans. Glyphs are drawn
// without anti-aliasing, so text on colour-keyed surfaces has clean edges.

#include <cstdint>
#include <vector>

struct _TTF_Font;

namespace platform {

struct TextSize {
  int width = 0;
  int height = 0;
};

// Which pixels of a drawn text are ink: one byte per pixel, row by row.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;
};

class Font {
 public:
  // height > 0: the cell height in pixels (ascent plus descent); height < 0:
  // the character height; 0: a default of 16. width 0 keeps the face's own
  // proportions, otherwise the average character width in pixels. Weights
  // of 600 and above are bold. Null when no font file can be opened.
  static Font* Create(int height, int width, int weight, const char* face);

  int Height() const;
  TextSize Measure(const char* text, int length) const;
  TextMask Draw(const char* text, int length) const;

 private:
  Font(_TTF_Font* font, double horizontalScale) : font_(font), horizontalScale_(horizontalScale) {}

  _TTF_Font* font_;  // shared through the cache of opened sizes, never closed
  double horizontalScale_;
};

}  // namespace platform
