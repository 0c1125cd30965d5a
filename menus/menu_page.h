#pragma once
// A menu page record: the page's identity and navigation ids, its movie
// state, the names and surfaces of its art, up to 75 items (named picture
// regions with frames, screen positions, state and animation) and its hot
// spots. The items' frame and position tables hold rows only for the items
// a page reaches, not room for 75 items of 50 frames each. A page definition
// fills the record; its handler changes item frames and navigation fields.
// The pages form a list in build order that the game holds through its
// first record; deleting the first record deletes the whole list.
//
// Every index that comes from page state (frames, positions, surfaces,
// background variants, spot indexes) is checked where it is used: one out of
// range draws, finds or changes nothing.

#include <array>
#include <cstdint>
#include <optional>

#include "core/page_ids.h"
#include "core/sound_ids.h"
#include "menus/hot_spot_list.h"
#include "menus/item_rows.h"

class CGame;
namespace platform {
class Surface;
}  // namespace platform

// A page's own data object (a text entry, the multiplayer settings, the
// player list), owned by the page and deleted with it. Received network data
// reaches it with its size and sender.
class CPageAttachment {
 public:
  virtual ~CPageAttachment() = default;
  // The page's text field takes the typing: the programmer keys rest.
  virtual bool TakesTyping() const { return false; }
  // Kind 0 on the network page.
  virtual void ApplyPlayerInfo(const void* data, int32_t size, int32_t sender, CGame* game) {}
  // Kind 1 on the modem host page.
  virtual void UnpackJoinerChoices(const void* data, int32_t size, int32_t sender) {}
  // Kind 1 on the modem join page.
  virtual void UnpackHostSettings(const void* data, int32_t size, int32_t sender) {}
  // The other player of a two-player game has left it (notice 16).
  virtual void PeerLeft() {}
};

inline constexpr int kMaxItems = 75;
inline constexpr int kMaxFrames = 50;
inline constexpr int kMaxPositions = 20;
inline constexpr int kMaxSurfaces = 30;
inline constexpr int kMaxBackgrounds = 9;
inline constexpr int kPageNameSize = 52;
inline constexpr int kArtNameSize = 50;
inline constexpr int kVisiblePageWidth = 640;
inline constexpr int kVisiblePageHeight = 480;

// {on, red, green, blue}; only the low byte of each colour counts.
struct PageColorKey {
  int32_t bOn = 0;
  int32_t Red = 0;
  int32_t Green = 0;
  int32_t Blue = 0;
};

struct CMenuPageBase {
  int32_t bMoviePage = 0;
  int32_t bMovieOnly = 0;
  int32_t bMoviePlaying = 0;
  int32_t MovieInset[3] = {};  // an inset flag and a position; nothing reads them
  char szMoviePath[52] = "";
  int32_t bSkipPrevOnce = 0;
  int32_t bPassPrevOn = 0;
  int32_t LeaveDelay = 0;  // ms still to wait once bLeavePage is set
  int32_t PinnedSpot = -1;  // spot whose highlight a handler holds, -1 none
  int32_t ItemLayer[kMaxItems] = {};
  PageColorKey ItemColorKey[kMaxItems] = {};
  int32_t bVisible[kMaxItems] = {};
  CPageAttachment* pAttached = nullptr;
  int32_t bConfirmAnim = 0;
  std::optional<SoundId> AwaitStream;  // a streamed sound whose end the page waits for
  int32_t bUpdateRequest = 0;  // the page gets event 6 every frame
};

class CMenuPage : public CMenuPageBase {
 public:
  // Empties the shared page request queue and sets the defaults every
  // definition relies on (640 x 480, items visible on layer 0, no key).
  CMenuPage();
  // Deletes the rest of the list, the attached object and the surfaces.
  ~CMenuPage();
  CMenuPage(const CMenuPage&) = delete;
  CMenuPage& operator=(const CMenuPage&) = delete;

  // Index of the first item (spot) of that exact name; 0 when none has it.
  static int32_t FindItem(const CMenuPage* page, const char* name);
  static int32_t FindHotSpot(const CMenuPage* page, const char* name);
  // Sets the item's frame and marks it dirty; returns its index.
  static int32_t SetItemState(CMenuPage* page, const char* name, int32_t frame);
  static int32_t GetItemState(const CMenuPage* page, const char* name);
  // The shared hit record of the first spot containing the point (y in the
  // high, x in the low 16 bits), or null.
  static HotSpotHit* HitTest(const CMenuPage* page, int32_t point);

  // Once a frame (page_switch.cpp): the timed leave, hover highlighting
  // (1 when a redraw is due), and the confirm (1 on a step) and item
  // animations.
  static void CheckEntryDelay(CMenuPage* page, int32_t lastInput);
  static int TrackHover(CMenuPage* page, int32_t entered, int32_t cursor, CGame* game);
  static int AnimateConfirm(CMenuPage* page);
  static void AnimateItems(CMenuPage* page, int32_t* redraw);
  // NextPageId = the value of the spot whose index is the "knob" item's frame.
  static void SetNextPageFromKnob(CMenuPage* page);

  // The retired menu's dial.
  static void ClearDialLights(CMenuPage* page);
  static void ResetDialPics(CMenuPage* page, const CGame* game);
  static void SelectDialPic(CMenuPage* page, const CGame* game, int32_t n);

  // The shared page request queue (page_requests.cpp); the page plays no part.
  static void ResetRequests();
  static void PushRequest(int32_t kind, const char* name, int32_t value, int32_t value2);
  static int32_t FindRequest(int32_t kind);
  static const char* GetRequestName(int32_t index);
  static int32_t GetRequestValue(int32_t index);
  static void RemoveRequest(int32_t index);

  // The item's current frame and position when both are in range.
  bool HasDrawableFrame(int32_t item) const;
  bool IsItem(int32_t item) const { return item >= 0 && item < NumItems; }
  // Stores a frame's source rectangle; any rectangle with left, top, right
  // and bottom fields will do.
  template <class Rect>
  void SetFrameRect(int32_t item, int32_t frame, const Rect& r) {
    FrameRect[0][item][frame] = r.left;
    FrameRect[1][item][frame] = r.top;
    FrameRect[2][item][frame] = r.right;
    FrameRect[3][item][frame] = r.bottom;
  }

  char szPageName[kPageNameSize] = "";
  PageColorKey ColorKey;
  int32_t PageWidth = kVisiblePageWidth;
  int32_t PageHeight = kVisiblePageHeight;
  ::PageId PageId{};
  CMenuPage* pNextPage = nullptr;
  CMenuPage* pPrevPage = nullptr;
  int32_t bTimedPage = 0;
  int32_t TimedDelay = 0;
  ::PageId NextPageId{};
  int32_t JoyCode = 0;  // 16 bits used
  int32_t bLeavePage = 0;
  ::PageId PrevPageId{};
  platform::Surface* pBackground = nullptr;
  platform::Surface* pSurface[kMaxSurfaces] = {};
  char szBackground[kMaxBackgrounds][kArtNameSize] = {};
  int32_t BackgroundVariant = 0;
  char szAsscSurf[kMaxSurfaces][kArtNameSize] = {};
  int32_t bAsscInUse[kMaxSurfaces] = {};
  int32_t NumItems = 0;
  int32_t bItemDirty[kMaxItems] = {};
  char szItemName[kMaxItems][kArtNameSize] = {};
  // Rows only for the items the page reaches (item_rows.h).
  std::array<ItemRows<kMaxItems, kMaxFrames>, 4> FrameRect;  // left, top, right, bottom
  std::array<ItemRows<kMaxItems, kMaxPositions>, 2> ItemPos;  // x, y
  int32_t NumFrames[kMaxItems] = {};
  int32_t NumPositions[kMaxItems] = {};
  ItemRows<kMaxItems, kMaxFrames> FrameSurf;
  int32_t bHoverEnabled[kMaxItems] = {};
  int32_t RestFrame[kMaxItems] = {};
  int32_t FrameDelay[kMaxItems] = {};
  int32_t LastFrameTick[kMaxItems] = {};
  int32_t LastFrame[kMaxItems] = {};
  int32_t RestartFrame[kMaxItems] = {};
  int32_t bAnimating[kMaxItems] = {};
  int32_t bRewindAtEnd[kMaxItems] = {};
  int32_t CurFrame[kMaxItems] = {};
  int32_t PosIndex[kMaxItems] = {};
  CHotSpotList HotSpots;
};

// First position of the character in the text; null for a null or empty
// text or one without it.
const char* StrFindChar(const char* text, char character);
