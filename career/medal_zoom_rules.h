#pragma once
// The rules the barracks and the retired awards pages share: the pilot's
// decorations read from the record of the page's service, the mini medals
// and insignia shown by it, the zoom window opened by a click on the rank,
// the wings or a medal (the earned or the ghosted picture, and on a US
// medal its devices: oak-leaf clusters, or a numeral on the air medal) and
// closed by the next hover, and the caption strip's frame for a spot.

#include <cstdint>

#include "core/pilots/medals.h"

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
  bool Has(MedalIndex medal) const;
  int32_t Devices(MedalIndex medal) const;
};
// The current record of the service (nothing earned when the game holds none).
Decorations DecorationsOf(bool usaf);

// "mini medal<n>" shown exactly when medal n - 1 is earned; both insignia
// at the rank.
void ShowDecorations(CMenuPage* page, const Decorations& d);
// Every zoom and device hidden and the caption strip shown.
void CloseZooms(CMenuPage* page, bool usaf);
// A click on the rank, the wings or a medal opens its zoom (the Soviet
// wings always at frame 0); false for any other spot.
bool ZoomDecoration(const HotSpotHit& spot, CMenuPage* page, bool usaf);
// The cursor entered a spot: every zoom closed, and the caption of the
// rank, the wings or a medal shown.
void CaptionDecoration(const HotSpotHit& spot, CMenuPage* page, bool usaf);
