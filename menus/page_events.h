#pragma once
// A page handler made of what the page does on entering, at a click and at
// a hover, each given the page's own record of what sets it apart from its
// sibling pages (its service, its aircraft, ...). The entry runs with or
// without a spot, a click and a hover only with one; every event answers 1.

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
};

template <class Context>
int HandlePageEvent(const PageEvents<Context>& events, std::type_identity_t<Context> context, int32_t event,
                    HotSpotHit* spot, CMenuPage* page) {
  if (event == kPageEventEnter && events.Enter) events.Enter(page, context);
  if (!spot) return 1;
  if (event == kPageEventClick && events.Click) events.Click(*spot, page, context);
  if (event == kPageEventHover && events.Hover) events.Hover(*spot, page, context);
  return 1;
}
