#include "platform/text/gdi_font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation2/";
// The installed faces are about 400 KB each.
constexpr size_t kLargestFontFile = 16u << 20;

std::string FontFile(const char* face, bool bold) {
  bool mono = face && strcasecmp(face, "Courier New") == 0;
  std::string file = kFontFolder;
  file += mono ? "LiberationMono-" : "LiberationSans-";
  file += bold ? "Bold.ttf" : "Regular.ttf";
  return file;
}

// Opened faces by file and point size, kept for the whole run because the
// game makes and deletes fonts for every text it draws; closed at exit. The
// faces and the glyphs FreeType keeps for them are shared by every font of
// that size, so fonts are made, measured and drawn under one lock: the data
// set's writer draws text on several threads at once. Each font file is read
// once and its faces opened from memory: opened from the file, each face
// sought and read its file again for every glyph it loaded (some 20,000 seeks
// and 7,000 reads in a run of the data set's writer, all under the lock).
class FaceCache {
 public:
  FaceCache() : started_(TTF_Init() == 0) {}
  ~FaceCache() {
    for (auto& [key, font] : opened_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
  }
  bool Started() const { return started_; }
  std::mutex& Lock() { return lock_; }

  TTF_Font* Open(const std::string& file, int pointSize) {
    auto key = std::make_pair(file, pointSize);
    auto found = opened_.find(key);
    if (found != opened_.end()) return found->second;
    const std::vector<char>* bytes = FileBytes(file);
    if (!bytes) return nullptr;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pointSize);
    if (font) opened_.emplace(key, font);
    return font;
  }

 private:
  // The whole font file, read on first use; null when it cannot be read.
  const std::vector<char>* FileBytes(const std::string& file) {
    auto found = files_.find(file);
    if (found == files_.end()) {
      std::ifstream in(file, std::ios::binary);
      std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (bytes.empty() || bytes.size() > kLargestFontFile) return nullptr;
      found = files_.emplace(file, std::move(bytes)).first;
    }
    return &found->second;
  }

  bool started_;
  std::mutex lock_;
  std::map<std::string, std::vector<char>> files_;  // outlives the faces opened from it
  std::map<std::pair<std::string, int>, TTF_Font*> opened_;
};

FaceCache& Faces() {
  static FaceCache cache;
  return cache;
}

TTF_Font* OpenFace(const std::string& file, int pointSize) { return Faces().Open(file, pointSize); }

// The point size whose cell height comes nearest to `height` without
// going above it.
TTF_Font* OpenForCellHeight(const std::string& file, int height) {
  TTF_Font* probe = OpenFace(file, height);
  if (!probe) return nullptr;
  int size = std::max(1, int(std::lround(double(height) * height / TTF_FontHeight(probe))));
  TTF_Font* font = OpenFace(file, size);
  while (font && TTF_FontHeight(font) > height && size > 1) font = OpenFace(file, --size);
  while (font) {
    TTF_Font* larger = OpenFace(file, size + 1);
    if (!larger || TTF_FontHeight(larger) > height) break;
    font = larger, ++size;
  }
  return font;
}

std::string Cut(const char* text, int length) {
  if (!text || length <= 0) return {};
  return std::string(text, strnlen(text, size_t(length)));
}

int MeasuredWidth(TTF_Font* font, const std::string& cut, double horizontalScale) {
  int width = 0, height = 0;
  if (!cut.empty()) TTF_SizeText(font, cut.c_str(), &width, &height);
  return int(std::lround(width * horizontalScale));
}

}  // namespace

Font* Font::Create(int height, int width, int weight, const char* face) {
  if (!Faces().Started()) return nullptr;
  const std::lock_guard lock(Faces().Lock());
  std::string file = FontFile(face, weight >= 600);
  TTF_Font* font = nullptr;
  if (height > 0) font = OpenForCellHeight(file, height);
  else font = OpenFace(file, height < 0 ? -height : 16);
  if (!font) return nullptr;
  double scale = 1.0;
  int advance = 0;
  if (width > 0 && TTF_GlyphMetrics(font, 'x', nullptr, nullptr, nullptr, nullptr, &advance) == 0 && advance > 0)
    scale = double(width) / advance;
  return new Font(font, scale);
}

int Font::Height() const { return TTF_FontHeight(font_); }

TextSize Font::Measure(const char* text, int length) const {
  const std::lock_guard lock(Faces().Lock());
  return {MeasuredWidth(font_, Cut(text, length), horizontalScale_), Height()};
}

TextMask Font::Draw(const char* text, int length) const {
  TextMask mask;
  std::string cut = Cut(text, length);
  if (cut.empty()) return mask;
  const std::lock_guard lock(Faces().Lock());
  SDL_Surface* drawn = TTF_RenderText_Solid(font_, cut.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return mask;
  mask.width = MeasuredWidth(font_, cut, horizontalScale_);
  mask.height = std::min(drawn->h, Height());
  mask.ink.assign(size_t(mask.width) * mask.height, 0);
  SDL_LockSurface(drawn);
  const auto* pixels = static_cast<const uint8_t*>(drawn->pixels);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      int sourceX = std::min(drawn->w - 1, int(x / horizontalScale_));
      mask.ink[size_t(y) * mask.width + x] = pixels[y * drawn->pitch + sourceX] != 0;
    }
  }
  SDL_UnlockSurface(drawn);
  SDL_FreeSurface(drawn);
  return mask;
}

}  // namespace platform
