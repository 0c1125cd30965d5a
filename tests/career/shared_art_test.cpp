// The pages that share pictures (the nose arts of the flight lines, the
// medal zooms of the barracks and the awards) meet in one archive entry:
// every entry is written once, the pages that name one surface paint it
// alike, and every frame of those pages lies inside its picture.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "career/grid_layouts.h"
#include "menus/menu_page.h"
#include "tests/support/id_printing.h"
#include "tools/writers/grid_page_art.h"
#include "tools/writers/menu_art.h"

namespace kelvo_test {
namespace {

// Checks the pictures made by the art writers against the page layouts that use them, without
// running a game. Entry names must be unique across the archive, surfaces of one name must have
// the same pixels whichever page they are made for, and each item frame must fit the picture it is
// cut from. The last two tests go through the same list of layouts and build each page's surfaces
// afresh.
TEST(SharedArtTest, EveryArchiveEntryIsWrittenOnce) {
  std::set<std::string> names;
  for (const writers::ArchiveEntry& entry : writers::MenuArtEntries()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
  }
  for (const char* shared : {"Nose Art.bmp", "usafbar1.bmp", "usafbar3.bmp", "Ussrbar2.bmp"}) {
    EXPECT_EQ(names.count(shared), 1u) << shared;
  }
}

TEST(SharedArtTest, PagesNamingOneSurfacePaintItAlike) {
  std::map<std::string, std::pair<PageId, std::vector<uint8_t>>> first;
  int32_t shared = 0;
  for (const GridPageLayout* layout : GridPageLayouts()) {
    for (const writers::GridSurfaceArt& surface : writers::MakeGridSurfaceArt(*layout)) {
      // try_emplace leaves an existing entry alone, so each later surface is compared with the
      // first of its name, and the stored page id lets a failure name both pages.
      const auto [found, added] = first.try_emplace(surface.name, layout->PageId, surface.image.pixels);
      if (added) continue;
      ++shared;
      EXPECT_TRUE(found->second.second == surface.image.pixels)
          << surface.name << " of page " << layout->PageId << " differs from page " << found->second.first;
    }
  }
  // Without this lower bound the test would pass if no two pages shared a surface and nothing had
  // been compared.
  EXPECT_GE(shared, 4) << "the flight lines and the barracks share the retired pages' surfaces";
}

TEST(SharedArtTest, EveryFrameLiesInsideItsPicture) {
  for (const GridPageLayout* layout : GridPageLayouts()) {
    std::map<int32_t, const writers::Bmp8Image*> pictures;
    // The map holds pointers into this vector, so it has to stay alive and unchanged while the
    // frames are checked.
    const std::vector<writers::GridSurfaceArt> surfaces = writers::MakeGridSurfaceArt(*layout);
    for (const writers::GridSurfaceArt& art : surfaces) {
      for (size_t s = 0; s < layout->AssociatedSurfaces.size(); ++s) {
        // Surface 0 is the page's own picture, so the first associated surface has number 1.
        if (layout->AssociatedSurfaces[s] == art.name) pictures[int32_t(s + 1)] = &art.image;
      }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(layout->Items.size()); ++i) {
      const GridItem& item = layout->Items[size_t(i)];
      for (int32_t f = 0; f < item.NumFrames; ++f) {
        const int32_t surface = GridItemSurface(*layout, i, f);
        const auto picture = pictures.find(surface);
        // This has to stop the test, since the lines below dereference the picture for any surface
        // other than 0.
        ASSERT_TRUE(surface == 0 || picture != pictures.end())
            << layout->PageId << " " << item.Name << " frame " << f << " has no picture";
        const int32_t width = surface == 0 ? 640 : picture->second->width;
        const int32_t height = surface == 0 ? layout->PageHeight : picture->second->height;
        const LayoutRect r = GridItemFrame(*layout, i, f);
        // Right and bottom are exclusive, so a frame may end exactly at the picture's width or
        // height. An empty or reversed width fails.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.right > r.left)
            << layout->PageId << " " << item.Name << " frame " << f;
      }
    }
  }
}

}  // namespace
}  // namespace kelvo_test
