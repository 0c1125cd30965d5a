// The one page dispatcher: each event reaches the page's own member for it
// and no other, a spot's events only with a spot, and a page that leaves an
// event out ignores it.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "menus/hot_spot_list.h"
#include "menus/page_events.h"

namespace {

// Each member writes what it was given into the log its context points to.
void Enter(CMenuPage*, std::string* log) { *log += "enter "; }
void Click(const HotSpotHit& spot, CMenuPage*, std::string* log) { *log += std::string("click:") + spot.szName + " "; }
void Hover(const HotSpotHit& spot, CMenuPage*, std::string* log) { *log += std::string("hover:") + spot.szName + " "; }
void Type(char character, CMenuPage*, std::string* log) { *log += std::string("type:") + character + " "; }
void Joystick(CMenuPage*, std::string* log) { *log += "joystick "; }
void Update(CMenuPage*, std::string* log) { *log += "update "; }
void ClickAnywhere(CMenuPage*, std::string* log) { *log += "anywhere "; }

constexpr PageEvents<std::string*> kEveryEvent = {Enter, Click, Hover, Type, Joystick, Update, ClickAnywhere};

struct EventCase {
  const char* what;
  int32_t event;
  bool withSpot;
  const char* log;
};

TEST(PageEvents, EachEventReachesItsOwnMemberAndTheSpotsOnlyWithASpot) {
  const EventCase cases[] = {
      {"entry", kPageEventEnter, false, "enter "},
      {"entry over a spot", kPageEventEnter, true, "enter "},
      {"click on a spot", kPageEventClick, true, "anywhere click:box "},
      {"click off every spot", kPageEventClick, false, "anywhere "},
      {"hover on a spot", kPageEventHover, true, "hover:box "},
      {"hover off every spot", kPageEventHover, false, ""},
      {"key", kPageEventChar, false, "type:q "},
      {"joystick poll", kPageEventJoystick, false, "joystick "},
      {"peer update", kPageEventUpdate, false, "update "},
  };
  HotSpotHit spot;
  std::snprintf(spot.szName, sizeof spot.szName, "box");
  for (const EventCase& c : cases) {
    std::string log;
    EXPECT_EQ(HandlePageEvent(kEveryEvent, &log, c.event, c.withSpot ? &spot : nullptr, nullptr, 'q'), 1) << c.what;
    EXPECT_EQ(log, c.log) << c.what;
  }
}

TEST(PageEvents, APageIgnoresTheEventsItLeavesOut) {
  constexpr PageEvents<std::string*> kClicksOnly = {.Click = Click};
  HotSpotHit spot;
  std::snprintf(spot.szName, sizeof spot.szName, "box");
  std::string log;
  for (int32_t event : {kPageEventEnter, kPageEventHover, kPageEventChar, kPageEventJoystick, kPageEventUpdate})
    EXPECT_EQ(HandlePageEvent(kClicksOnly, &log, event, &spot, nullptr, 'q'), 1);
  HandlePageEvent(kClicksOnly, &log, kPageEventClick, &spot, nullptr);
  EXPECT_EQ(log, "click:box ");
}

}  // namespace
