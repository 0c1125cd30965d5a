/*
 * Places the pictures and click areas of the multiplayer pages in tables built at compile time. A
 * button's point is named once, and both the item table and the spot table take it from there, so
 * the click area moves with the picture. kLayouts ties items and spots to a page id, and the
 * pages' def functions fetch their entry through MultiplayerLayout. The strip functions serve the
 * Network page, whose own code adds the name and kill boxes.
 */
#include "net/pages/multiplayer_layouts.h"

#include "core/page_ids.h"

namespace {

constexpr int32_t kButtonRowTop = 392;
constexpr int32_t kBoxTop = 140;
constexpr int32_t kBoxPitch = 42;

// Takes the top left corner and spans one standard button: host lite at (20, 150) gives {20, 150,
// 20 + kButtonWidth, 150 + kButtonHeight}.
constexpr LayoutRect At(LayoutPoint p) { return {p.x, p.y, p.x + kButtonWidth, p.y + kButtonHeight}; }
// Boxes count from 0 here but from 1 in the item names: "plane win1" uses BoxTop(0) = 140 and
// "plane win8" uses BoxTop(7) = 140 + 7 * 42 = 434.
constexpr int32_t BoxTop(int32_t box) { return kBoxTop + box * kBoxPitch; }

// Page 105: the three roads into a game (their lamps are the buttons), the
// message line, the confirm button beside the name entry and the way back.
constexpr LayoutPoint kMessageAt[] = {{200, 90}};
constexpr LayoutPoint kHostLiteAt[] = {{20, 150}};
constexpr LayoutPoint kJoinLiteAt[] = {{20, 190}};
constexpr LayoutPoint kNetLiteAt[] = {{20, 230}};
constexpr LayoutPoint kConfirmBtnAt[] = {{440, 313}};
constexpr LayoutPoint kMainLiteAt[] = {{4, kButtonRowTop}};
// Indexed by frame, in the order of the kMessage constants in multiplayer_page.cpp; a text moved
// here without its constant would appear at the wrong moment.
constexpr const char* kMessageLabels[] = {"", "cable or modem", "cable or modem", "local network", "type your name",
                                         "name entered"};
constexpr const char* kHostLabels[] = {"modem host", "modem host"};
constexpr const char* kJoinLabels[] = {"modem join", "modem join"};
constexpr const char* kNetLabels[] = {"network", "network"};
constexpr const char* kConfirmLabels[] = {"confirm", "confirm"};
// Both pages' "main" leads to the first page, and says so.
constexpr const char* kFirstPageLabels[] = {"first page", "first page"};
constexpr FrontEndItem kMultiplayerItems[] = {
    {"msg text", 6, kMessageAt, 1, 0, kMessageLabels, 0b111110},
    {"host lite", 2, kHostLiteAt, 1, 0, kHostLabels},
    {"join lite", 2, kJoinLiteAt, 1, 0, kJoinLabels},
    {"net lite", 2, kNetLiteAt, 1, 0, kNetLabels},
    {"confirm btn", 2, kConfirmBtnAt, 0, 0, kConfirmLabels},
    {"main lite", 2, kMainLiteAt, 1, 0, kFirstPageLabels},
};
// Click and Hover compare spot names, which can differ from item names: the spot "modem host" goes
// with the lamp "host lite". The confirm spot is listed even while its button is hidden, so
// ConfirmName has to test the page's state itself.
constexpr FrontEndSpot kMultiplayerSpots[] = {
    {0, "modem host", At(kHostLiteAt[0]), MULTI_DIALOG_WALLPAPER_PAGE_ID, 0, "msg text"},
    {1, "modem join", At(kJoinLiteAt[0]), MULTI_DIALOG_WALLPAPER_PAGE_ID, 0, "msg text"},
    {2, "network", At(kNetLiteAt[0]), MULTI_DIALOG_WALLPAPER_PAGE_ID, 0, "msg text"},
    {3, "confirm btn", At(kConfirmBtnAt[0]), MULTI_DIALOG_WALLPAPER_PAGE_ID, 0},
    {4, "main lite", At(kMainLiteAt[0]), MAIN_MENU_PAGE_ID, 0},
};

// Page 108: a wallpaper whose one spot covers the screen.
constexpr FrontEndSpot kWallpaperSpots[] = {
    {0, "next page", {0, 0, 640, 480}, 0, 0, "dialog boxes", ""},
};

// Page 106: eight player boxes (aircraft picture, name strip, kill field
// and ready lamp), the own aircraft's arrows, confirm, main and set-up.
constexpr LayoutPoint kPlaneWinAt[kNetworkBoxes][1] = {{{20, BoxTop(0)}}, {{20, BoxTop(1)}}, {{20, BoxTop(2)}},
                                                       {{20, BoxTop(3)}}, {{20, BoxTop(4)}}, {{20, BoxTop(5)}},
                                                       {{20, BoxTop(6)}}, {{20, BoxTop(7)}}};
constexpr LayoutPoint kLampAt[kNetworkBoxes][1] = {{{372, BoxTop(0)}}, {{372, BoxTop(1)}}, {{372, BoxTop(2)}},
                                                   {{372, BoxTop(3)}}, {{372, BoxTop(4)}}, {{372, BoxTop(5)}},
                                                   {{372, BoxTop(6)}}, {{372, BoxTop(7)}}};
constexpr LayoutPoint kNetConfirmAt[] = {{510, 240}};
constexpr LayoutPoint kNetMainAt[] = {{510, kButtonRowTop}};
constexpr LayoutPoint kNetSetupAt[] = {{510, 300}};
constexpr LayoutPoint kPrevAcAt[] = {{510, 100}};
constexpr LayoutPoint kNextAcAt[] = {{510, 140}};
// The order must agree with NetPlayerLamp: type code 3 gives frame 1, the F-80, and a code it does
// not know gives the blank frame 0.
constexpr const char* kPlaneLabels[] = {"", "F-80", "F-86", "Yak-9", "MiG-15"};
constexpr const char* kLampLabels[] = {"", "READY"};
constexpr const char* kPrevLabels[] = {"<", "<"};
constexpr const char* kNextLabels[] = {">", ">"};
constexpr const char* kSetupLabels[] = {"setup"};
constexpr FrontEndItem kNetworkItems[] = {
    {"confirm", 7, kNetConfirmAt, 0, 100, {}},
    {"main", 2, kNetMainAt, 1, 0, kFirstPageLabels},
    {"setup", 1, kNetSetupAt, 1, 0, kSetupLabels, kEveryFrameLit},
    {"plane win1", 5, kPlaneWinAt[0], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win2", 5, kPlaneWinAt[1], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win3", 5, kPlaneWinAt[2], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win4", 5, kPlaneWinAt[3], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win5", 5, kPlaneWinAt[4], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win6", 5, kPlaneWinAt[5], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win7", 5, kPlaneWinAt[6], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"plane win8", 5, kPlaneWinAt[7], 0, 0, kPlaneLabels, kEveryFrameLit},
    {"prev ac", 2, kPrevAcAt, 0, 200, kPrevLabels},
    {"next ac", 2, kNextAcAt, 0, 200, kNextLabels},
    {"lamp box1", 2, kLampAt[0], 0, 0, kLampLabels},
    {"lamp box2", 2, kLampAt[1], 0, 0, kLampLabels},
    {"lamp box3", 2, kLampAt[2], 0, 0, kLampLabels},
    {"lamp box4", 2, kLampAt[3], 0, 0, kLampLabels},
    {"lamp box5", 2, kLampAt[4], 0, 0, kLampLabels},
    {"lamp box6", 2, kLampAt[5], 0, 0, kLampLabels},
    {"lamp box7", 2, kLampAt[6], 0, 0, kLampLabels},
    {"lamp box8", 2, kLampAt[7], 0, 0, kLampLabels},
};
// The arrow spots "next box" and "prev box" light the items "next ac" and "prev ac"; Click in
// network_page.cpp joins the two by name.
constexpr FrontEndSpot kNetworkSpots[] = {
    {0, "confirm", At(kNetConfirmAt[0]), 0, 0},
    {1, "main", At(kNetMainAt[0]), MAIN_MENU_PAGE_ID, 0},
    {2, "setup", At(kNetSetupAt[0]), SETUP_MENU_PAGE_ID, 0},
    {3, "next box", At(kNextAcAt[0]), 0, 0, "next button", ""},
    {4, "prev box", At(kPrevAcAt[0]), 0, 0, "prev button", ""},
};

constexpr FrontEndLayout kLayouts[] = {
    {MULTIPLAYER_PAGE_ID, kMultiplayerArt, 5, kMultiplayerItems, kMultiplayerSpots, 640},
    {MULTI_DIALOG_WALLPAPER_PAGE_ID, kWallpaperArt, 1, {}, kWallpaperSpots, 640},
    {NETWORK_PAGE_ID, kNetworkArt, 5, kNetworkItems, kNetworkSpots},
};

}  // namespace

LayoutRect NameStrip(int32_t box) { return {0, box * 15, 148, box * 15 + 14}; }
// Box 7 spans rows 175 to 199, which just fits the surface height of 200. The fields start at
// column 160, clear of the name strips that end at 148.
LayoutRect KillField(int32_t box) { return {160, box * 25, 199, box * 25 + 24}; }
LayoutPoint NameStripAt(int32_t box) { return {160, BoxTop(box) + 7}; }
LayoutPoint KillFieldAt(int32_t box) { return {320, BoxTop(box) + 2}; }

std::span<const FrontEndLayout> MultiplayerLayouts() { return kLayouts; }

const FrontEndLayout& MultiplayerLayout(PageId pageId) {
  for (const FrontEndLayout& layout : kLayouts) {
    if (layout.PageId == pageId) return layout;
  }
  // A page id without a layout gets the first entry, page 105's, and no error, so the order of
  // kLayouts matters.
  return kLayouts[0];
}
