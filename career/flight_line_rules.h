#pragma once
// The rules the flight lines share (the career ones of both services and the
// retired ones): the mission marks and victory stars painted on the aircraft
// by the record, the counter of victories and successful missions that a
// click on the marks opens, and the nose art with its zoom and the caption
// window's idle frame.
//
// The items are found by name: "vics 100s pos", "vics 10s pos",
// "vics 1s pos", "missions 10s pos", "missions 1s pos", "zoom msgs",
// "nose art" and "zoom nose art".

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

// The caption frames of a flight line with nose art.
inline constexpr int32_t kCaptionIdleWithNoseArt = 0, kCaptionIdle = 1, kCaptionMarks = 2, kCaptionNoseArt = 3,
                         kCaptionAlbum = 4;

// The item shows frame count - 1, or is hidden for a count of 0 or less.
void ShowCount(CMenuPage* page, const char* item, int32_t count);
// v victories, at most `cap`, as groups of five and singles.
void ShowStars(CMenuPage* page, const char* groups, const char* singles, int32_t v, int32_t cap);
// A single click; `window` hidden, the spot holds the hover, and the digits
// show the victories (0..999) and the missions (0..99) without leading zeros.
void ShowCounter(CMenuPage* page, const HotSpotHit& spot, const char* window, int32_t victories, int32_t missions);
// The five digits hidden.
void HideCounter(CMenuPage* page);
// "zoom msgs" at `frame`, which is also its rest frame.
void SetIdleCaption(CMenuPage* page, int32_t frame);
// The small "nose art" n shown (idle caption 0), or hidden with the idle
// caption 1 when `shown` is false or n is 0.
void ShowNoseArt(CMenuPage* page, int32_t noseArt, bool shown);
// A click on the nose art: with a nose art n > 0 its zoom replaces the
// caption and the spot holds the hover; with none the small one stays
// hidden. No sound.
void ZoomNoseArt(CMenuPage* page, const HotSpotHit& spot, int32_t noseArt);
