#pragma once
// The medals, one row each, the only place a medal's facts are written: the
// 13 of the two US services (the US Air Force and the Navy share them) and
// the 18 of the Soviet air force. A row gives the medal's index in the
// pilot record (its place in the player file, so no row moves), the name of
// its spot on the barracks and the retired awards pages, the name the
// personnel file's decoration line gives it, the words of the award letter
// that announces it, the mail id of that letter, and its line in the
// personnel file's order. A Soviet row gives besides the zoom picture (and
// the name the art labels it with) it shares with the repeat awards of its order, the frame of its letter's
// overlay and its line in the retirement file; repeat awards of one order
// share the order's name, letter and line. The counts follow from the rows.
//
// A medal index is a MedalIndex, an enum class: a mail id or a plain number
// does not pass for one. `MedalOfNumber` turns a number (a place in the
// record's arrays) into one, `MedalNumber` one back.

#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/pilots/mail_ids.h"
#include "core/service_id.h"

// ROW(name, index, spot name, full name, letter, mail id, Navy mail id,
//     personnel file line)
#define KELVO_US_MEDALS(ROW)                                                                                         \
  ROW(kDistinguishedServiceCross, 0, "dist serv", "Distinguished Service Cross",                                    \
      "Distinguished\nService Cross\nfor extraordinary\nheroism in combat", 13, 31, 1)                              \
  ROW(kMedalOfHonor, 1, "medal honor", "Medal of Honor", "Medal of Honor\nfor gallantry\nabove the call\nof duty",   \
      17, 17, 0)                                                                                                     \
  ROW(kSilverStar, 2, "silver star", "Silver Star", "Silver Star\nfor gallantry\nin action", 20, 20, 2)             \
  ROW(kArmyCommendation, 3, "army comd", "Army Commendation", "Army Commendation\nfor meritorious\nservice", 10, 30, \
      7)                                                                                                             \
  ROW(kLegionOfMerit, 4, "legion of m", "Legion of Merit", "Legion of Merit\nfor outstanding\nconduct in combat", 16, \
      16, 3)                                                                                                         \
  ROW(kPurpleHeart, 5, "purple heart", "Purple Heart", "Purple Heart\nfor wounds\nreceived in action", 19, 19, 5)    \
  ROW(kDistinguishedFlyingCross, 6, "flying x", "Distinguished Flying Cross",                                        \
      "Distinguished\nFlying Cross\nfor heroism in\naerial flight", 14, 14, 4)                                       \
  ROW(kAirMedal, 7, "air medal", "Air Medal", "Air Medal\nfor achievement\nin aerial flight", 9, 9, 6)              \
  ROW(kNationalDefenseMedal, 8, "nat defense", "National Defense",                                                   \
      "National Defense\nfor service in\nthe armed forces\nin a national\nemergency", 18, 18, 8)                     \
  ROW(kCroixDeGuerre, 9, "croix d g", "Croix de Guerre", "Croix de Guerre\nfor valour on a\nspecial mission", 12, 12, \
      10)                                                                                                            \
  ROW(kKoreanService, 10, "korean serv", "Korean Service", "Korean Service\nfor service in\nthe Korean war", 15, 15,  \
      9)                                                                                                             \
  ROW(kBelgianCroixDeGuerre, 11, "croix belgium", "Belgian Croix de Guerre",                                        \
      "Belgian Croix\nde Guerre\nfor valour on a\nspecial mission", 11, 11, 11)                                      \
  ROW(kUnitedNationsService, 12, "united nat", "United Nations Service",                                             \
      "United Nations\nService\nfor service with\nthe UN forces", 21, 21, 12)

#define KELVO_GOLD_STAR "Gold Star", "Gold Star\nHero of the\nSoviet Union", 32, 0, "gold star", 8, 0, 0
#define KELVO_ORDER_OF_LENIN \
  "Order of Lenin", "Order of Lenin\nfor outstanding\nservice to\nthe motherland", 33, 1, "order of Lenin", 2, 1, 1
#define KELVO_RED_STAR \
  "Order of the Red Star", "Order of the\nRed Star\nfor victories\nin the air", 35, 3, "red star", 6, 3, 3

// ROW(name, index, spot name, full name, letter, mail id, zoom picture,
//     zoom picture's name (its label in the art), letter overlay frame,
//     personnel file line, retirement file line)
#define KELVO_SOVIET_MEDALS(ROW)                                                                                      \
  ROW(kGoldStar1, 0, "gold star1", KELVO_GOLD_STAR)                                                                   \
  ROW(kGoldStar2, 1, "gold star2", KELVO_GOLD_STAR)                                                                   \
  ROW(kOrderOfLenin1, 2, "order of lenin1", KELVO_ORDER_OF_LENIN)                                                     \
  ROW(kOrderOfLenin2, 3, "order of lenin2", KELVO_ORDER_OF_LENIN)                                                     \
  ROW(kOrderOfLenin3, 4, "order of lenin3", KELVO_ORDER_OF_LENIN)                                                     \
  ROW(kRedBanner, 5, "red banner", "Order of the Red Banner", "Order of the\nRed Banner\nfor heroism\nin combat", 34, \
      2, "red banner", 1, 2, 2)                                                                                       \
  ROW(kRedStar1, 6, "red star1", KELVO_RED_STAR)                                                                      \
  ROW(kRedStar2, 7, "red star2", KELVO_RED_STAR)                                                                      \
  ROW(kRedStar3, 8, "red star3", KELVO_RED_STAR)                                                                      \
  ROW(kRedStar4, 9, "red star4", KELVO_RED_STAR)                                                                      \
  ROW(kRedStar5, 10, "red star5", KELVO_RED_STAR)                                                                     \
  ROW(kRedStar6, 11, "red star6", KELVO_RED_STAR)                                                                     \
  ROW(kFriendshipMedal, 12, "friendship medal", "Medal of Friendship",                                                \
      "Medal of\nFriendship\nfor service with\nan allied people", 36, 4, "friendship medal", 7, 9, 9)                 \
  ROW(kMedalForValor, 13, "medal of valor", "Medal for Valor", "Medal for Valor\nfor courage\nin combat", 37, 5,      \
      "medal of valor", 0, 8, 7)                                                                                      \
  ROW(kOrderOfGlory1, 14, "order of glory1", "Order of Glory, 1st class",                                             \
      "Order of Glory,\n1st class\nfor courage\nin combat", 38, 6, "order of glory 1", 5, 4, 4)                       \
  ROW(kOrderOfGlory2, 15, "order of glory2", "Order of Glory, 2nd class",                                             \
      "Order of Glory,\n2nd class\nfor courage\nin combat", 39, 7, "order of glory 2", 4, 5, 5)                       \
  ROW(kOrderOfGlory3, 16, "order of glory3", "Order of Glory, 3rd class",                                             \
      "Order of Glory,\n3rd class\nfor courage\nin combat", 40, 8, "order of glory 3", 3, 6, 6)                       \
  ROW(kMeritoriousService, 17, "meritorious service", "Medal for Meritorious Service",                                \
      "Medal for\nMeritorious\nService\nfor faithful service", 41, 9, "meritorious service", 9, 7, 8)

#define KELVO_MEDAL_ENUMERATOR(name, index, ...) name = index,
enum class MedalIndex : int32_t {
  kNoMedal = -1,
  KELVO_US_MEDALS(KELVO_MEDAL_ENUMERATOR) KELVO_SOVIET_MEDALS(KELVO_MEDAL_ENUMERATOR)
};
#undef KELVO_MEDAL_ENUMERATOR
using enum MedalIndex;

constexpr int32_t MedalNumber(MedalIndex medal) { return static_cast<int32_t>(medal); }
constexpr MedalIndex MedalOfNumber(int32_t number) { return static_cast<MedalIndex>(number); }

struct USMedal {
  MedalIndex Index;
  const char* SpotName;
  const char* FullName;
  const char* Letter;
  MailId Mail;
  MailId NavyMail;
  int32_t FileLine;
};

struct SovietMedal {
  MedalIndex Index;
  const char* SpotName;
  const char* FullName;
  const char* Letter;
  MailId Mail;
  int32_t Picture;
  const char* PictureName;
  int32_t LetterFrame;
  int32_t FileLine;
  int32_t RetirementFileLine;
};

// Each column named, so that a row with a column too many or too few does
// not compile.
#define KELVO_US_MEDAL_FACTS(name, index, spot, fullName, letter, mail, navyMail, fileLine) \
  {name, spot, fullName, letter, MailOfNumber(mail), MailOfNumber(navyMail), fileLine},
// (The Soviet rows pass through once more, so that an order's shared columns
// are spread into their places first.)
#define KELVO_SOVIET_MEDAL_COLUMNS(name, index, spot, fullName, letter, mail, picture, pictureName, letterFrame, \
                                   fileLine, retirementFileLine)                                                 \
  {name, spot, fullName, letter, MailOfNumber(mail), picture, pictureName, letterFrame, fileLine, retirementFileLine},
#define KELVO_SOVIET_MEDAL_FACTS(...) KELVO_SOVIET_MEDAL_COLUMNS(__VA_ARGS__)
inline constexpr USMedal kUSMedals[] = {KELVO_US_MEDALS(KELVO_US_MEDAL_FACTS)};
inline constexpr SovietMedal kSovietMedals[] = {KELVO_SOVIET_MEDALS(KELVO_SOVIET_MEDAL_FACTS)};
#undef KELVO_US_MEDAL_FACTS
#undef KELVO_SOVIET_MEDAL_FACTS
#undef KELVO_SOVIET_MEDAL_COLUMNS
#undef KELVO_GOLD_STAR
#undef KELVO_ORDER_OF_LENIN
#undef KELVO_RED_STAR

inline constexpr int32_t kNumUSMedals = int32_t(std::size(kUSMedals));
inline constexpr int32_t kNumSovietMedals = int32_t(std::size(kSovietMedals));

namespace medal_table {

template <typename Row>
constexpr int32_t CountOf(const Row* rows, int32_t n, int32_t (*column)(const Row&)) {
  int32_t most = -1;
  for (int32_t i = 0; i < n; ++i) most = column(rows[i]) > most ? column(rows[i]) : most;
  return most + 1;
}

}  // namespace medal_table

// The pictures, the letter overlay frames and the decoration lines the
// Soviet rows use.
inline constexpr int32_t kNumSovietMedalPictures =
    medal_table::CountOf<SovietMedal>(kSovietMedals, kNumSovietMedals, [](const SovietMedal& m) { return m.Picture; });
inline constexpr int32_t kNumSovietLetterFrames = medal_table::CountOf<SovietMedal>(
    kSovietMedals, kNumSovietMedals, [](const SovietMedal& m) { return m.LetterFrame; });
inline constexpr int32_t kNumSovietFileLines =
    medal_table::CountOf<SovietMedal>(kSovietMedals, kNumSovietMedals, [](const SovietMedal& m) { return m.FileLine; });

static_assert([] {
  for (int32_t i = 0; i < kNumUSMedals; ++i) {
    if (MedalNumber(kUSMedals[i].Index) != i) return false;
    for (int32_t j = 0; j < i; ++j) {
      if (kUSMedals[j].FileLine == kUSMedals[i].FileLine || kUSMedals[j].Mail == kUSMedals[i].Mail) return false;
    }
    if (kUSMedals[i].FileLine < 0 || kUSMedals[i].FileLine >= kNumUSMedals) return false;
  }
  for (int32_t i = 0; i < kNumSovietMedals; ++i) {
    if (MedalNumber(kSovietMedals[i].Index) != i) return false;
    for (int32_t j = 0; j < i; ++j) {
      const bool sameOrder = kSovietMedals[j].Picture == kSovietMedals[i].Picture;
      const bool sameLetter = kSovietMedals[j].Mail == kSovietMedals[i].Mail &&
                              kSovietMedals[j].LetterFrame == kSovietMedals[i].LetterFrame;
      const bool sameLines = kSovietMedals[j].FileLine == kSovietMedals[i].FileLine &&
                             kSovietMedals[j].RetirementFileLine == kSovietMedals[i].RetirementFileLine;
      if (sameOrder != sameLetter || sameOrder != sameLines) return false;
      if (sameOrder != (std::string_view(kSovietMedals[j].PictureName) == kSovietMedals[i].PictureName)) return false;
    }
  }
  for (int32_t picture = 0; picture < kNumSovietMedalPictures; ++picture) {
    bool shown = false;
    for (const SovietMedal& medal : kSovietMedals) shown = shown || medal.Picture == picture;
    if (!shown) return false;
  }
  return true;
}(), "each medal stands at its index; a US medal has a line and a letter of its own; Soviet medals share their "
     "letter, their lines and their picture's name exactly when they share their picture, and every picture is "
     "a medal's");

// The name of a Soviet zoom picture, from the first medal that shows it.
constexpr const char* SovietMedalPictureName(int32_t picture) {
  for (const SovietMedal& medal : kSovietMedals)
    if (medal.Picture == picture) return medal.PictureName;
  return "";
}

// The row of a medal of the record of `service` (a US row for the US Air
// Force and the Navy). The index must be one of that service's medals.
constexpr const USMedal& USMedalRow(MedalIndex medal) { return kUSMedals[MedalNumber(medal)]; }
constexpr const SovietMedal& SovietMedalRow(MedalIndex medal) { return kSovietMedals[MedalNumber(medal)]; }

// The highest mail id a letter has, named or a medal's.
inline constexpr int32_t kHighestMailId = [] {
  int32_t highest = MailNumber(kSeniorLieutenantMail);
  for (const USMedal& medal : kUSMedals) {
    highest = MailNumber(medal.Mail) > highest ? MailNumber(medal.Mail) : highest;
    highest = MailNumber(medal.NavyMail) > highest ? MailNumber(medal.NavyMail) : highest;
  }
  for (const SovietMedal& medal : kSovietMedals) highest = MailNumber(medal.Mail) > highest ? MailNumber(medal.Mail) : highest;
  return highest;
}();

// The letter that announces the medal to a pilot of `service`.
constexpr MailId MedalMail(ServiceId service, MedalIndex medal) {
  if (service == kSovietService) return SovietMedalRow(medal).Mail;
  return service == kNavyService ? USMedalRow(medal).NavyMail : USMedalRow(medal).Mail;
}

// The frame of a US medal's letter overlay: the letters stand in the order
// of their mail ids.
constexpr int32_t USLetterFrame(MedalIndex medal) {
  int32_t frame = 0;
  for (const USMedal& other : kUSMedals) frame += MailNumber(other.Mail) < MailNumber(USMedalRow(medal).Mail) ? 1 : 0;
  return frame;
}
