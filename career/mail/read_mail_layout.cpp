/*
 * Builds the grid layouts of the two read-mail pages: letter texts and art, the overlays laid over
 * the letter, the buttons and the click spots. The frame numbers that FindMailPicture returns are
 * indexes into the lists here, so the order of texts, medal letters, ranks and discipline steps
 * has to follow its tables. The two builders fill in items, lamps and spots and pack the cells
 * last; the accessors at the end run them once and keep the result.
 */
#include "career/mail/mail_letters.h"
#include "career/mail/read_mail_pages.h"
#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"
#include "core/pilots/medals.h"
#include "core/pilots/rank_names.h"

namespace {

using namespace room;

// The letter covers the top of the screen; the overlays sit on its right,
// beside the text; the last-letter mark and the buttons below it.
constexpr LayoutRect kLetter = {0, 0, 640, 357};
// A square of 150 by 150 inside the letter's area. The medal, the rank and the discipline step
// share it, so the old overlay has to be hidden before another is shown.
constexpr LayoutRect kOverlay = {460, 100, 610, 250};
// Starts 5 pixels under the letter's bottom edge at 357 and is centred on the 640 pixel width,
// with 160 free on both sides.
constexpr LayoutRect kLastMark = {160, 362, 480, 392};
// The flash delay goes to the two letter buttons, which the page sets animating after a press.
constexpr int32_t kConfirmDelay = 100, kFlashDelay = 200;

// Text n is frame n of "mail type" and answers to Letter n in the mail rows: text 4, the first
// reprimand, is the one DisciplineMail(0) asks for. A text inserted in the middle would shift the
// letters after it.
constexpr const char* kUsafLetters[] = {
    "PROMOTION\nHeadquarters, Fifth Air Force\nBy order of the commanding general you are\n"
    "promoted to the grade shown on this letter,\neffective at once. Your new insignia is\n"
    "enclosed. Congratulations.",
    "CONFIRMED VICTORIES\nThe wing's claims board has confirmed the\nenemy aircraft you destroyed on your last\n"
    "mission. They are credited to your record\nand painted as stars on your aircraft.\nGood shooting.",
    "NOSE ART\nWith your promotion to 1st Lieutenant your\ncrew chief will paint a nose art on your\n"
    "aircraft. Choose it in the nose art album\nat the flight line.",
    "MISSION ACCOMPLISHED\nYour flight met the objectives of the\nmission. The group commander thanks you\n"
    "for a job well done. The mission is marked\non your aircraft.",
    "LETTER OF REPRIMAND\nYou fired on friendly forces during your\nlast mission. This first act of discipline\n"
    "goes into your file. Check your targets\nbefore you fire.",
    "SECOND REPRIMAND\nAgain friendly forces came under your guns.\nThis second act of discipline is entered\n"
    "in your file. A third will end your flying\nwith this wing.",
    "FINAL REPRIMAND\nFor the third time you fired on friendly\nforces. This third act of discipline is\n"
    "entered in your file, and your conduct\nwill be reviewed by the wing commander.",
    "TRANSFER ORDERS\nYour tour on the F-51 Mustang is complete.\nYou are transferred to a fighter-bomber\n"
    "squadron flying the F-80 Shooting Star.\nReport to your new squadron at once.",
    "TRANSFER ORDERS\nYour tour on the F-80 Shooting Star is\ncomplete. You are transferred to a\n"
    "fighter-interceptor squadron flying the\nF-86 Sabre. Report to it at once.",
    "AWARD OF A DECORATION\nYou are awarded the decoration shown on\nthis letter, for the service written\n"
    "beside it. It will be presented at the\nnext parade.",
    "PILOT WINGS\nIn recognition of your flying experience\nyou are awarded the next grade of the\n"
    "pilot's wings. Wear them with pride.",
};
// Six texts for frames 0 to 5. Text 3 serves all three discipline acts, so it speaks of the act
// shown on the letter and leaves the step to the overlay.
constexpr const char* kRusLetters[] = {
    "PROMOTION\nHeadquarters of the fighter air corps\nBy order of the corps commander you are\n"
    "promoted to the rank shown on this letter.\nYour new shoulder boards are enclosed.",
    "CONFIRMED VICTORIES\nThe regiment has confirmed the enemy\naircraft you shot down on your last\n"
    "mission. They are credited to your record\nand painted as stars on your aircraft.",
    "MISSION ACCOMPLISHED\nYour flight carried out its task. The\nregiment commander thanks you for your\n"
    "work. The mission is marked on your\naircraft.",
    "DISCIPLINARY ACT\nYou fired on your own forces during the\nlast mission. The act shown on this letter\n"
    "is entered in your file. Check your\ntargets before you fire.",
    "TRANSFER ORDERS\nYour tour on the Yak-9 is complete. You\nare transferred to a regiment flying the\n"
    "MiG-15. Report to your new regiment at once.",
    "AWARD OF A DECORATION\nYou are awarded the decoration shown on\nthis letter, for the service written\n"
    "beside it.",
};
// Letter 0 has no file in this list, so entry n - 1 belongs to letter n. Letter 9, the award, has
// the ninth file, the same number as kUsafAwardSurface.
constexpr const char* kUsafLetterArt[] = {
    "afmailvic.bmp",          "afmailnoseart.bmp",      "afmailmsncomp.bmp", "afmaildiscipline1.bmp",
    "afmaildiscipline2.bmp",  "afmaildiscipline3.bmp",  "afmailxfer1.bmp",   "afmailxfer2.bmp",
    "afmailawards.bmp",       "afmailawardWng.bmp",
};
// The same shift by one: the third file is the discipline letter and the fifth the awards,
// matching surfaces 3 and 5 below.
constexpr const char* kRusLetterArt[] = {
    "RUS_MailVic.bmp", "RUS_MailMsnCompleted.bmp", "RUS_MailDiscipline.bmp", "RUS_MailTransfer.bmp", "RUS_MailAwards.bmp",
};
// The letters' surfaces that hold the overlays below the letter.
constexpr int32_t kUsafAwardSurface = 9, kRusAwardSurface = 5, kRusDisciplineSurface = 3;

// The award letters' overlays: the letters of the medals' rows, the US
// Air Force's in the order of their mail ids, the Soviet orders' by their
// overlay frames. The Soviet overlay's art holds three blank frames after
// the orders' letters.
constexpr int32_t kRusMedalOverlayFrames = kNumSovietLetterFrames + 3;

// Puts the text at the frame FindUsafMedalLetter computes with the same USLetterFrame, so the
// order of kUSMedals does not matter. The frame must stay below kNumUSMedals; one without a medal
// keeps an empty text.
std::vector<std::string> UsafMedalLetters() {
  std::vector<std::string> letters(static_cast<size_t>(kNumUSMedals));
  for (const USMedal& medal : kUSMedals) letters[size_t(USLetterFrame(medal.Index))] = medal.Letter;
  return letters;
}

// The slots no order names, such as the three extra ones at the end, stay empty strings. If two
// orders name the same frame, the later one's text remains.
std::vector<std::string> RusMedalLetters() {
  std::vector<std::string> letters(static_cast<size_t>(kRusMedalOverlayFrames));
  for (const SovietMedal& medal : kSovietMedals) letters[size_t(medal.LetterFrame)] = medal.Letter;
  return letters;
}

// Frames 0 to 2 line up with DisciplineMail(0) to DisciplineMail(2) in the Soviet mail rows.
constexpr const char* kDisciplineSteps[] = {"1st act", "2nd act", "3rd act"};
// Indexed by the state of "zoom msg"; the page sets 1 at the last letter.
constexpr const char* kLastMarkLabels[] = {"more letters waiting", "the last letter"};
// Two equal labels, because the button has an up and a pressed state and needs a cell for both.
constexpr const char* kPreviousLabels[] = {"prev. letter", "prev. letter"};

constexpr int32_t kMailArtHeight = 960, kLeaveDelay = 500;

// One frame per text, so the list's length decides how many letters the item can show.
GridItem Letters(GridPageLayout& l, std::span<const char* const> texts) {
  return WholeSurfaces(l, "mail type", kLetter, CellLook::kLetter, Words(texts), 0);
}
GridItem NextButton(GridPageLayout& l) {
  return Delayed(Button(l, "next mail button", panel::Button(panel::kSecondPageButton), "next letter"), kFlashDelay);
}
// Starts hidden: the visit opens on the first letter, and nothing lies before it.
GridItem PreviousButton(GridPageLayout& l) {
  return Delayed(Hidden(Packed(l, "previous mail button", panel::Button(panel::kPageButton), CellLook::kButton,
                               Words(kPreviousLabels))),
                 kFlashDelay);
}
GridItem LastMark(GridPageLayout& l) {
  return Resting(l, "zoom msg", kLastMark, CellLook::kPicture, Words(kLastMarkLabels));
}
// The promotion letter's overlay: frame r-1 names rank r, the ranks a
// promotion reaches.
std::vector<std::string> PromotionRanks(std::span<const RankName> names) {
  std::vector<std::string> words;
  // Skipping entry 0 makes the shift by one: frame 2, which kMajorMail asks for, takes its word
  // from names[3]. The list must hold at least one entry for subspan(1).
  for (const RankName& name : names.subspan(1)) words.push_back(name.brief);
  return words;
}
// Hidden until an award letter is shown. The surface is the page's award letter's, 9 for the US
// Air Force and 5 for the Soviet page.
GridItem MedalOverlay(GridPageLayout& l, std::vector<std::string> letters, int32_t surface) {
  return Hidden(OnSurface(l, kMedalOverlay, kOverlay, CellLook::kPicture, std::move(letters), surface));
}

// After the panel's spots: the letter buttons' (the last letter read leads
// back to the operations room) and the lever's.
void AddMailSpots(GridPageLayout& l, PageId opsPage) {
  // NextMail takes the page to leave for from this spot. PreviousMail never leaves the page, so
  // the spot below names no available one.
  l.Spots.push_back({"next mail box", "next mail button", panel::Button(panel::kSecondPageButton), opsPage});
  l.Spots.push_back({"previous mail box", "previous mail button", panel::Button(panel::kPageButton), NOT_AVL_PAGE_ID});
  l.Spots.push_back(ConfirmSpot());
}

GridPageLayout UsafMail() {
  GridPageLayout l = NewRoomPage(USAF_READMAIL_PAGE_ID, "usaf readmail", kMailArtHeight,
                                 {{"afmailrankmstr.bmp", "Mail"}}, USAF_OPS_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kUsafLetterArt);
  l.LeaveDelay = kLeaveDelay;
  // A braced list is evaluated left to right, so the helpers that take l work on it in the written
  // order.
  l.Items = {
      Letters(l, kUsafLetters),
      Delayed(Confirm(l), kConfirmDelay),
      NextButton(l),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, true, LampRoom::kReadMail);
  // Appended, because the assignment above replaces the whole list and has to come first.
  l.Items.push_back(LastMark(l));
  l.Items.push_back(MedalOverlay(l, UsafMedalLetters(), kUsafAwardSurface));
  l.Items.push_back(Hidden(Resting(l, kRankOverlay, kOverlay, CellLook::kPicture, PromotionRanks(kUSAFRankNames))));
  l.Items.push_back(PreviousButton(l));
  AddPanelSpots(l, true, LampRoom::kReadMail);
  AddMailSpots(l, USAF_OPS_PAGE_ID);
  // Packing waits until the last item is in the list, so that none is left out.
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusMail() {
  GridPageLayout l = NewRoomPage(RUS_READMAIL_PAGE_ID, "RUS readmail", kMailArtHeight,
                                 {{"RUS_MailRankMstr.bmp", "Mail"}}, RUS_OPS_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kRusLetterArt);
  l.bSurfacesInUse = 1;
  l.LeaveDelay = kLeaveDelay;
  l.Items = {
      Letters(l, kRusLetters),
      Delayed(Confirm(l), kConfirmDelay),
      NextButton(l),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, false, LampRoom::kReadMail);
  l.Items.push_back(LastMark(l));
  l.Items.push_back(MedalOverlay(l, RusMedalLetters(), kRusAwardSurface));
  l.Items.push_back(Hidden(Packed(l, kRankOverlay, kOverlay, CellLook::kPicture, PromotionRanks(kSovietRankNames))));
  l.Items.push_back(PreviousButton(l));
  // The US Air Force page has no such item, since its three acts have letters of their own.
  l.Items.push_back(Hidden(OnSurface(l, kDisciplineOverlay, kOverlay, CellLook::kPicture, Words(kDisciplineSteps),
                                     kRusDisciplineSurface)));
  AddPanelSpots(l, false, LampRoom::kReadMail);
  AddMailSpots(l, RUS_OPS_PAGE_ID);
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

// Built on the first call and kept, so later calls return the same object and the reference stays
// valid.
const GridPageLayout& UsafReadMailLayout() {
  static const GridPageLayout layout = UsafMail();
  return layout;
}
const GridPageLayout& RusReadMailLayout() {
  static const GridPageLayout layout = RusMail();
  return layout;
}
