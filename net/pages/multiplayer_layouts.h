#pragma once
// Where the controls of the multiplayer pages are: the multiplayer choice
// page (105), the wallpaper behind the connection dialogs (108) and the
// Network page (106). The items drawn from the page's own art come from a
// front-end layout each (the art writer draws them from the same table); the
// name entry and the player boxes draw on work surfaces, whose strips are
// placed here too.

#include <cstdint>
#include <span>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"

inline constexpr int32_t kNetworkBoxes = 8;

// Page art names (below "relartwork\").
inline constexpr const char* kMultiplayerArt = "Multiplayer_selection.bmp";
inline constexpr const char* kNameWorkArt = "Multiplayer_name_Work.bmp";
inline constexpr const char* kNameBlankArt = "Multiplayer_name_blank.bmp";
inline constexpr const char* kWallpaperArt = "MultiPlayer_WallPaper.bmp";
inline constexpr const char* kNetworkArt = "Network.bmp";
inline constexpr const char* kNetworkWorkArt = "Network_work.bmp";
inline constexpr const char* kNetworkBlankArt = "Network_blank.bmp";

// The name entry window on its work surface and on the screen.
inline constexpr LayoutRect kEntryWindow = {0, 0, 201, 55};
inline constexpr LayoutPoint kEntryWindowAt = {220, 300};
inline constexpr LayoutRect kEntryTextRect = {14, 11, 191, 32};

// The Network page's work surface: eight name strips of 148 x 14, one under
// the other 15 rows apart, and eight kill fields of 39 x 24 beside them.
inline constexpr int32_t kNetworkSurfaceWidth = 200;
inline constexpr int32_t kNetworkSurfaceHeight = 200;
LayoutRect NameStrip(int32_t box);   // box 0..7
LayoutRect KillField(int32_t box);
// Screen places of box 0..7: its name strip and its kill field.
LayoutPoint NameStripAt(int32_t box);
LayoutPoint KillFieldAt(int32_t box);

std::span<const FrontEndLayout> MultiplayerLayouts();
const FrontEndLayout& MultiplayerLayout(PageId pageId);
