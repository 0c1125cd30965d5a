#include "career/mail/mail_letters.h"

#include <span>

#include "core/page_ids.h"

namespace {

struct MailRow {
  int32_t MailId;
  MailPicture Picture;
};

constexpr int32_t kUsafPromotion = 0, kUsafAward = 9;
constexpr int32_t kRusPromotion = 0, kRusDiscipline = 3, kRusAward = 5;

constexpr MailRow kUsafRows[] = {
    {1, {1, nullptr, 0}},  // victories
    {2, {2, nullptr, 0}},  // nose art, with the promotion to 1st Lt.
    {3, {3, nullptr, 0}},  // a successful mission
    {4, {4, nullptr, 0}},  {5, {5, nullptr, 0}}, {6, {6, nullptr, 0}},  // discipline acts 1..3
    {7, {7, nullptr, 0}},  {8, {8, nullptr, 0}},                        // transfers to the F-80, the F-86
    {9, {kUsafAward, kMedalOverlay, 0}},    // air medal
    {10, {kUsafAward, kMedalOverlay, 1}},   // army commendation
    {11, {kUsafAward, kMedalOverlay, 2}},   // Belgian croix de guerre
    {12, {kUsafAward, kMedalOverlay, 3}},   // French croix de guerre
    {13, {kUsafAward, kMedalOverlay, 4}},   // distinguished service
    {14, {kUsafAward, kMedalOverlay, 5}},   // distinguished flying cross
    {15, {kUsafAward, kMedalOverlay, 6}},   // Korean service
    {16, {kUsafAward, kMedalOverlay, 7}},   // legion of merit
    {17, {kUsafAward, kMedalOverlay, 8}},   // medal of honor
    {18, {kUsafAward, kMedalOverlay, 9}},   // national defense
    {19, {kUsafAward, kMedalOverlay, 10}},  // purple heart
    {20, {kUsafAward, kMedalOverlay, 11}},  // silver star
    {21, {kUsafAward, kMedalOverlay, 12}},  // United Nations
    {22, {kUsafPromotion, kRankOverlay, 0}},  // 1st Lt.
    {23, {kUsafPromotion, kRankOverlay, 1}},  // Captain
    {24, {kUsafPromotion, kRankOverlay, 2}},  // Major
    {25, {10, nullptr, 0}},                   // wings
};

constexpr MailRow kRusRows[] = {
    {1, {1, nullptr, 0}},  // victories
    {3, {2, nullptr, 0}},  // a successful mission
    {4, {kRusDiscipline, kDisciplineOverlay, 0}},
    {5, {kRusDiscipline, kDisciplineOverlay, 1}},
    {6, {kRusDiscipline, kDisciplineOverlay, 2}},
    {7, {4, nullptr, 0}},                    // transfer to the MiG-15
    {23, {kRusPromotion, kRankOverlay, 2}},  // Captain
    {27, {kRusPromotion, kRankOverlay, 0}},  // Lieutenant
    {32, {kRusAward, kMedalOverlay, 8}},     // gold star
    {33, {kRusAward, kMedalOverlay, 2}},     // order of Lenin
    {34, {kRusAward, kMedalOverlay, 1}},     // red banner
    {35, {kRusAward, kMedalOverlay, 6}},     // red star
    {36, {kRusAward, kMedalOverlay, 7}},     // friendship
    {37, {kRusAward, kMedalOverlay, 0}},     // medal of valor
    {38, {kRusAward, kMedalOverlay, 5}},     // order of glory 1
    {39, {kRusAward, kMedalOverlay, 4}},     // order of glory 2
    {40, {kRusAward, kMedalOverlay, 3}},     // order of glory 3
    {41, {kRusAward, kMedalOverlay, 9}},     // meritorious service
    {43, {kRusPromotion, kRankOverlay, 1}},  // Sr. Lt.
};

const MailPicture* Find(std::span<const MailRow> rows, int32_t mailId) {
  for (const MailRow& row : rows) {
    if (row.MailId == mailId) return &row.Picture;
  }
  return nullptr;
}

}  // namespace

const MailPicture* FindMailPicture(PageId pageId, int32_t mailId) {
  if (pageId == USAF_READMAIL_PAGE_ID) return Find(kUsafRows, mailId);
  if (pageId == RUS_READMAIL_PAGE_ID) return Find(kRusRows, mailId);
  return nullptr;
}
