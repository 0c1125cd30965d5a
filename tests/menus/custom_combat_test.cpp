// The custom-combat page and its aircraft lists through the engine: the
// choice table, the block the page writes, the page's rules clicked spot by
// spot, the lists' answers and the working state shown on every entry.

#include <array>
#include <cstring>
#include <set>
#include <string>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/sound_ids.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/ccombat_state.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "sim/slot_overrides.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/registered_pages.h"
#include "tests/support/id_printing.h"
#include "tools/writers/custom_combat_art.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/page_picture.h"

namespace {

using kelvo_test::Packed;
using Block = std::array<int32_t, CGame::kNumCCombatSettings>;

// The block of the first visit's choices.
constexpr Block kDefaultBlock = {4, 4, 9, 9, 9, 9, -1, 17, 17, 17, 17, -1, 0, 0, 0, 0,
                                 1, 0, 1, 1, 1, 1, 4,  1,  1,  1,  1,  4,  1, 1, 0, -20000};

// The fixture gives the engine's game a pilot of its own, enters the custom-combat page once and
// then dispatches clicks and entries straight to the page, so no passes or leave delays are
// involved. Results are read from the working state, the items' frames and the posted messages.
// The working state is the global CCombatWork, seen through s_; it is reset before the first
// entry, so that each test starts from the defaults, and again at the end.
class CustomCombatTest : public kelvo_test::MenuEngineTest {
 protected:
  void SetUp() override {
    MenuEngineTest::SetUp();
    CCombatWork = CCombatState{};
    world_.game.pAFPilot = new CAFPlayerData;
    world_.game.pAFPilot->CurAircraft = kCareerAD4;
    page_ = FindPage(CUSTOM_COMBAT_PAGE_ID);
    Enter();
  }
  void TearDown() override {
    // The fixture owns the pilot. The pointer is cleared before the base class tears down, so that
    // nothing there meets a deleted pilot.
    delete world_.game.pAFPilot;
    world_.game.pAFPilot = nullptr;
    CCombatWork = CCombatState{};
    MenuEngineTest::TearDown();
  }

  // Repeats an entry without a real page change. The working state survives it, which is how tests
  // play a return from a list or from a flight.
  void Enter() { DispatchPageEnter(page_, &world_.game); }
  // Clicks inside spot `index` (its corners' middle, the triangle's centroid).
  void Click(int index) {
    const PolygonSpot& spot = CustomCombatSpots()[size_t(index)];
    int x = 0, y = 0;
    for (int k = 0; k < spot.NumPoints; ++k) {
      x += spot.Points[k].x;
      y += spot.Points[k].y;
    }
    DispatchPageClick(page_, Packed(x / spot.NumPoints, y / spot.NumPoints), &world_.game);
  }
  int Frame(const char* item) { return CMenuPage::GetItemState(page_, item); }
  // Counts the sound messages posted so far, so a test compares the number before and after a
  // click.
  size_t Clicks() { return Posted(SOUND_CUE_MESSAGE_CLASS).size(); }

  CMenuPage* page_ = nullptr;
  CCombatState& s_ = CCombatWork;
};

// Each mapping is followed out and back, so two tables that drift apart show up here. A name
// shared by two aircraft would make the set smaller than the number of choices, and rows just past
// either end must give -1.
TEST(AircraftChoices, EachPictureAndListRowLeadsBackToItsChoice) {
  std::set<std::string> spotNames;
  for (int32_t choice = 0; choice < kNumAircraftChoices; ++choice) {
    EXPECT_EQ(AircraftTypeEntry(GetCCombatTypeCode(choice)).Picture, choice) << choice;
    EXPECT_EQ(ChoiceOfAllListRow(kAllListRows[choice]), choice) << choice;
    spotNames.insert(ChoiceSpotName(choice));
  }
  EXPECT_EQ(spotNames.size(), size_t(kNumAircraftChoices)) << "a row of its own for every aircraft";
  for (int32_t row = 0; row < kNumPersonalChoices; ++row) {
    const int32_t choice = ChoiceOfPersonalRow(row);
    EXPECT_EQ(PersonalRowOfChoice(choice), row);
    EXPECT_EQ(AircraftTypeEntry(GetCCombatTypeCode(choice)).Personal, kPersonalAircraft) << row;
  }
  for (int32_t row : {-1, kNumAircraftChoices}) EXPECT_EQ(ChoiceOfAllListRow(row), -1) << row;
  for (int32_t row : {-1, kNumPersonalChoices}) EXPECT_EQ(ChoiceOfPersonalRow(row), -1) << row;
}

// Several frames follow from the value shown: an aircraft picture's frame is the choice number (9,
// 17), and a count knob's frame is the count less one, so four allies give 3.
TEST_F(CustomCombatTest, FirstVisitShowsTheDefaults) {
  EXPECT_EQ(world_.game.GameMode, kCustomCombatMode);
  EXPECT_EQ(world_.game.Service, kAirForceService);
  EXPECT_EQ(s_.bInitDone, 1);
  EXPECT_EQ(Frame("allies_ac_pics"), 9) << "four F-51s";
  EXPECT_EQ(Frame("enemy_ac_pics"), 17) << "four IL-10s";
  EXPECT_EQ(Frame("time_of_day"), 0) << "day";
  EXPECT_EQ(Frame("visibility"), 5) << "clear";
  EXPECT_EQ(Frame("vis_pics"), 0);
  EXPECT_EQ(Frame("start_alt_lite"), 1) << "20,000 ft";
  EXPECT_EQ(Frame("allies_skill_knob"), 3);
  EXPECT_EQ(Frame("form_pics"), 0);
  EXPECT_EQ(Frame("form_buttons"), 2);
  EXPECT_EQ(Frame("num_allies_knob"), 3);
  // Toggle frames run opposite to the limit flags: frame 1 means unlimited, flag 0. The player
  // starts unlimited and the allies limited.
  EXPECT_EQ(Frame("pers_tog2"), 1) << "the player's fuel is unlimited";
  EXPECT_EQ(Frame("allies_tog2"), 0);
}

// Each case changes a default state and lists just the entries that then differ from the default
// block; the whole block is compared, so a stray write fails too. As the cases show, entries 0 and
// 1 are the counts, 2 to 5 the allies' aircraft, 7 to 10 the enemies', 12 to 15 the player's
// limits, 18 to 21 the allies' and 23 to 26 the enemies', 22 and 27 the skills, and 28 the
// player's position.
TEST_F(CustomCombatTest, WriteCustomCombatCases) {
  struct Case {
    const char* what;
    void (*change)(CCombatState&);
    int32_t aircraft;  // the pilot's current aircraft afterwards
    std::vector<std::pair<int, int32_t>> entries;
  } cases[] = {
      {"defaults", [](CCombatState&) {}, 0, {}},
      {"position 3 of three: F-80, F-86, F-51",
       [](CCombatState& s) {
         // The player flies slot 1's choice wherever he sits, so it trades places with the choice
         // of his position. Slots 1 to 3 hold 9, 14 and 11; with position 3 the block's entries 2
         // to 4 become 11, 14 and 9, and the pilot's aircraft is still number 0, the F-51.
         s.NumAllies = 3;
         s.AllyChoice[2] = 14;
         s.AllyChoice[3] = 11;
         s.PlayerPos = 3;
       },
       0,
       {{0, 3}, {2, 11}, {3, 14}, {4, 9}, {5, -1}, {28, 3}}},
      {"empty slots",
       [](CCombatState& s) {
         // Slots beyond the count are written as -1 although the state still holds a choice for
         // them. One enemy leaves entry 7 at 17 and blanks 8 to 10.
         s.NumAllies = 2;
         s.NumEnemies = 1;
       },
       0,
       {{0, 2}, {1, 1}, {4, -1}, {5, -1}, {8, -1}, {9, -1}, {10, -1}}},
      {"F-51 with drop tanks", [](CCombatState& s) { s.bDropTanks = 1; }, 0, {{17, 1320}}},
      {"F-80 with drop tanks",
       [](CCombatState& s) {
         // Entry 17 depends on the aircraft as well as the switch: the F-80 gets 0 even with drop
         // tanks on, where the F-51 gets 1320 and the F-86 2400.
         s.bDropTanks = 1;
         for (int k = 1; k <= 4; ++k) s.AllyChoice[k] = 11;
       },
       1,
       {{2, 11}, {3, 11}, {4, 11}, {5, 11}, {17, 0}}},
      {"F-86 with drop tanks",
       [](CCombatState& s) {
         s.bDropTanks = 1;
         s.AllyChoice[1] = 14;
       },
       2,
       {{2, 14}, {17, 2400}}},
      {"F-86 without", [](CCombatState& s) { s.AllyChoice[1] = 14; }, 2, {{2, 14}, {17, 0}}},
      {"MiG-15 with drop tanks",
       [](CCombatState& s) {
         s.bDropTanks = 1;
         s.AllyChoice[1] = 19;
       },
       7,
       {{2, 19}, {17, 1896}}},
      {"Yak-9 with drop tanks",
       [](CCombatState& s) {
         s.bDropTanks = 1;
         s.AllyChoice[1] = 23;
       },
       6,
       {{2, 23}, {17, 900}}},
      {"flags, skills, time, clouds and altitude",
       [](CCombatState& s) {
         s.bPlayerLimited[3] = 1;
         s.bAllyLimited[1] = 0;
         s.bEnemyLimited[2] = 0;
         s.AllySkill = 2;
         s.EnemySkill = 3;
         s.MsnTimeOfDay = 3;
         s.Visibility = 6000;
         s.StartZ = -40000;
       },
       0,
       {{15, 1}, {19, 0}, {25, 0}, {22, 2}, {27, 3}, {29, 3}, {30, 6000}, {31, -40000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCombatState state;
    c.change(state);
    // No expected block contains 99, so an entry that WriteCustomCombat fails to write shows up in
    // the comparison.
    world_.game.CCombatSettings.fill(99);
    // Mode and aircraft are put back to career values for each case, because the call changes both
    // and saves the old aircraft in PrevAircraft.
    world_.game.GameMode = kCareerMode;
    world_.game.pAFPilot->CurAircraft = kCareerAD4;
    WriteCustomCombat(&world_.game, state);
    Block expected = kDefaultBlock;
    for (const auto& [entry, value] : c.entries) expected[size_t(entry)] = value;
    EXPECT_EQ(world_.game.CCombatSettings, expected);
    EXPECT_EQ(world_.game.GameMode, kCustomCombatMode);
    EXPECT_EQ(CareerAircraftNumber(world_.game.pAFPilot->CurAircraft), c.aircraft);
    EXPECT_EQ(world_.game.pAFPilot->PrevAircraft, kCareerAD4) << "the career aircraft is kept for the menus to restore";
  }
}

TEST_F(CustomCombatTest, TheSameChoiceReachesEverySlotUntilAnotherSlotIsChosen) {
  Click(4);
  Click(4);  // F-51 -> F-80 -> F-86
  // Slots are numbered from 1, so the range skips element 0, which holds the slot waiting for a
  // list's answer.
  EXPECT_EQ(std::vector<int32_t>(s_.AllyChoice + 1, s_.AllyChoice + 5), std::vector<int32_t>(4, 14));
  EXPECT_EQ(Frame("allies_ac_pics"), 14);
  EXPECT_EQ(Frame("allied_ac_type"), 2) << "the forward arrow flashes";
  // Slot 1 steps through the personal aircraft, 9 to 11 to 14, and carries the other slots along
  // while they are all the same. Changing slot 2 ends that: it steps from 14 to 15, and slot 1's
  // later step back to 11 leaves it there. Slot 3 was never chosen, so selecting it takes up slot
  // 1's 11.
  Click(39);  // allied slot 2
  Click(4);
  EXPECT_EQ(s_.AllyChoice[2], 15) << "slots 2-4 step through every aircraft";
  EXPECT_EQ(s_.bAllySame, 0);
  Click(38);  // slot 1
  Click(3);   // back: F-86 -> F-80
  EXPECT_EQ(s_.AllyChoice[1], 11);
  EXPECT_EQ(s_.AllyChoice[2], 15) << "slot 1 no longer reaches the others";
  Click(40);  // slot 3, never chosen: follows slot 1
  EXPECT_EQ(Frame("allies_ac_pics"), 11);
  Click(1);  // enemy forward: every enemy slot
  EXPECT_EQ(std::vector<int32_t>(s_.EnemyChoice + 1, s_.EnemyChoice + 5), std::vector<int32_t>(4, 18));
  // Set by hand to the last of the 25 choices to reach the wrap without clicking through them all.
  s_.EnemyChoice[1] = 24;
  Click(1);
  EXPECT_EQ(s_.EnemyChoice[1], 0) << "24 wraps to 0";
}

TEST_F(CustomCombatTest, SlotsAndCountsLimitEachOther) {
  // The limit works both ways: a slot above the count can't be selected, and the count can't drop
  // below the slot shown. With slot 2 shown, one ally is refused and the count stays at 2.
  Click(47);  // two allies
  ASSERT_EQ(s_.NumAllies, 2);
  const size_t sounds = Clicks();
  Click(40);  // slot 3 of two
  EXPECT_EQ(s_.AllySlot, 1);
  EXPECT_EQ(Clicks(), sounds) << "a refused action makes no sound";
  Click(39);
  EXPECT_EQ(s_.AllySlot, 2);
  EXPECT_EQ(Frame("allies_ac_lites"), 1);
  EXPECT_EQ(Frame("allies_ac_buttons"), 2);
  Click(46);  // one ally while slot 2 is shown
  EXPECT_EQ(s_.NumAllies, 2);
  Click(44);  // enemy slot 3
  Click(51);  // two enemies while slot 3 is shown
  EXPECT_EQ(s_.NumEnemies, 4);
  // Moving back to enemy slot 2 is what allows the count of two that was refused a moment ago.
  Click(43);
  Click(51);
  EXPECT_EQ(s_.NumEnemies, 2);
  EXPECT_EQ(Frame("num_enemy_knob"), 1);
}

// The position is cut down to the new count, from 4 to 3 and then to 1, whereas choosing a
// position beyond the count is refused. The picture's frame is the position less one; the buttons'
// frame follows their order in the row, where position 1 comes second and so has frame 2.
TEST_F(CustomCombatTest, FewerAlliesPullThePlayerForward) {
  Click(57);  // position 4
  EXPECT_EQ(s_.PlayerPos, 4);
  EXPECT_EQ(Frame("form_buttons"), 4);
  Click(48);  // three allies
  EXPECT_EQ(s_.PlayerPos, 3);
  EXPECT_EQ(Frame("form_pics"), 2);
  EXPECT_EQ(Frame("form_buttons"), 3);
  Click(46);  // one ally
  EXPECT_EQ(s_.PlayerPos, 1);
  EXPECT_EQ(Frame("form_buttons"), 2);
  Click(54);  // position 2 needs two allies
  EXPECT_EQ(s_.PlayerPos, 1);
}

// The formation row as the stand-in art shows it: of the four buttons, the
// one lit is the one whose click chose the position the player flies, on
// the first visit as after each click.
TEST_F(CustomCombatTest, TheLitFormationButtonIsThePositionFlown) {
  const writers::MenuArtSet art(writers::CustomCombatArtSources());
  const writers::BmpColor lit = writers::MenuPalette()[writers::kMenuButtonLit];
  const PlacedItem* buttons = nullptr;
  for (const PlacedItem& item : CustomCombatItems()) {
    if (std::strcmp(item.Name, "form_buttons") == 0) buttons = &item;
  }
  ASSERT_NE(buttons, nullptr);
  constexpr int kFirstPositionSpot = 54;
  // The lit pixels of the row under each position spot.
  auto litUnderSpots = [&] {
    // The page is composed into a picture and the pixels in the lit colour are counted, so the
    // test sees what the frame looks like and not just its number. Columns come from the spot,
    // using its corners 0 and 2 as opposite ones, and rows from the button item.
    const writers::PagePicture picture = writers::ComposePage(*page_, art);
    std::array<int, 4> counts{};
    for (int k = 0; k < 4; ++k) {
      const PolygonSpot& spot = CustomCombatSpots()[size_t(kFirstPositionSpot + k)];
      for (int y = buttons->At.y; y < buttons->At.y + buttons->Height; ++y) {
        for (int x = spot.Points[0].x; x <= spot.Points[2].x; ++x) {
          counts[size_t(k)] += writers::SameColour(picture.At(x, y), lit);
        }
      }
    }
    return counts;
  };
  auto expectLit = [&](int spot) {
    const std::array<int, 4> counts = litUnderSpots();
    for (int k = 0; k < 4; ++k) {
      // Demands lit pixels under the expected spot and none under the other three, so two lit
      // buttons fail as surely as the wrong one.
      EXPECT_EQ(counts[size_t(k)] > 0, kFirstPositionSpot + k == spot)
          << "position " << s_.PlayerPos << ", spot " << kFirstPositionSpot + k << " \""
          << CustomCombatSpots()[size_t(kFirstPositionSpot + k)].Name << "\"";
    }
  };
  expectLit(55);  // "form pos 1" on the first visit
  // Position 1 is clicked last because it is lit from the start; here it has to be lit again after
  // another button.
  for (int spot : {54, 56, 57, 55}) {
    Click(spot);
    expectLit(spot);
  }
  EXPECT_EQ(s_.PlayerPos, 1);
}

// The sky picture depends on time and clouds together: by day frame 0 is clear and 2 is the 3K
// layer, night gives 5 and dawn 10. The button frame depends on the clouds alone, with 5 for
// clear.
TEST_F(CustomCombatTest, CloudsOnlyByDay) {
  Click(7);  // 3K
  EXPECT_EQ(s_.Visibility, 3000);
  EXPECT_EQ(Frame("visibility"), 2);
  EXPECT_EQ(Frame("vis_pics"), 2);
  Click(7);
  EXPECT_EQ(s_.Visibility, 0) << "the lit button again clears";
  EXPECT_EQ(Frame("visibility"), 5);
  // Sets a cloud layer first, so that night has something to clear.
  Click(8);
  Click(12);  // night
  EXPECT_EQ(s_.MsnTimeOfDay, 3);
  EXPECT_EQ(Frame("time_of_day"), 2);
  EXPECT_EQ(s_.Visibility, 0) << "night clears the clouds";
  EXPECT_EQ(Frame("visibility"), 5);
  EXPECT_EQ(Frame("vis_pics"), 5);
  Click(6);
  EXPECT_EQ(s_.Visibility, 0) << "no clouds at night";
  Click(13);  // dawn
  EXPECT_EQ(s_.MsnTimeOfDay, 0);
  EXPECT_EQ(Frame("vis_pics"), 10);
  Click(14);  // day
  Click(9);   // 10K
  EXPECT_EQ(s_.Visibility, 10000);
  Click(10);  // clear
  EXPECT_EQ(s_.Visibility, 0);
}

TEST_F(CustomCombatTest, TogglesSetTheLimits) {
  Click(59);
  EXPECT_EQ(Frame("pers_tog2"), 0);
  // Clicking the toggle sets the flag to 1, limited, and the frame drops to 0. The allied and
  // enemy flags start at 1, so their clicks go the other way.
  EXPECT_EQ(s_.bPlayerLimited[1], 1);
  Click(65);
  EXPECT_EQ(Frame("allies_tog4"), 1);
  EXPECT_EQ(s_.bAllyLimited[3], 0);
  Click(62);  // the 2 x 2 spot
  EXPECT_EQ(s_.bAllyLimited[0], 0);
  Click(68);
  EXPECT_EQ(s_.bEnemyLimited[2], 0);
  Click(25);
  Click(29);
  EXPECT_EQ(s_.AllySkill, 4);
  EXPECT_EQ(s_.EnemySkill, 2);
  EXPECT_EQ(Frame("enemy_skill_knob"), 1);
  Click(34);
  // Height is stored as a negative Z, so 10,000 ft is -10000.
  EXPECT_EQ(s_.StartZ, -10000);
  EXPECT_EQ(Frame("start_alt_button"), 0);
}

TEST_F(CustomCombatTest, DropTanksAreTheTriangle) {
  const HotSpotHit* inside = CMenuPage::HitTest(page_, Packed(362, 292));
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->Index, 58);
  EXPECT_EQ(CMenuPage::HitTest(page_, Packed(395, 300)), nullptr) << "below the triangle";
  // Another spot may lie above the slanted edge, so a hit is accepted there as long as it isn't
  // the drop-tank spot.
  const HotSpotHit* above = CMenuPage::HitTest(page_, Packed(400, 262));
  EXPECT_TRUE(above == nullptr || above->Index != 58) << "above its slanted edge";
  DispatchPageClick(page_, Packed(380, 290), &world_.game);
  EXPECT_EQ(s_.bDropTanks, 1);
  EXPECT_EQ(Frame("pers_tog1"), 1);
}

TEST_F(CustomCombatTest, ListsAnswerThroughTheRequestQueue) {
  Click(5);  // allied list for slot 1: the personal list
  EXPECT_EQ(page_->NextPageId, PERSONAL_AC_LIST_PAGE_ID);
  EXPECT_EQ(page_->LeaveDelay, 500);
  // Element 0 remembers which slot the list was opened for. On return the page uses it to place
  // the answer and sets it back to 0.
  EXPECT_EQ(s_.AllyChoice[0], 1);
  EXPECT_EQ(Frame("allied_ac_type"), 3);
  CMenuPage::PushRequest(1, "PLIST", 2, 0);
  Enter();
  // Row 2 of the personal list is choice 14, and it reaches all four slots because none has yet
  // been chosen on its own.
  EXPECT_EQ(std::vector<int32_t>(s_.AllyChoice, s_.AllyChoice + 5), (std::vector<int32_t>{0, 14, 14, 14, 14}));
  EXPECT_EQ(Frame("allies_ac_pics"), 14);
  EXPECT_EQ(CMenuPage::FindRequest(1), -1);

  // The page was never really left, so the flag raised by the first list click is lowered by hand
  // before the next one.
  page_->bLeavePage = 0;
  Click(2);  // the enemy list
  EXPECT_EQ(page_->NextPageId, ALL_AC_LIST_PAGE_ID);
  CMenuPage::PushRequest(1, "tv2", 24, 0);
  Enter();
  EXPECT_EQ(s_.EnemyChoice[1], 22) << "the Tu-2";
  EXPECT_EQ(Frame("enemy_ac_pics"), 22);
  EXPECT_EQ(s_.bAllyChosen[0], 1) << "kept: an enemy choice marks the allied slot shown";

  // The list is reopened before each answer because entering uses up the waiting slot. The bad
  // rows must change nothing, yet each request must still leave the queue.
  for (auto [name, row] : {std::pair{"tv2", 25}, std::pair{"PLIST", 5}, std::pair{"f51", -1}}) {
    Click(2);
    CMenuPage::PushRequest(1, name, row, 0);
    Enter();
    EXPECT_EQ(s_.EnemyChoice[1], 22) << name << " " << row << ": a row off the list changes nothing";
    EXPECT_EQ(CMenuPage::FindRequest(1), -1);
  }
}

TEST_F(CustomCombatTest, TheListOfAnEmptySlotDoesNothing) {
  // The slot is set directly because clicks would refuse slot 3 of two. Frame 25, one past the
  // last aircraft, stands for the empty slot, and the list button then neither leaves the page nor
  // marks a slot as waiting.
  s_.NumEnemies = 2;
  s_.EnemySlot = 3;
  Click(44);  // refused, but the pictures refresh
  EXPECT_EQ(Frame("enemy_ac_pics"), 25);
  Click(2);
  EXPECT_EQ(page_->bLeavePage, 0);
  EXPECT_EQ(s_.EnemyChoice[0], 0);
}

TEST_F(CustomCombatTest, EveryEntryShowsTheWorkingState) {
  Click(15);  // dusk
  Click(39);  // allied slot 2
  Click(4);
  Click(42 + 2);
  Click(58);
  Click(60);
  Click(67);
  Click(24);
  Click(56);  // position 3
  Click(36);
  const CCombatState kept = s_;
  // Rebuilding replaces the pages and their items, so the frames checked below can come only from
  // the working state on entry. The old page pointer is no longer valid after this and has to be
  // looked up again.
  delete world_.game.pPageList;  // a flight rebuilds the page list
  kelvo_test::BuildRegisteredPages(&world_.game);
  page_ = FindPage(CUSTOM_COMBAT_PAGE_ID);
  Enter();
  EXPECT_EQ(Frame("time_of_day"), 1);
  EXPECT_EQ(Frame("vis_pics"), 10);
  EXPECT_EQ(Frame("allies_ac_lites"), 1);
  EXPECT_EQ(Frame("allies_ac_buttons"), 2);
  EXPECT_EQ(Frame("allies_ac_pics"), kept.AllyChoice[2]);
  EXPECT_EQ(Frame("enemy_ac_lites"), 2);
  EXPECT_EQ(Frame("enemy_ac_buttons"), 3);
  EXPECT_EQ(Frame("enemy_ac_pics"), 17);
  EXPECT_EQ(Frame("pers_tog1"), 1);
  EXPECT_EQ(Frame("pers_tog3"), 0);
  EXPECT_EQ(Frame("enemy_tog2"), 1);
  EXPECT_EQ(Frame("allies_skill_knob"), 2);
  EXPECT_EQ(Frame("form_pics"), 2);
  EXPECT_EQ(Frame("start_alt_lite"), 2);
}

TEST_F(CustomCombatTest, ConfirmWritesTheBlockAndTheNextVisitStartsAfresh) {
  Click(4);  // F-80
  // A leftover request of kind 2 is queued first to show that confirming takes it away.
  CMenuPage::PushRequest(2, "takeoff", 3, 0);
  Click(11);
  EXPECT_EQ(CMenuPage::FindRequest(2), -1);
  EXPECT_EQ(page_->NextPageId, FLY_PAGE_ID);
  EXPECT_EQ(page_->bConfirmAnim, 1);
  EXPECT_EQ(SoundOfNumber(Posted(SOUND_CUE_MESSAGE_CLASS).back().MsgId), kDoubleClickSound);
  EXPECT_EQ(world_.game.CCombatSettings[2], 11);
  EXPECT_EQ(world_.game.pAFPilot->CurAircraft, kCareerF80);
  // Clearing this flag makes the next entry start from the defaults, so the F-80 chosen here gives
  // way to the F-51, choice 9.
  EXPECT_EQ(s_.bInitDone, 0);
  Enter();
  EXPECT_EQ(s_.AllyChoice[1], 9);
  EXPECT_EQ(Frame("allies_ac_pics"), 9);
}

TEST_F(CustomCombatTest, WaysOut) {
  struct Case {
    int spot;
    PageId next;
    int32_t skipPrevious;
  } cases[] = {{70, STANDALONE_PAGE_ID, 1}, {71, MAIN_MENU_PAGE_ID, 0}, {72, SETUP_MENU_PAGE_ID, 0}};
  for (const Case& c : cases) {
    // Both flags stay set after a click, so they are lowered before each case; otherwise the first
    // way out would hide a later one that failed to set them.
    page_->bLeavePage = page_->bSkipPrevOnce = 0;
    Click(c.spot);
    EXPECT_EQ(page_->NextPageId, c.next);
    EXPECT_EQ(page_->bLeavePage, 1);
    EXPECT_EQ(page_->bSkipPrevOnce, c.skipPrevious);
  }
  EXPECT_EQ(s_.bInitDone, 1) << "leaving keeps the choices";
}

}  // namespace
