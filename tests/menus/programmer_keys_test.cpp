// The programmer keys on a started shell: what each key does with the
// programmer flag, the unlocked cheats or neither; the hidden words typed in
// a row on their pages; Caps Lock; the debug word in the window.

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "menus/key_sequences.h"
#include "menus/key_word.h"
#include "menus/menu_page.h"
#include "menus/menu_page_obj.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "tests/menus/menu_shell_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/player_file_writer.h"

namespace {

constexpr int32_t kMenuProcessId = 13;

class ProgrammerKeysTest : public kelvo_test::MenuShellTest {
 protected:
  void SetUp() override {
    // The progress of the debug word is kept outside the fixture. Without the reset, letters typed
    // in one test could complete the word in the next.
    ResetDebugKeyWord();
    StartMenus({DEMO_MAIN_MENU_PAGE_ID, MAIN_MENU_PAGE_ID, USAF_BASE_PAGE_ID, RUS_BASE_PAGE_ID});
  }

  // Looks the menu process up by its id on each call. The cast is unchecked, so the id must belong
  // to the menu process.
  CMenuPageObj* Menus() { return static_cast<CMenuPageObj*>(Game()->FindProcess(kMenuProcessId)); }
  // The assertion ends only this helper. A test that calls it goes on even when the page was not
  // reached, and its later checks then fail too.
  void GoTo(PageId pageId) {
    LeaveFor(pageId);
    ASSERT_EQ(Game()->CurrentPage, pageId);
  }
  void PressCapsLock() {
    platform::PostWindowMessage({platform::WM_KEYDOWN, platform::VK_CAPITAL, 1});
    platform::PostWindowMessage({platform::WM_KEYUP, platform::VK_CAPITAL, 1});
    // The posted key messages wait in the queue until the shell runs, so a few passes are needed
    // before the new state counts.
    RunPasses(3);
  }
};

TEST_F(ProgrammerKeysTest, EachKeyByItsFlags) {
  // The flags and keys of a row go in and the rest is what must come out; exit code 100 means the
  // shell stays. Order matters: in "12" the 1 has already asked for a flight and the 2 changes
  // nothing, while in "21" the 1 turns the flight back to the main menu but the T6 mode remains.
  // With both flags a single 5 counts two kills, one for each flag.
  struct Case {
    const char* keys;
    bool programmer, unlocked;
    int32_t exitCode;
    PageId nextPage;
    GameModeId gameMode;
    ServiceId service;
    int32_t airKills, friendlyKills, complete, success;
  } cases[] = {
      // keys  P      U      exit nextPage mode service air friendly done success
      {"!", true, false, 101, FLY_PAGE_ID, kCareerMode, kAirForceService, 0, 0, 0, 0},
      {"!", false, true, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 0, 0},
      {"1", true, false, 101, FLY_PAGE_ID, kTestFlightMode, kNoService, 0, 0, 0, 0},
      {"21", true, false, 100, MAIN_MENU_PAGE_ID, kTakeoffT6, kAirForceService, 0, 0, 0, 0},
      {"2", true, false, 101, FLY_PAGE_ID, kTakeoffT6, kAirForceService, 0, 0, 0, 0},
      {"3", true, false, 101, FLY_PAGE_ID, kTakeoffT33, kAirForceService, 0, 0, 0, 0},
      {"12", true, false, 101, FLY_PAGE_ID, kTestFlightMode, kNoService, 0, 0, 0, 0},
      {"2", false, true, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 0, 0},
      {"4", true, false, 100, USAF_OPS_PAGE_ID, kCareerMode, kSovietService, 0, 0, 0, 0},
      {"5", true, false, 100, kNoPage, kCareerMode, kSovietService, 1, 0, 0, 0},
      {"5", false, true, 100, kNoPage, kCareerMode, kSovietService, 1, 0, 0, 0},
      {"5", true, true, 100, kNoPage, kCareerMode, kSovietService, 2, 0, 0, 0},
      {"55", false, false, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 0, 0},
      {"66", true, false, 100, kNoPage, kCareerMode, kSovietService, 0, 2, 0, 0},
      {"6", false, true, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 0, 0},
      {"78", false, true, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 1, 1},
      {"78", true, false, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 1, 1},
      {"78", false, false, 100, kNoPage, kCareerMode, kSovietService, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + (c.programmer ? " P" : "") + (c.unlocked ? " U" : ""));
    // The cases share one running shell, so whatever a key can change is put back first. The
    // Soviet service and career mode are chosen as the start so that a row expecting another
    // service or mode shows a real change.
    SetMenuExitCode(kMenuExitStay);
    CMenuPage* page = Current();
    page->NextPageId = kNoPage;
    page->bLeavePage = 0;
    Game()->GameMode = kCareerMode;
    Game()->Service = kSovietService;
    Game()->bIsProgrammer = c.programmer;
    Game()->bCheatsUnlocked = c.unlocked;
    CMenuPageObj* menus = Menus();
    menus->DbgAirKills = menus->DbgFriendlyKills = menus->bDbgComplete = menus->bDbgSuccess = 0;
    // Calls the handler directly instead of typing. No pass runs between the keys, so the
    // requested page is still only a request when it is checked.
    for (const char* key = c.keys; *key; ++key) menus->ProgrammerKey(*key);
    EXPECT_EQ(GetMenuExitCode(), c.exitCode);
    EXPECT_EQ(page->NextPageId, c.nextPage);
    // The page is asked to leave exactly when a next page was set; one without the other is an
    // error.
    EXPECT_EQ(page->bLeavePage, c.nextPage != kNoPage);
    EXPECT_EQ(Game()->GameMode, c.gameMode);
    EXPECT_EQ(Game()->Service, c.service);
    EXPECT_EQ(menus->DbgAirKills, c.airKills);
    EXPECT_EQ(menus->DbgFriendlyKills, c.friendlyKills);
    EXPECT_EQ(menus->bDbgComplete, c.complete);
    EXPECT_EQ(menus->bDbgSuccess, c.success);
  }
}

TEST_F(ProgrammerKeysTest, TestFlightsBorrowTheirAircraftAndTheVictoryLimitResetsTheCount) {
  Game()->bIsProgrammer = 1;
  Menus()->ProgrammerKey('3');
  EXPECT_EQ(Game()->pAFPilot->CurAircraft, kTrainerT33);
  EXPECT_EQ(Game()->SkyTime, 0);

  // Key 3 has asked for a flight, so the shell is set back to staying before the kill count is
  // tried.
  SetMenuExitCode(kMenuExitStay);
  Game()->bCheatsUnlocked = 1;
  Game()->Service = kAirForceService;
  Game()->pAFPilot->num_vics = 108;
  // With both flags set a 5 counts twice. The first press takes 1 to 2, and 108 + 2 = 110 resets
  // the count to 0 with nothing added afterwards. The second press goes from 0 to 1, which makes
  // 109, and then to 2. The limit is not tested again after that second count, so 2 remains.
  Menus()->DbgAirKills = 1;
  Menus()->ProgrammerKey('5');
  EXPECT_EQ(Menus()->DbgAirKills, 0) << "108 + 2 reaches 110 after the programmer's count";
  Menus()->ProgrammerKey('5');
  EXPECT_EQ(Menus()->DbgAirKills, 2);
}

TEST_F(ProgrammerKeysTest, KeyNinePostsTheMadeUpResultSavesTheRecordAndStartsAgain) {
  std::string error;
  // The record has to exist on disk before LoadData(0) can read it, and key 9 later saves over it.
  ASSERT_TRUE(writers::WritePlayerFile("PlayerData/afplayerdata.dat", 1, {writers::NewPilot(1, "Able")}, error));
  Game()->Service = kAirForceService;
  ASSERT_EQ(Game()->pAFPilot->LoadData(0), 1);
  const int32_t victories = Game()->pAFPilot->num_vics;
  Game()->bIsProgrammer = 1;
  // Two kills and one of the result flags, typed through the window this time and not passed to
  // ProgrammerKey.
  Type("557");
  EXPECT_EQ(Menus()->DbgAirKills, 2);
  Type("9");
  EXPECT_EQ(Game()->pAFPilot->num_vics, victories + 2);
  CMenuPageObj* menus = Menus();
  EXPECT_EQ(menus->DbgAirKills + menus->DbgFriendlyKills + menus->bDbgComplete + menus->bDbgSuccess, 0);
  // A fresh object reads the file again, so the victories it shows can only come from the disk and
  // not from the pilot in memory.
  CAFPlayerData saved;
  ASSERT_EQ(saved.LoadData(0), 1);
  EXPECT_EQ(saved.num_vics, victories + 2) << "the record was saved";
  Type("0");
  EXPECT_EQ(Game()->pAFPilot->num_vics, 0) << "the career starts again";
}

TEST_F(ProgrammerKeysTest, TheProgrammerWordIsTypedInARowOnAnyPage) {
  // A wrong letter drops the progress but may itself begin the word. In "plovtasplovtask" the
  // second p arrives where k was due and becomes the first letter of a new try, which then
  // completes. A space is a wrong letter like any other.
  struct Case {
    const char* typed;
    int32_t flag;
  } cases[] = {{"plovtask", 1}, {"xxpplovtaskxx", 1}, {"plovXtask", 0}, {"p l o v t a s k", 0}, {"plovtas", 0},
               {"plovtasplovtask", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The word sets the flag and nothing here clears it again, so each case has to start from 0.
    Game()->bIsProgrammer = 0;
    Type(std::string(c.typed) + "#");  // '#' ends any unfinished word
    EXPECT_EQ(Game()->bIsProgrammer, c.flag);
  }
}

TEST_F(ProgrammerKeysTest, CheatWordsOnTheAirBasesOnceUnlocked) {
  // Four words without a gap: the unlock word, then ammunition, fuel and damage. On this page none
  // of them may act, not even the unlock.
  Type("tamblewhiskerkeshtolvwobnix");
  EXPECT_EQ(Game()->bCheatsUnlocked + Game()->bUnlimitedAmmo + Game()->bUnlimitedFuel + Game()->bNoDamage, 0)
      << "not on the demo main menu";
  GoTo(USAF_BASE_PAGE_ID);
  Type("kesh");
  EXPECT_EQ(Game()->bUnlimitedAmmo, 0) << "not before the unlock";
  Type("tamblewhisker");
  EXPECT_EQ(Game()->bCheatsUnlocked, 1);
  Type("kesh");
  EXPECT_EQ(Game()->bUnlimitedAmmo, 1);
  // The unlock made on the first base still holds here, as the words below work without typing it
  // again.
  GoTo(RUS_BASE_PAGE_ID);
  Type("toXlv");
  EXPECT_EQ(Game()->bUnlimitedFuel, 0) << "interrupted";
  // Two words back to back. The letters of the first do not disturb the second, although each word
  // sees every character.
  Type("tolvwobnix");
  EXPECT_EQ(Game()->bUnlimitedFuel, 1);
  EXPECT_EQ(Game()->bNoDamage, 1);
}

TEST_F(ProgrammerKeysTest, CapsLockKeepsTheMenuWordsFromMatching) {
  PressCapsLock();
  Type("plovtask");
  EXPECT_EQ(Game()->bIsProgrammer, 0);
  // The second press switches Caps Lock off again, and the same letters must now match. This shows
  // that the first attempt failed because of the lock and not because of the typing.
  PressCapsLock();
  Type("plovtask");
  EXPECT_EQ(Game()->bIsProgrammer, 1);
}

TEST_F(ProgrammerKeysTest, TheDebugWordWorksInTheWindowInARow) {
  // The X breaks the word in the middle. In the next attempt the doubled L restarts it: the second
  // L fails as the second letter but counts as a new first one.
  Type("LevXoveL");
  EXPECT_EQ(Game()->bDebugFlag, 0);
  Type("LLevoveL");
  EXPECT_EQ(Game()->bDebugFlag, 1);
}

TEST(KeyWordTest, AWrongCharacterStartsTheWordAgain) {
  // A completed word gives none of its letters to the next. In "LevoveLevoveL" the first seven
  // characters complete it, the following "evove" matches nothing, and the last L only starts a
  // new try, so the count is 1. In "kekesh" the second k fails where s was due, starts again and
  // leads to one completion.
  struct Case {
    const char* word;
    const char* typed;
    int completions;
  } cases[] = {{"LevoveL", "LevoveLevoveL", 1}, {"LevoveL", "LevoveLLevoveL", 2}, {"kesh", "kekesh", 1},
               {"kesh", "kexsh", 0},         {"tolv", "tolvtolv", 2},            {"tolv", "", 0}};
  for (const Case& c : cases) {
    KeyWord word(c.word);
    int completions = 0;
    // Take returns 1 on the character that completes the word and 0 otherwise, so the sum is the
    // number of completions.
    for (const char* p = c.typed; *p; ++p) completions += word.Take(*p);
    EXPECT_EQ(completions, c.completions) << c.word << " " << c.typed;
  }
}

}  // namespace
