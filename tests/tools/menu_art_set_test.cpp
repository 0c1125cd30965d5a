// The menu art set makes its pictures when they are looked up: a picture the
// label pass drew on is held until it is taken, one only looked at keeps its
// file and is decoded again from it, and a file of a picture's name that is
// not an 8-bit picture is passed over as the page loader passes it over.

#include "tools/writers/menu_art_set.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

writers::Bmp8Image Picture(uint8_t fill) {
  writers::Bmp8Image image;
  image.width = 4;
  image.height = 3;
  image.palette = {{0, 0, 0}, {255, 255, 255}, {9, 9, 9}};
  image.pixels.assign(12, fill);
  return image;
}

uint8_t Middle(const writers::Bmp8Image& image) { return image.pixels[size_t(image.width + 1)]; }

class MenuArtSetTest : public ::testing::Test {
 protected:
  // Each source counts how often it is made.
  writers::ArchiveSource Source(const std::string& name, std::vector<uint8_t> bytes) {
    return {name, [this, name, bytes] {
              ++made_[name];
              return bytes;
            }};
  }

  std::map<std::string, int> made_;
};

TEST_F(MenuArtSetTest, DrawnPicturesAreHeldAndEveryPictureIsMadeOnce) {
  std::vector<writers::ArchiveSource> sources;
  sources.push_back(Source("Drawn.bmp", writers::EncodeBmp8(Picture(0))));
  sources.push_back(Source("Seen.bmp", writers::EncodeBmp8(Picture(1))));
  sources.push_back(Source("Unseen.bmp", writers::EncodeBmp8(Picture(2))));
  writers::MenuArtSet art(std::move(sources));

  writers::Bmp8Image* drawn = art.FindForChange("RelArtWork\\drawn.BMP");
  ASSERT_NE(drawn, nullptr);
  drawn->At(1, 1) = 2;
  ASSERT_NE(art.Find("seen.bmp"), nullptr);
  art.ForgetUnchanged();
  ASSERT_NE(art.Find("Drawn.bmp"), nullptr);
  EXPECT_EQ(Middle(*art.Find("Drawn.bmp")), 2) << "a drawn picture keeps its drawing";
  EXPECT_EQ(Middle(*art.Find("Seen.bmp")), 1);
  // A later page draws on it again (pages share surfaces), after it was set
  // aside once more.
  art.ForgetUnchanged();
  art.FindForChange("drawn.bmp")->At(2, 1) = 1;
  art.ForgetUnchanged();

  const std::vector<writers::ArchiveEntry> taken = writers::MadeEntries(std::move(art).TakeSources());
  writers::Bmp8Image expected = Picture(0);
  expected.At(1, 1) = 2;
  expected.At(2, 1) = 1;
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].data, writers::EncodeBmp8(expected));
  EXPECT_EQ(taken[1].data, writers::EncodeBmp8(Picture(1)));
  EXPECT_EQ(taken[2].data, writers::EncodeBmp8(Picture(2)));
  EXPECT_EQ(made_["Drawn.bmp"], 1) << "made once, then held";
  EXPECT_EQ(made_["Seen.bmp"], 1) << "its file is kept: decoded again for a look, written as it was made";
  EXPECT_EQ(made_["Unseen.bmp"], 1) << "made only for the archive";
}

TEST_F(MenuArtSetTest, AFileThatIsNotAnEightBitPictureIsPassedOver) {
  std::vector<writers::ArchiveSource> sources;
  sources.push_back(Source("Page.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'}));
  sources.push_back(Source("page.bmp", writers::EncodeBmp8(Picture(1))));
  sources.push_back(Source("Text.bmp", {1, 2, 3}));
  writers::MenuArtSet art(std::move(sources));
  const writers::Bmp8Image* page = art.Find("PAGE.bmp");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Middle(*page), 1);
  EXPECT_EQ(art.Find("Text.bmp"), nullptr);
  EXPECT_EQ(art.Find("Missing.bmp"), nullptr);
}

}  // namespace
