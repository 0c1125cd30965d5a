#pragma once
// The pictures of the menu art archive, made and decoded when first looked
// up, so that later passes can look at a page as it is shown and draw over
// its art; looked up as the page loader looks them up (the part of a name
// after its last backslash, without regard to case). Pictures somebody drew
// on are held until they are taken; the others can be let go and are made
// again when wanted.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// An 8-bit BMP file back as a picture; nothing for any other file.
std::optional<Bmp8Image> DecodeBmp8(const std::vector<uint8_t>& file, BmpRowOrder* order = nullptr);

class MenuArtSet {
 public:
  explicit MenuArtSet(std::vector<ArchiveSource> sources);
  explicit MenuArtSet(std::vector<ArchiveEntry> entries);

  // The picture of a page's art name; null when the archive has no 8-bit
  // picture of that name. A picture found for changing is written back.
  const Bmp8Image* Find(const char* artName) const;
  Bmp8Image* FindForChange(const char* artName);

  // Lets go of the pictures looked at but not changed; pictures found before
  // are no longer valid.
  void ForgetUnchanged();

  // The archive sources, changed pictures encoded again when they are made;
  // the set is left empty.
  std::vector<ArchiveSource> TakeSources() &&;

 private:
  int IndexOf(const char* artName) const;

  // Whether the source of an index makes an 8-bit picture, decoding it on
  // first use.
  bool IsBmp8(int index) const;

  struct Picture {
    ArchiveSource source;
    mutable std::optional<bool> isBmp8;  // known once made
    mutable std::optional<Bmp8Image> image;
    mutable BmpRowOrder order = BmpRowOrder::BottomUp;
    bool changed = false;
  };
  std::vector<Picture> pictures_;
  // The pictures' indices by their names in lower case, in the archive's
  // order.
  std::unordered_map<std::string, std::vector<int>> indicesByName_;
};

}  // namespace writers
