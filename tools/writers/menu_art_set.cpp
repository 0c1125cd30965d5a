/*
 * Keeps the archive's pictures so that they can be looked up by name, drawn on and turned back
 * into sources. A lookup makes a picture's file once, keeps it packed and decodes it. A picture
 * fetched for change drops that file, and its decoded or packed image becomes the only copy of the
 * drawing. The lookups are const but fill mutable caches without a lock, so one set must not be
 * used by several threads at once.
 */
#include "tools/writers/menu_art_set.h"

#include <cctype>
#include <cstring>
#include <string_view>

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
  // Copying only the width of each row leaves out the padding that BMP rows may end with.
  for (int y = 0; y < bmp.height; ++y) std::memcpy(&image.At(0, y), bmp.Row(y), size_t(bmp.width));
  if (order) *order = bmp.topDown ? BmpRowOrder::TopDown : BmpRowOrder::BottomUp;
  return image;
}

namespace {

// A name as the page loader compares it: without regard to case.
std::string CaseBlind(std::string_view name) {
  std::string blind(name);
  for (char& c : blind) c = char(std::tolower(static_cast<unsigned char>(c)));
  return blind;
}

}  // namespace

MenuArtSet::MenuArtSet(std::vector<ArchiveSource> sources) {
  pictures_.reserve(sources.size());
  for (ArchiveSource& source : sources) {
    // The index is read before the picture is added, so it is the new picture's own. Pictures of
    // the same name keep their order.
    indicesByName_[CaseBlind(source.name)].push_back(int(pictures_.size()));
    pictures_.push_back({std::move(source)});
  }
}

MenuArtSet::MenuArtSet(std::vector<ArchiveEntry> entries) : MenuArtSet(SourcesOf(std::move(entries))) {}

bool MenuArtSet::IsBmp8(int index) const {
  const Picture& picture = pictures_[size_t(index)];
  if (!picture.isBmp8) {
    // A file kept from an earlier look is decoded again without running its source a second time.
    if (!picture.packedFile) picture.packedFile = PackRuns(picture.source.make());
    picture.image = DecodeBmp8(UnpackRuns(*picture.packedFile), &picture.order);
    picture.isBmp8 = picture.image.has_value();
  }
  return *picture.isBmp8;
}

// The first 8-bit picture of the name; pictures of the name are made in
// turn until one is.
int MenuArtSet::IndexOf(const char* artName) const {
  const char* slash = std::strrchr(artName, '\\');
  const char* name = slash ? slash + 1 : artName;
  if (*name == '\0') return -1;
  const auto named = indicesByName_.find(CaseBlind(name));
  if (named == indicesByName_.end()) return -1;
  for (const int i : named->second) {
    if (IsBmp8(i)) return i;
  }
  return -1;
}

Bmp8Image& MenuArtSet::Image(int index) const {
  const Picture& picture = pictures_[size_t(index)];
  // IsBmp8 must have said yes first: then either the image or its packed form is present.
  if (picture.packed) {
    picture.image = Unpack(*picture.packed);
    picture.packed.reset();
  }
  return *picture.image;
}

const Bmp8Image* MenuArtSet::Find(const char* artName) const {
  const int i = IndexOf(artName);
  return i < 0 ? nullptr : &Image(i);
}

Bmp8Image* MenuArtSet::FindForChange(const char* artName) {
  const int i = IndexOf(artName);
  if (i < 0) return nullptr;
  Picture& picture = pictures_[size_t(i)];
  // The mark is never cleared, since the source can no longer reproduce the picture.
  picture.changed = true;
  picture.packedFile.reset();
  return &Image(i);
}

void MenuArtSet::ForgetUnchanged() {
  for (Picture& picture : pictures_) {
    if (!picture.image) continue;
    // A changed picture keeps its isBmp8 answer, so the next lookup unpacks it and does not decode
    // the source's undrawn file. An unchanged one loses the answer, which makes the next lookup
    // decode it again.
    if (picture.changed) {
      picture.packed = Pack(std::move(*picture.image));
    } else {
      picture.isBmp8.reset();
    }
    picture.image.reset();
  }
}

std::vector<ArchiveSource> MenuArtSet::TakeSources() && {
  std::vector<ArchiveSource> sources;
  sources.reserve(pictures_.size());
  for (Picture& picture : pictures_) {
    if (picture.changed) {
      if (picture.image) picture.packed = Pack(std::move(*picture.image));
      // Sharing the packed picture lets copies of the source use one block of data.
      auto packed = std::make_shared<const PackedPicture>(std::move(*picture.packed));
      picture.source.make = [packed, order = picture.order] { return EncodeBmp8(Unpack(*packed), order); };
    } else if (picture.packedFile) {
      auto packedFile = std::make_shared<const std::vector<uint8_t>>(std::move(*picture.packedFile));
      picture.source.make = [packedFile] { return UnpackRuns(*packedFile); };
    }
    // A picture never looked up passes through with its first make function.
    sources.push_back(std::move(picture.source));
  }
  pictures_.clear();
  indicesByName_.clear();
  return sources;
}

}  // namespace writers
