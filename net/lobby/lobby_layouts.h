#pragma once
// Where the controls of the two lobby pages of a two-player game are: the
// modem host page (36) and the modem join page (4). Both share one screen
// grid: five columns of buttons in eleven rows above the "main" button and
// the chat window. Sub-page 1 (the battle set-up) is a picture of its own in
// associated surface 1, drawn over the upper part of the page, with its
// items' frames stacked below it; sub-page 2 (the flights) is the page's own
// background with its items' frames in the rows below 480. Surface 2 is the
// chat window's working copy, surface 3 its clean art and surface 4 the
// aircraft pictures. The page definitions and the art writer both read these
// tables.

#include <cstdint>
#include <span>

#include "core/aircraft_type_table.h"
#include "core/page_ids.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "menus/front_end_layout.h"

inline constexpr int32_t kLobbyPageHeight = 1440;

// The art of both pages (below "relartwork\").
inline constexpr const char* kModemHostArt = "Modem_Host2.bmp";
inline constexpr const char* kModemHostSetUpArt = "Modem_HOST1.bmp";
inline constexpr const char* kModemJoinArt = "Modem_Join2.bmp";
inline constexpr const char* kModemJoinSetUpArt = "Modem_Join1.bmp";
inline constexpr const char* kChatWorkArt = "Modem_Comm_Work.bmp";
inline constexpr const char* kChatBlankArt = "Modem_Comm_Blank.bmp";
inline constexpr const char* kAircraftPicturesArt = kCustomCombatPlanesArt;

inline constexpr int32_t kSetUpSurface = 1;
inline constexpr int32_t kChatWorkSurface = 2;
inline constexpr int32_t kChatBlankSurface = 3;
inline constexpr int32_t kAircraftSurface = 4;

// The sub-page 1 picture covers the screen above this row.
inline constexpr int32_t kSetUpPictureHeight = 408;
// The chat window: three lines of text in surfaces 2 and 3.
inline constexpr int32_t kChatLines = 3;
inline constexpr LayoutRect kChatWindow = {0, 0, 504, 72};
LayoutRect ChatLine(int32_t line);  // line 0..2 in surfaces 2 and 3
// The aircraft pictures in surface 4 are the custom-combat page's picture
// strip: the 25 aircraft, then the empty places of the own flight (25) and
// of the other player's (26), on its grid (PlanePictureRect).
inline constexpr int32_t kOwnEmptyPicture = kNumAircraftPictures, kPeerEmptyPicture = kNumAircraftPictures + 1;
inline constexpr int32_t kAircraftPictureFrames = kPeerEmptyPicture + 1;

// A spot's sub-pages in the art: bit 0 sub-page 1, bit 1 sub-page 2 (read
// from FrontEndSpot::bDrawnOnPage).
inline constexpr int32_t kOnSetUp = 1;
inline constexpr int32_t kOnFlights = 2;
inline constexpr int32_t kOnBoth = 3;
// A spot that serves both sub-pages: its words on sub-page 2 ("place 2"),
// else null.
const char* FlightsLabel(const FrontEndSpot& spot);

const FrontEndLayout& LobbyLayout(PageId pageId);
// Fills a lobby page's record from its layout, with the aircraft pictures
// on the picture strip's grid; only "main" is visible.
void DefineLobbyPage(CMenuPage* page, PageId pageId);
std::span<const FrontEndLayout> LobbyLayouts();
