/*
 * Reads a scene from text in a fixed order: the texture size, one line per texel, the triangle
 * count, then three vertex lines per triangle. NextLine hands over one line at a time, skipping
 * empty lines and those starting with '#'. Loading stops at the first bad line and leaves the
 * scene partly filled, so its contents count only when the result is true.
 */
#include "bench/llvmpipe/reference_scene.h"

#include <fstream>
#include <sstream>

namespace bench {
namespace {

constexpr int kMaxTextureSide = 4096;
constexpr long kMaxTriangles = 1 << 20;

// The next line that is not a comment.
bool NextLine(std::istream& in, std::istringstream* line) {
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    // Replacing the text does not reset the end-of-input flag left by the previous parse, and with
    // it set every later read would fail.
    line->clear();
    line->str(text);
    return true;
  }
  return false;
}

}  // namespace

bool LoadReferenceScene(const std::string& path, ReferenceScene* scene, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::istringstream line;
  std::string word;
  if (!NextLine(in, &line) || !(line >> word >> scene->textureWidth >> scene->textureHeight) || word != "texture" ||
      scene->textureWidth <= 0 || scene->textureHeight <= 0 || scene->textureWidth > kMaxTextureSide ||
      scene->textureHeight > kMaxTextureSide) {
    *error = "bad texture line";
    return false;
  }
  size_t texels = size_t(scene->textureWidth) * scene->textureHeight;
  scene->textureRgb.resize(texels * 3);
  for (size_t i = 0; i < texels; ++i) {
    // Read as int, since extracting into uint8_t would take a single character, and so that values
    // such as 256 can be rejected.
    int r, g, b;
    if (!NextLine(in, &line) || !(line >> r >> g >> b) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) {
      *error = "bad texel " + std::to_string(i);
      return false;
    }
    scene->textureRgb[3 * i] = uint8_t(r);
    scene->textureRgb[3 * i + 1] = uint8_t(g);
    scene->textureRgb[3 * i + 2] = uint8_t(b);
  }
  long triangles = 0;
  if (!NextLine(in, &line) || !(line >> word >> triangles) || word != "triangles" || triangles <= 0 ||
      triangles > kMaxTriangles) {
    *error = "bad triangle count";
    return false;
  }
  scene->vertices.resize(size_t(triangles) * 3);
  for (SceneVertex& v : scene->vertices) {
    if (!NextLine(in, &line) || !(line >> v.x >> v.y >> v.z >> v.u >> v.v >> v.r >> v.g >> v.b)) {
      *error = "bad vertex line";
      return false;
    }
  }
  return true;
}

}  // namespace bench
