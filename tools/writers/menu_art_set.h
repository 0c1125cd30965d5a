#pragma once
// The pictures of the menu art archive, decoded when first looked up, so
// that later passes can look at a page as it is shown and draw over its art;
// looked up as the page loader looks them up (the part of a name after its
// last backslash, without regard to case). Pictures nobody drew on keep their
// bytes; pictures nobody looked at are never decoded.

#include <optional>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// An 8-bit BMP file back as a picture; nothing for any other file.
std::optional<Bmp8Image> DecodeBmp8(const std::vector<uint8_t>& file, BmpRowOrder* order = nullptr);

class MenuArtSet {
 public:
  explicit MenuArtSet(std::vector<ArchiveEntry> entries);

  // The picture of a page's art name; null when the archive has no 8-bit
  // picture of that name. A picture found for changing is written back.
  const Bmp8Image* Find(const char* artName) const;
  Bmp8Image* FindForChange(const char* artName);

  // The archive entries, changed pictures encoded again; the set is left
  // empty, so that no picture is held twice on the way to the archive.
  std::vector<ArchiveEntry> TakeEntries() &&;

 private:
  int IndexOf(const char* artName) const;

  // The picture of an index, decoded on first use.
  Bmp8Image& Decoded(int index) const;

  struct Picture {
    ArchiveEntry entry;
    bool isBmp8 = false;
    mutable std::optional<Bmp8Image> image;
    mutable BmpRowOrder order = BmpRowOrder::BottomUp;
    bool changed = false;  // its bytes are dropped, to be encoded again
  };
  std::vector<Picture> pictures_;
};

}  // namespace writers
