// The texts the world's camera object puts on the screen: the two-line
// cockpit message area, the speed, heading and altitude readout, and the
// banner.

#include <cstdio>
#include <cstring>

#include "core/execute_list.h"
#include "core/units.h"
#include "platform/debug_trace.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr size_t kMaxMessage = 50;
constexpr float kMessageLife = 3.0f;
constexpr int32_t kLine1Y = 30, kLine2Y = 50, kReadoutY = 10, kBannerY = 90;
constexpr float kReadoutLife = 10000.0f, kBannerLife = 100000.0f;
constexpr float kReadoutInterval = 0.25f;
constexpr float kIndicatedScale = 420.71603f;
constexpr int32_t kCockpitFamily = 0x100;

void SetLine(char (&line)[50], float& time, const char* text, float t) {
  std::snprintf(line, sizeof line, "%s", text);
  time = t;
}

void ClearLine(char (&line)[50], float& time) {
  line[0] = '\0';
  time = 0;
}

float TimeOfFrame(const CPlaneObject& plane) { return float(plane.pExecuteList->FrameTime); }

void Remove(CScreenObj* screen, TextMessage*& text) {
  if (screen && text) screen->RemoveTextMessage(text);
  text = nullptr;
}

// Replaces a screen text with a new one.
void Show(CScreenObj* screen, TextMessage*& text, const char* line, int32_t y, float life) {
  Remove(screen, text);
  if (screen) text = screen->AddTextMessage(line, y, life);
}

}  // namespace

// Texts of 50 characters or more are dropped, and so are texts for a plane
// that is not the camera object. Line 1 fills first, then line 2; with both
// in use line 2 moves up. Each text shown is traced.
void CPlaneObject::QueueOverlayMsg(const char* text) {
  if (!text || std::strlen(text) >= kMaxMessage || pWorld->pCameraObject != this) return;
  char trace[kMaxMessage + 20];
  std::snprintf(trace, sizeof trace, "Cockpit message: %s\n", text);
  platform::OutputDebugTrace(trace);
  const float t = TimeOfFrame(*this);
  if (fMsgTime2 == 0) {
    if (fMsgTime1 == 0) {
      SetLine(MsgLine1, fMsgTime1, text, t);
    } else {
      SetLine(MsgLine2, fMsgTime2, text, t);
    }
    return;
  }
  SetLine(MsgLine1, fMsgTime1, MsgLine2, fMsgTime2);
  SetLine(MsgLine2, fMsgTime2, text, t);
}

// Each line lives 3 s from the frame it was set; when line 1 expires line 2
// moves up.
void CPlaneObject::UpdateOverlayMsgs() {
  const float t = TimeOfFrame(*this);
  if (fMsgTime1 == t) Show(pScreen, hMsgText1, MsgLine1, kLine1Y, kMessageLife);
  if (fMsgTime2 == t) {
    if (hMsgText2) Show(pScreen, hMsgText1, MsgLine1, kLine1Y, kMessageLife);
    Show(pScreen, hMsgText2, MsgLine2, kLine2Y, kMessageLife);
  }
  if (fMsgTime1 != 0 && t > fMsgTime1 + kMessageLife) {
    Remove(pScreen, hMsgText1);
    ClearLine(MsgLine1, fMsgTime1);
    if (fMsgTime2 > 0) {
      SetLine(MsgLine1, fMsgTime1, MsgLine2, fMsgTime2);
      Show(pScreen, hMsgText1, MsgLine1, kLine1Y, kMessageLife);
      Remove(pScreen, hMsgText2);
      ClearLine(MsgLine2, fMsgTime2);
    }
  }
  if (fMsgTime2 != 0 && t > fMsgTime2 + kMessageLife) {
    Remove(pScreen, hMsgText2);
    ClearLine(MsgLine2, fMsgTime2);
  }
}

// Hidden in every cockpit view; refreshed four times a second.
void CPlaneObject::UpdateSpeedReadout() {
  if ((ViewMode & kCockpitFamily) || !bSpeedReadout) {
    Remove(pScreen, hReadoutText);
    fNextReadout = 0;
    return;
  }
  const float t = TimeOfFrame(*this);
  if (t < fNextReadout) return;
  fNextReadout = t + kReadoutInterval;
  const int32_t knots = int32_t(fSpeed * kKnotsPerFeetPerSecond);
  const int32_t shown = bIndicatedSpeed ? int32_t(float(knots) * fAirDensity * kIndicatedScale) : knots;
  char text[80];
  std::snprintf(text, sizeof text, "%d kts       %d deg       %d ft", shown, HeadingDegrees(*this),
                int32_t(fAltitude + 0.5f));
  Show(pScreen, hReadoutText, text, kReadoutY, kReadoutLife);
}

void CPlaneObject::ToggleBanner(const char* text) {
  if (hBanner) {
    Remove(pScreen, hBanner);
  } else if (pScreen) {
    hBanner = pScreen->AddTextMessage(text, kBannerY, kBannerLife);
  }
}
