#include "tools/writers/menu_art_set.h"

#include <strings.h>

#include <cstring>

#include "platform/surface/bmp_image.h"

namespace writers {

std::optional<Bmp8Image> DecodeBmp8(const std::vector<uint8_t>& file, BmpRowOrder* order) {
  platform::BmpImage bmp;
  if (platform::ParseBmp(file.data(), file.size(), bmp) != platform::BmpError::None || bmp.bitCount != 8) {
    return std::nullopt;
  }
  Bmp8Image image;
  image.width = bmp.width;
  image.height = bmp.height;
  for (int i = 0; i < bmp.paletteCount; ++i) {
    image.palette.push_back({bmp.palette[i].red, bmp.palette[i].green, bmp.palette[i].blue});
  }
  image.pixels.resize(size_t(bmp.width) * bmp.height);
  for (int y = 0; y < bmp.height; ++y) std::memcpy(&image.At(0, y), bmp.Row(y), size_t(bmp.width));
  if (order) *order = bmp.topDown ? BmpRowOrder::TopDown : BmpRowOrder::BottomUp;
  return image;
}

MenuArtSet::MenuArtSet(std::vector<ArchiveEntry> entries) {
  pictures_.reserve(entries.size());
  for (ArchiveEntry& entry : entries) {
    platform::BmpImage bmp;
    const bool isBmp8 = platform::ParseBmp(entry.data.data(), entry.data.size(), bmp) == platform::BmpError::None &&
                        bmp.bitCount == 8;
    pictures_.push_back({std::move(entry), isBmp8});
  }
}

Bmp8Image& MenuArtSet::Decoded(int index) const {
  const Picture& picture = pictures_[size_t(index)];
  if (!picture.image) picture.image = DecodeBmp8(picture.entry.data, &picture.order);
  return *picture.image;
}

int MenuArtSet::IndexOf(const char* artName) const {
  const char* slash = std::strrchr(artName, '\\');
  const char* name = slash ? slash + 1 : artName;
  if (*name == '\0') return -1;
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (pictures_[i].isBmp8 && strcasecmp(pictures_[i].entry.name.c_str(), name) == 0) return int(i);
  }
  return -1;
}

const Bmp8Image* MenuArtSet::Find(const char* artName) const {
  const int i = IndexOf(artName);
  return i < 0 ? nullptr : &Decoded(i);
}

Bmp8Image* MenuArtSet::FindForChange(const char* artName) {
  const int i = IndexOf(artName);
  if (i < 0) return nullptr;
  Bmp8Image& image = Decoded(i);
  Picture& picture = pictures_[size_t(i)];
  picture.changed = true;
  picture.entry.data = {};
  return &image;
}

std::vector<ArchiveEntry> MenuArtSet::TakeEntries() && {
  std::vector<ArchiveEntry> entries;
  entries.reserve(pictures_.size());
  for (Picture& picture : pictures_) {
    if (picture.changed) picture.entry.data = EncodeBmp8(*picture.image, picture.order);
    picture.image.reset();
    entries.push_back(std::move(picture.entry));
  }
  pictures_.clear();
  return entries;
}

}  // namespace writers
