/*
 * Runs a visit to either read-mail page: stepping through the pilot's queued letters and taking
 * the read ones off the queue when the visit ends. Enter resets the page's MailReading, and
 * NextMail and PreviousMail move its positions. The letters stay queued meanwhile, so the
 * positions keep matching queue indexes. Each way out first removes the letters up to the furthest
 * one reached, then sets off for the next page. Both pages share this code and differ by the
 * MailPage passed along with the event.
 */
#include "career/mail/read_mail_pages.h"

#include <array>

#include "career/mail/mail_letters.h"
#include "career/pages/room_controls.h"
#include "career/pages/room_panel.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/service_pilot.h"

namespace {

constexpr int32_t kLastLetterMark = 1;

// What sets the two pages apart: the pilot, his flight line and the lamps.
struct MailPage {
  ::PageId PageId;
  ServiceId Service;
  bool Usaf;
};
constexpr MailPage kUsaf = {USAF_READMAIL_PAGE_ID, CAFPlayerData::kService, true};
constexpr MailPage kRus = {RUS_READMAIL_PAGE_ID, CRusPlayerData::kService, false};

const char* LampOf(const MailPage& mail, int32_t slot) { return LampNameOf(mail.Usaf, LampRoom::kReadMail, slot); }

// One reading per page, kept between events; a page other than the Soviet one uses slot 0.
MailReading& ReadingOf(PageId pageId) {
  static std::array<MailReading, 2> readings;
  return readings[pageId == RUS_READMAIL_PAGE_ID ? 1 : 0];
}

CPlayerData& PilotOf(const MailPage& mail) { return *ServiceRecord(*GetGame(), mail.Service); }

// The flight line follows from the aircraft in the pilot's record, so it is worked out at the
// click and not fixed in the spot.
PageId FlightLineOf(const MailPage& mail) {
  if (mail.PageId == RUS_READMAIL_PAGE_ID) return RusFlightLinePage(GetRusPlayerObj()->aircraft);
  return UsafFlightLinePage(GetAFPlayerObj()->aircraft);
}

// The letters leave the queue, and the record is written at once so that
// they stay read whatever ends the program.
void RemoveLetters(const MailPage& mail, int32_t count) {
  CPlayerData& pilot = PilotOf(mail);
  const int32_t before = pilot.GetNumMail();
  for (int32_t k = 0; k < count; ++k) pilot.PopMail();
  // An unchanged count means nothing came off, as with an empty queue, for which ReadOut still
  // asks to remove one; the save is then skipped.
  if (pilot.GetNumMail() == before) return;
  SaveServicePilot(*GetGame(), mail.Service);
}

// Every letter on show during the visit counts as read.
void ReadOut(const MailPage& mail) { RemoveLetters(mail, ReadingOf(mail.PageId).MailMaxPos + 1); }

void HideOverlays(CMenuPage* page) {
  HideItem(page, kMedalOverlay);
  HideItem(page, kRankOverlay);
  // The US Air Force layout has no item of this name, hence the check.
  if (page->PageId == RUS_READMAIL_PAGE_ID) HideItem(page, kDisciplineOverlay);
}

// The id's letter with its overlay; an id without a row keeps the letter
// on show.
void ShowMail(CMenuPage* page, int32_t mailId) {
  // Comes before the lookup, so the previous letter's overlay goes even when the new id has no
  // row.
  HideOverlays(page);
  const MailPicture* picture = FindMailPicture(page->PageId, MailOfNumber(mailId));
  if (!picture) return;
  CMenuPage::SetItemState(page, "mail type", picture->Letter);
  if (picture->Overlay) ShowItem(page, picture->Overlay, picture->OverlayFrame);
}

// The button shows pressed until the item animation brings it back up.
void Flash(CMenuPage* page, const char* button) {
  const int32_t i = CMenuPage::SetItemState(page, button, 1);
  page->LastFrameTick[i] = 0;
  page->bAnimating[i] = 1;
}

void Enter(CMenuPage* page, const MailPage& mail) {
  const CPlayerData& pilot = PilotOf(mail);
  const int32_t first = pilot.GetFirstMail();
  CMenuPage::SetItemState(page, "next mail button", 0);
  HideItem(page, "previous mail button");
  ShowMail(page, first);
  MailReading& reading = ReadingOf(mail.PageId);
  reading = {};
  reading.MailCount = pilot.GetNumMail();
  // With no letter or a single one, the end of the queue is already on show.
  CMenuPage::SetItemState(page, "zoom msg", reading.MailCount < 2 ? kLastLetterMark : 0);
  page->bPassPrevOn = 1;
}

void NextMail(const MailPage& mail, const HotSpotHit& spot, CMenuPage* page) {
  MailReading& r = ReadingOf(mail.PageId);
  // After paging back, reading goes on from the letter on show. At the furthest letter the maximum
  // moves along; in between, the position alone moves. Example: three letters read to position 2
  // and paged back to 0. Next gives 1, then 2 with the maximum still 2, and one more step makes
  // both 3, which equals the count and leaves the page.
  if (r.bMailPagingBack) {
    r.bMailPagingBack = 0;
    r.MailPos = r.MailBackPos + 1;
  } else if (r.MailPos == r.MailMaxPos) {
    r.MailPos = r.MailMaxPos = r.MailMaxPos + 1;
  } else {
    ++r.MailPos;
  }
  PlayClickSound(0);
  if (r.MailPos < r.MailCount) {
    CMenuPage::SetItemState(page, "zoom msg", r.MailPos == r.MailCount - 1 ? kLastLetterMark : 0);
    Flash(page, "next mail button");
    if (!r.bPrevMailShown) {
      ShowItem(page, "previous mail button", 0);
      r.bPrevMailShown = 1;
    }
    ShowMail(page, PilotOf(mail).GetMail(r.MailPos));
  } else if (r.MailPos == r.MailCount) {
    // Read past the last letter: back to the operations room.
    CMenuPage::SetItemState(page, "next mail button", 1);
    page->LeaveDelay = kReturnDelayMs;
    // MailMaxPos has already stepped one past the last index and equals the letter count, so the +
    // 1 of ReadOut is not needed here.
    RemoveLetters(mail, r.MailMaxPos);
    page->bPassPrevOn = 0;
    page->NextPageId = spot.Page();
    page->bSkipPrevOnce = 1;
    page->bLeavePage = 1;
  }
}

void PreviousMail(const MailPage& mail, CMenuPage* page) {
  MailReading& r = ReadingOf(mail.PageId);
  // The click spot stays in place while the button is hidden, so this flag has to turn the click
  // away at the first letter.
  if (!r.bPrevMailShown) return;
  if (!r.bMailPagingBack) {
    // Paging back runs on a position of its own; MailPos stays put until NextMail picks up from
    // MailBackPos.
    r.bMailPagingBack = 1;
    r.MailBackPos = r.MailPos;
  }
  --r.MailBackPos;
  PlayClickSound(0);
  // A letter reached by going back has at least one after it, so the last-letter mark goes out.
  CMenuPage::SetItemState(page, "zoom msg", 0);
  Flash(page, "previous mail button");
  if (r.MailBackPos < 1) {
    HideItem(page, "previous mail button");
    r.bPrevMailShown = 0;
  }
  if (r.MailBackPos >= 0) ShowMail(page, PilotOf(mail).GetMail(r.MailBackPos));
}

void Click(const HotSpotHit& spot, CMenuPage* page, const MailPage& mail) {
  if (SpotIs(spot, "previous")) {
    ReadOut(mail);
    page->bPassPrevOn = 0;
    LeaveBack(page);
  } else if (SpotIsOneOf(spot, {"main", "setup", LampOf(mail, panel::kTrainingLamp), LampOf(mail, panel::kBriefLamp),
                                LampOf(mail, panel::kBarracksLamp), LampOf(mail, panel::kBaseLamp)})) {
    ReadOut(mail);
    LeaveForPage(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    ReadOut(mail);
    FlyCareerMission(page);
  } else if (SpotIs(spot, LampOf(mail, panel::kFlightLineLamp))) {
    ReadOut(mail);
    LeaveForPage(page, FlightLineOf(mail));
  } else if (SpotIs(spot, "next mail box")) {
    NextMail(mail, spot, page);
  } else if (SpotIs(spot, "previous mail box")) {
    PreviousMail(mail, page);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const MailPage& mail) {
  LightRoomControl(spot, page, {mail.Usaf, LampRoom::kReadMail, kPageNotGiven, kPageNotGiven});
}

// In the order Enter, Click, Hover; no key handler is given.
constexpr PageEvents<const MailPage&> kEvents = {Enter, Click, Hover};

}  // namespace

const MailReading& MailReadingOf(PageId pageId) { return ReadingOf(pageId); }

void def_USAF_ReadMail(CMenuPage* page) { DefineGridPage(page, UsafReadMailLayout()); }
void def_RUS_ReadMail(CMenuPage* page) { DefineGridPage(page, RusReadMailLayout()); }

int sel_USAF_ReadMail(int32_t event, HotSpotHit* spot, CMenuPage* page) { return HandlePageEvent(kEvents, kUsaf, event, spot, page); }
int sel_RUS_ReadMail(int32_t event, HotSpotHit* spot, CMenuPage* page) { return HandlePageEvent(kEvents, kRus, event, spot, page); }
