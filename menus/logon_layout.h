#pragma once
// Where the logon page's pictures are: the page's items (their frames on the
// page art below row 480, on the work and blank surfaces or on the three hand
// surfaces, and their screen positions), its hot spots, and the four cells of
// a roster row. The page definition, the logon handler and the art writer
// read it, so that the art, the items and the drawn texts meet.

#include <cstdint>
#include <span>

#include "menus/page_layout.h"

inline constexpr int32_t kLogonArtHeight = 996;
inline constexpr int32_t kLogonRows = 8;

// The roster table: eight strips of the work surface drawn one below the
// other at kRowsLeft.
inline constexpr int32_t kRowWidth = 379;
inline constexpr int32_t kRowHeight = 25;
inline constexpr int32_t kRowsLeft = 164;
inline constexpr int32_t kRowsTop = 96;
inline constexpr int32_t kRowStep = 30;

// The hand pictures: four frames side by side on each service's surface, the
// hand of frame k pointing at the k-th of four rows.
inline constexpr int32_t kHandWidth = 48;
inline constexpr int32_t kHandHeight = 3 * kRowStep + kRowHeight;
inline constexpr int32_t kHandFramesPerSurface = 4;
inline constexpr int32_t kHandSurfaceWidth = kHandWidth * kHandFramesPerSurface;

// Surfaces of the page record.
inline constexpr int32_t kLogonWorkSurface = 1;
inline constexpr int32_t kLogonBlankSurface = 2;
inline constexpr int32_t kLogonFirstHandSurface = 3;  // USAF, Navy, Soviet
inline constexpr const char* kLogonArt = "Logon.bmp";
inline constexpr const char* kLogonWorkArt = "logonWork.bmp";
inline constexpr const char* kLogonBlankArt = "logonBlank.bmp";
inline constexpr const char* kLogonHandArt[3] = {"logonHand_af.bmp", "logonHand_navy.bmp", "logonHand_rus.bmp"};

// An item of the page; its frames lie on the page art below row 480 unless
// the item's frames are strips of another surface (rows, blanks, hands).
struct LogonItem {
  const char* Name;
  int32_t NumFrames;
  int32_t Width, Height;
  int32_t x, y;  // screen position
  int32_t bHoverEnabled;
  int32_t FrameDelay;
  std::span<const char* const> FrameLabels;  // one per frame, for the art
};

std::span<const LogonItem> LogonItems();
// Index of the item in the page record, or -1.
int32_t LogonItemIndex(const char* name);

// The source of frame `frame` of item `item`: its surface and rectangle.
struct LogonFrame {
  int32_t Surface;
  LayoutRect Rect;
};
LogonFrame LogonItemFrame(int32_t item, int32_t frame);

struct LogonSpot {
  const char* Name;
  const char* LinkedItem;
  LayoutRect Rect;
  int32_t Value;
};
std::span<const LogonSpot> LogonSpots();

// The strip of row 1..8 on the work and blank surfaces.
LayoutRect LogonRowRect(int32_t row);

// The cells of a roster row, relative to the row's strip.
enum class LogonCell { kName, kAircraft, kMission, kRank };
inline constexpr LogonCell kLogonCells[] = {LogonCell::kName, LogonCell::kAircraft, LogonCell::kMission,
                                            LogonCell::kRank};
// The cell's rectangle on the work surface for the row's strip; texts start
// kLogonTextTop below its top.
LayoutRect LogonCellRect(const LayoutRect& row, LogonCell cell);

// The typed text and the table's texts.
inline constexpr int32_t kLogonTextHeight = 15;
inline constexpr int32_t kLogonTextWidth = 8;
inline constexpr int32_t kLogonTextWeight = 600;
inline constexpr int32_t kLogonTextTop = 5;
