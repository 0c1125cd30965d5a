/*
 * Maps a mail id to its picture by searching the page's table of plain letters first and the medal
 * rows second. The medal pictures are derived from the shared medal rows on first use and then
 * kept, so the pointers handed out stay valid for the rest of the run.
 */
#include "career/mail/mail_letters.h"

#include <array>
#include <span>

#include "core/page_ids.h"
#include "core/pilots/medals.h"

namespace {

struct MailRow {
  MailId Mail;
  MailPicture Picture;
};

// Letter frames that several mails share; the overlay frame tells those mails apart.
constexpr int32_t kUsafPromotion = 0, kUsafAward = 9;
constexpr int32_t kRusPromotion = 0, kRusDiscipline = 3, kRusAward = 5;

// The letters other than the medals'; a medal's letter is its row's.
constexpr MailRow kUsafRows[] = {
    {kVictoriesMail, {1, nullptr, 0}},
    {kNoseArtMail, {2, nullptr, 0}},
    {kMissionSuccessMail, {3, nullptr, 0}},
    {DisciplineMail(0), {4, nullptr, 0}},
    {DisciplineMail(1), {5, nullptr, 0}},
    {DisciplineMail(2), {6, nullptr, 0}},
    {kFirstTransferMail, {7, nullptr, 0}},
    {kSecondTransferMail, {8, nullptr, 0}},
    {kFirstLieutenantMail, {kUsafPromotion, kRankOverlay, 0}},
    {kCaptainMail, {kUsafPromotion, kRankOverlay, 1}},
    {kMajorMail, {kUsafPromotion, kRankOverlay, 2}},
    {kWingsMail, {10, nullptr, 0}},
};

// The three discipline acts share letter 3 here and differ by overlay frame 0 to 2, unlike the US
// Air Force's separate letters 4 to 6.
constexpr MailRow kRusRows[] = {
    {kVictoriesMail, {1, nullptr, 0}},
    {kMissionSuccessMail, {2, nullptr, 0}},
    {DisciplineMail(0), {kRusDiscipline, kDisciplineOverlay, 0}},
    {DisciplineMail(1), {kRusDiscipline, kDisciplineOverlay, 1}},
    {DisciplineMail(2), {kRusDiscipline, kDisciplineOverlay, 2}},
    {kFirstTransferMail, {4, nullptr, 0}},
    {kCaptainMail, {kRusPromotion, kRankOverlay, 2}},
    {kLieutenantMail, {kRusPromotion, kRankOverlay, 0}},
    {kSeniorLieutenantMail, {kRusPromotion, kRankOverlay, 1}},
};

// Points into the table itself; null when no row matches, which sends FindMailPicture on to the
// medals.
const MailPicture* Find(std::span<const MailRow> rows, MailId mail) {
  for (const MailRow& row : rows) {
    if (row.Mail == mail) return &row.Picture;
  }
  return nullptr;
}

// The award letter of the US Air Force medal the mail announces.
const MailPicture* FindUsafMedalLetter(MailId mail) {
  // Filled once by the lambda. Slots are written and read through the same MedalNumber, which must
  // stay below kNumUSMedals.
  static const auto pictures = [] {
    std::array<MailPicture, kNumUSMedals> all{};
    for (const USMedal& medal : kUSMedals)
      all[size_t(MedalNumber(medal.Index))] = {kUsafAward, kMedalOverlay, USLetterFrame(medal.Index)};
    return all;
  }();
  for (const USMedal& medal : kUSMedals)
    if (medal.Mail == mail) return &pictures[size_t(MedalNumber(medal.Index))];
  return nullptr;
}

// The award letter of the Soviet order the mail announces.
const MailPicture* FindRusMedalLetter(MailId mail) {
  static const auto pictures = [] {
    std::array<MailPicture, kNumSovietMedals> all{};
    for (const SovietMedal& medal : kSovietMedals)
      all[size_t(MedalNumber(medal.Index))] = {kRusAward, kMedalOverlay, medal.LetterFrame};
    return all;
  }();
  for (const SovietMedal& medal : kSovietMedals)
    if (medal.Mail == mail) return &pictures[size_t(MedalNumber(medal.Index))];
  return nullptr;
}

}  // namespace

// A page other than the two read-mail pages gives null whatever the mail.
const MailPicture* FindMailPicture(PageId pageId, MailId mail) {
  if (pageId == USAF_READMAIL_PAGE_ID) {
    const MailPicture* letter = Find(kUsafRows, mail);
    return letter ? letter : FindUsafMedalLetter(mail);
  }
  if (pageId == RUS_READMAIL_PAGE_ID) {
    const MailPicture* letter = Find(kRusRows, mail);
    return letter ? letter : FindRusMedalLetter(mail);
  }
  return nullptr;
}
