/*
 * Builds the pictures of the lobby pages as a list of sources whose painting functions run only
 * when a picture is wanted. For each lobby layout there is one picture for sub-page 2 and one for
 * the set-up sub-page, and the chat window adds two more. Both page painters lay down the gradient
 * first, then the title and spots, then the item frames, since later painting covers earlier. An
 * item's FirstSurface decides which of the two pictures holds its frames.
 */
#include "tools/writers/lobby_art.h"

#include <algorithm>
#include <cstring>

#include "core/page_ids.h"
#include "net/lobby/lobby_layouts.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;


// On sub-page 2 FlightsLabel has the first say; where it gives null, the spot's Label and then its
// Name are used.
const char* SpotWords(const FrontEndSpot& spot, int32_t subPage) {
  if (subPage == 2) {
    if (const char* words = FlightsLabel(spot)) return words;
  }
  return spot.Label ? spot.Label : spot.Name;
}

void PaintSpots(Bmp8Image& image, const FrontEndLayout& layout, int32_t subPage) {
  for (const FrontEndSpot& spot : layout.Spots) {
    // The sub-page value is used as a bit mask here, while SpotWords compares the same value with
    // 2. Spots reaching below the upper screen are left out, which keeps them off the item frames.
    if (!(spot.bDrawnOnPage & subPage) || spot.Rect.bottom > kSetUpPictureHeight) continue;
    OutlineRect(image, spot.Rect, kMenuWhite);
    WriteLabel(image, spot.Rect.left, spot.Rect.right, spot.Rect.top + 6, 16, SpotWords(spot, subPage));
  }
}

void PaintTitle(Bmp8Image& image, const char* title) {
  WriteCentred(image, 0, kWidth, kPromptBand.bottom + 1, 26, title, kMenuTitle);
}

const char* FrameWords(const FrontEndItem& item, int frame) {
  return item.FrameLabels.empty() ? item.Name : item.FrameLabels[size_t(frame)];
}

bool Lit(const FrontEndItem& item, int frame) {
  // A mask of zero means that none was given, and then every frame but the first is lit. A mask of
  // binary 101 lights frames 0 and 2 and leaves 1 plain.
  return item.LitFrames ? ((item.LitFrames >> frame) & 1) != 0 : frame > 0;
}

bool IsReadySwitch(const FrontEndItem& item) { return item.NumFrames == 7; }

// Sub-page 2 on the page's own picture, its items' frames below 480.
Bmp8Image FlightsPicture(const FrontEndLayout& layout, const char* title) {
  Bmp8Image image = BlankMenuPicture(kWidth, FrontEndArtHeight(layout), kMenuBlack);
  PaintGradient(image);
  PaintTitle(image, title);
  PaintSpots(image, layout, kOnFlights);
  for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
    const FrontEndItem& item = layout.Items[i];
    if (item.Source.FirstSurface) continue;
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      // A lit frame 0 is passed as 1, because 0 asks for the plain look; lit frame 3 stays 3, and
      // an unlit frame 3 becomes 0.
      PaintControl(image, FrontEndFrameCell(layout, i, frame), FrameWords(item, frame),
                   Lit(item, frame) ? std::max(frame, 1) : 0, IsReadySwitch(item));
    }
  }
  return image;
}

// Sub-page 1: the set-up picture over the upper screen, the frames of its
// items stacked below it.
Bmp8Image SetUpPicture(const FrontEndLayout& layout) {
  int height = kSetUpPictureHeight;
  for (const FrontEndItem& item : layout.Items) {
    if (item.Source.FirstSurface != kSetUpSurface) continue;
    // Only the last frame is measured, so it must end at least as low as the item's other frames.
    height = std::max(height, static_cast<int>(FrameRectIn(item.Source, item.NumFrames - 1).bottom));
  }
  Bmp8Image image = BlankMenuPicture(kWidth, height, kMenuBlack);
  PaintGradient(image);
  FillRect(image, {0, kSetUpPictureHeight, kWidth, height}, kMenuBlack);
  PaintTitle(image, "battle set-up");
  PaintSpots(image, layout, kOnSetUp);
  const char* rows[] = {"you", "other", "computer"};
  for (int row = 0; row < 3; ++row) WriteCentred(image, 4, 124, 62 + row * kCellHeight, 16, rows[row], kMenuWhite);
  for (const FrontEndItem& item : layout.Items) {
    // An item whose first frame starts in the upper screen is not painted, although it was counted
    // in the height above.
    if (item.Source.FirstSurface != kSetUpSurface || FrameRectIn(item.Source, 0).top < kSetUpPictureHeight) continue;
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      PaintControl(image, FrameRectIn(item.Source, frame), FrameWords(item, frame),
                   Lit(item, frame) ? std::max(frame, 1) : 0, false);
    }
  }
  return image;
}

Bmp8Image ChatWindowPicture() {
  Bmp8Image image = BlankMenuPicture(kChatWindow.right, kChatWindow.bottom, kMenuBlack);
  for (int32_t line = 0; line < kChatLines; ++line) OutlineRect(image, ChatLine(line), kMenuOutline);
  return image;
}

}  // namespace

std::vector<ArchiveSource> LobbyArtSources() {
  std::vector<ArchiveSource> sources;
  for (const FrontEndLayout& layout : LobbyLayouts()) {
    const bool host = layout.PageId == MODEM_HOST_PAGE_ID;
    // The layout is held by reference and read when the picture is made, so the lobby layouts must
    // outlive the sources.
    sources.push_back(PictureSource(layout.ArtName, [&layout, host] {
      return FlightsPicture(layout, host ? "Modem Host1" : "Modem JOIN1");
    }));
    sources.push_back(PictureSource(layout.AssociatedSurfaces[0], [&layout] { return SetUpPicture(layout); }));
  }
  sources.push_back(PictureSource(kChatWorkArt, ChatWindowPicture));
  sources.push_back(PictureSource(kChatBlankArt, ChatWindowPicture));
  return sources;
}

}  // namespace writers
