#pragma once
// The pictures of the menu art archive, made and decoded when first looked
// up, so that later passes can look at a page as it is shown and draw over
// its art; looked up as the page loader looks them up (the part of a name
// after its last backslash, without regard to case). Pictures somebody drew
// on are held until they are taken, packed by runs while no page looks at
// them; the files of the others are kept packed as their sources made them,
// and decoded again when wanted.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/packed_picture.h"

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

  // Lets go of the decoded pictures looked at but not changed, and packs the
  // changed ones until they are looked up again; pictures found before are
  // no longer valid.
  void ForgetUnchanged();

  // The archive sources, changed pictures encoded again when they are made;
  // the set is left empty.
  std::vector<ArchiveSource> TakeSources() &&;

 private:
  int IndexOf(const char* artName) const;

  // Whether the source of an index makes an 8-bit picture, decoding it on
  // first use.
  bool IsBmp8(int index) const;
  // The 8-bit picture of an index, unpacked if it was packed.
  Bmp8Image& Image(int index) const;

  struct Picture {
    ArchiveSource source;
    mutable std::optional<bool> isBmp8;  // known once made
    mutable std::optional<Bmp8Image> image;
    mutable std::optional<PackedPicture> packed;  // a changed image set aside
    // The file an unchanged picture's source made, kept so that it is made
    // once however often it is looked at and written.
    mutable std::optional<std::vector<uint8_t>> packedFile;
    mutable BmpRowOrder order = BmpRowOrder::BottomUp;
    bool changed = false;
  };
  std::vector<Picture> pictures_;
  // The pictures' indices by their names in lower case, in the archive's
  // order.
  std::unordered_map<std::string, std::vector<int>> indicesByName_;
};

}  // namespace writers
