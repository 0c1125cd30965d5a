#pragma once
// The rules the barracks and the retired awards pages share: the pilot's
// decorations read from the record of the page's service, the mini medals
// and insignia shown by it, the zoom window opened by a click on the rank,
// the wings or a medal (the earned or the ghosted picture, and on a US
// medal its devices: oak-leaf clusters, or a numeral on the air medal) and
// closed by the next hover, and the caption strip's frame for a spot.

#include <cstdint>

class CAFPlayerData;
class CMenuPage;
class CRusPlayerData;
struct HotSpotHit;

// Caption frames of "zoom msgs".
inline constexpr int32_t kCaptionWings = 1, kCaptionMedal = 2, kCaptionRank = 3;
// The device pictures the art holds: oak leaves for 1 to 8, numerals 1 to 21.
inline constexpr int32_t kOakLeafPictures = 8, kNumeralPictures = 21;
// The first medal spot of the US Air Force pages: medal i is spot i + 2.
inline constexpr int32_t kFirstMedalSpot = 2;

// The record's view these pages need, for either service.
struct Decorations {
  bool usaf = true;
  int32_t rank = 0, wings = 0;
  const CAFPlayerData* af = nullptr;
  const CRusPlayerData* rus = nullptr;
  bool Has(int32_t medal) const;
  int32_t Devices(int32_t medal) const;
};
// The current record of the service (nothing earned when the game holds none).
Decorations DecorationsOf(bool usaf);

// The medal of a spot: on a US page by its place in the list, on a Soviet
// page by its name; -1 for no medal spot.
int32_t MedalOfSpot(const HotSpotHit& spot, bool usaf);
// "mini medal<n>" shown exactly when medal n - 1 is earned; both insignia
// at the rank.
void ShowDecorations(CMenuPage* page, const Decorations& d);
// A single click; the zoom item at `frame` replaces the caption, and the
// spot holds the hover.
void OpenZoom(CMenuPage* page, const HotSpotHit& spot, const char* item, int32_t frame);
// The medal's zoom, earned or ghosted, and on a US page its devices (9 or
// 10 oak leaves and 22 numerals show the art's last picture).
void ZoomMedal(CMenuPage* page, const HotSpotHit& spot, const Decorations& d, int32_t medal);
// Every zoom and device hidden and the caption strip shown.
void CloseZooms(CMenuPage* page, bool usaf);
// The caption for the rank, the wings or a medal spot; -1 for another spot.
int32_t CaptionOfSpot(const HotSpotHit& spot, bool usaf);
