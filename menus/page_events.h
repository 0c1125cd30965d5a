#pragma once
// A page handler made of what the page does at each event, each given the
// page's own record of what sets it apart from its sibling pages (its
// service, its aircraft, the game, ...). The entry, a typed character, the
// joystick's poll, a peer's update and a click anywhere run without a spot;
// a click and a hover on a spot only with one. A page leaves out the events
// it does not take; every event answers 1.

#include <cstdint>
#include <type_traits>

#include "menus/page_dispatch.h"

class CMenuPage;
struct HotSpotHit;

template <class Context>
struct PageEvents {
  void (*Enter)(CMenuPage* page, Context context) = nullptr;
  void (*Click)(const HotSpotHit& spot, CMenuPage* page, Context context) = nullptr;
  void (*Hover)(const HotSpotHit& spot, CMenuPage* page, Context context) = nullptr;
  void (*Type)(char character, CMenuPage* page, Context context) = nullptr;
  void (*Joystick)(CMenuPage* page, Context context) = nullptr;
  void (*Update)(CMenuPage* page, Context context) = nullptr;
  // Every click, on a spot or not: the pages that leave at a click anywhere.
  void (*ClickAnywhere)(CMenuPage* page, Context context) = nullptr;
};

// The context of a page that needs none beside its page record.
struct NoPageContext {};

template <class Context>
int HandlePageEvent(const PageEvents<Context>& events, std::type_identity_t<Context> context, int32_t event,
                    HotSpotHit* spot, CMenuPage* page, char character = 0) {
  if (event == kPageEventEnter && events.Enter) events.Enter(page, context);
  if (event == kPageEventChar && events.Type) events.Type(character, page, context);
  if (event == kPageEventJoystick && events.Joystick) events.Joystick(page, context);
  if (event == kPageEventUpdate && events.Update) events.Update(page, context);
  if (event == kPageEventClick && events.ClickAnywhere) events.ClickAnywhere(page, context);
  if (!spot) return 1;
  if (event == kPageEventClick && events.Click) events.Click(*spot, page, context);
  if (event == kPageEventHover && events.Hover) events.Hover(*spot, page, context);
  return 1;
}
