// The logon page through the menu process: the roster drawn into the work
// surface, naming, removing and confirming pilots with the files they leave,
// the hands, the routes after a logon, and the programmer keys resting while
// a name is typed.

#include "career/programmer_names.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/menu_page_obj.h"
#include "tests/career/logon_page_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/programmer_names_writer.h"

namespace {

using kelvo_test::LogonPageTest;
using writers::NewPilot;
using writers::PilotRecord;

// Plays the logon page of each service (1 US Air Force, 2 Navy, 3 Soviet) by picking a row, typing
// a name, removing or confirming, and then checks the item frames, the pixels of the roster cells,
// the page reached and the player file. The roster and the text entry hang on the page's pAttached
// while the page is up and are gone once it is left. Files are compared whole with what the
// player-file writer encodes, so a change to a row the test did not touch fails too. Enter on a
// name writes the file; "confirm" logs the pilot on and leaves the page.
constexpr int32_t kMenuProcessId = 13;

// Mission 5 tells this record from a new pilot, who is on mission 1, both in the roster cell and
// in later checks for a reset. The tour number is the service's own: for the US Air Force 0 shows
// as F51 and 1 as F80.
PilotRecord Veteran(int service, const std::string& name, int32_t tour, int32_t retired) {
  PilotRecord pilot = NewPilot(service, name);
  pilot.aircraft = TourOfNumber(tour);
  pilot.CurMsnNum = 5;
  pilot.RetirementStatus = retired;
  return pilot;
}

TEST_F(LogonPageTest, AFirstStartNamesAPilotAndConfirmsIntoTheTourMovie) {
  EnterLogon(1);
  for (int row = 1; row <= kLogonRows; ++row) ExpectRow(row, "", "", "", "");
  EXPECT_EQ(Frame("title bar"), 0);
  EXPECT_EQ(Frame("msg window"), 0);
  EXPECT_EQ(Visible("hand pos1") + Visible("hand pos2"), 0);

  ClickRow(1);
  EXPECT_EQ(Frame("msg window"), 2) << "a name is to be typed";
  EXPECT_EQ(Frame("hand pos1"), 0);
  Type("Maverick");
  // While the name is being typed the other three cells stay blank; Enter fills them from the new
  // record.
  ExpectRow(1, "Maverick", "", "", "");
  Type("\r");
  ExpectRow(1, "Maverick", "F86", "1", "Captain");
  EXPECT_EQ(Frame("msg window"), 1);
  EXPECT_EQ(Frame("remove btn"), 1);
  // Checked before "confirm" is clicked, so it is Enter that writes the file.
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {NewPilot(1, "Maverick")})) << "row 0 named, defaults elsewhere";

  Click("confirm");
  EXPECT_EQ(FinishConfirm(), F86_SCENE_PAGE_ID) << "a new pilot starts on the F-86 tour";
  EXPECT_STREQ(Game()->pAFPilot->GetName(), "Maverick");
  // Rows on the page count from 1 and records in the file from 0.
  EXPECT_EQ(Game()->pAFPilot->PlayerIndex, 0);
  EXPECT_EQ(Logon()->pAttached, nullptr) << "the roster and the entry went with the page";

  EnterLogon(1);
  // The cells read the same as right after the naming, so the different route below cannot come
  // from the tour or mission.
  ExpectRow(1, "Maverick", "F86", "1", "Captain");
  ClickRow(1);
  Click("confirm");
  EXPECT_EQ(FinishConfirm(), USAF_BASE_PAGE_ID) << "the pilot is no longer new";
}

TEST_F(LogonPageTest, CharactersTakenAndRefused) {
  EnterLogon(3);
  ClickRow(2);
  // The hyphen, the point, "@" and "{" are refused; letters, digits, the space, "_" and "^" are
  // taken.
  Type("a-b.c_^ 9@{");
  ExpectRow(2, "abc_^ 9", "", "", "");
  Type("\b\b\b");
  ExpectRow(2, "abc_", "", "", "");
  // Four characters are already there, so twelve of these letters fit, A to L, and the rest are
  // dropped.
  Type("ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(std::string(static_cast<CTextEntry*>(Logon()->pAttached)->szText), "abc_ABCDEFGHIJKL") << "16 at most";
  // Enough backspaces to empty the text, so the Enter behind them meets an empty name and must
  // leave the entry active.
  Type("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\r");
  EXPECT_EQ(Frame("msg window"), 2) << "Enter on an empty text does nothing";
  EXPECT_EQ(static_cast<CTextEntry*>(Logon()->pAttached)->bActive, 1);
  Type("Ivan\r");
  ExpectRow(2, "Ivan", "YAK9", "1", "Jr. Lt.");
  const std::vector<uint8_t> bytes = FileBytes(3);
  // Naming row 2 leaves row 1 as a record without a name; rows are not packed together.
  EXPECT_EQ(bytes, writers::EncodePlayerFile(3, {NewPilot(3, ""), NewPilot(3, "Ivan")}));
  Type("x\r");
  EXPECT_EQ(FileBytes(3), bytes) << "typing rests once the name is entered";
}

TEST_F(LogonPageTest, RemovingNeedsAPilotAndAConfirmationAndFreesTheRowForANewName) {
  WritePilots(1, {Veteran(1, "Able", 1, 0), Veteran(1, "Baker", 0, 0)});
  EnterLogon(1);
  ExpectRow(1, "Able", "F80", "5", "Captain");
  ExpectRow(2, "Baker", "F51", "5", "Captain");
  // With no row picked, neither button may arm the removal.
  Click("remove btn box");
  Click("confirm remove btn box");
  EXPECT_EQ(Frame("confirm remove btn"), 0) << "nothing picked";
  ClickRow(2);
  // The confirming button alone does nothing, even with a pilot picked; the remove button has to
  // come first.
  Click("confirm remove btn box");
  EXPECT_EQ(Frame("msg window"), 1) << "the removal was not asked for";
  Click("remove btn box");
  EXPECT_EQ(Frame("remove btn"), 2);
  EXPECT_EQ(Frame("confirm remove btn"), 1);
  EXPECT_EQ(Frame("msg window"), 3);
  Click("confirm remove btn box");
  // A removed row becomes a nameless new record in its place, and the rows around it do not move.
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {Veteran(1, "Able", 1, 0), NewPilot(1, "")}));
  ExpectRow(2, "", "", "", "");  // no cell keeps the removed pilot's aircraft, mission or rank
  EXPECT_EQ(Frame("msg window"), 2);
  EXPECT_EQ(Frame("remove btn"), 0);
  // The row is still picked and already waits for a name, so no click comes before the typing.
  Type("Charlie\r");
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {Veteran(1, "Able", 1, 0), NewPilot(1, "Charlie")}));
  ExpectRow(2, "Charlie", "F86", "1", "Captain");
}

TEST_F(LogonPageTest, ConfirmWithoutAPilotDoesNothing) {
  WritePilots(1, {Veteran(1, "Able", 1, 0)});
  EnterLogon(1);
  Click("confirm");
  EXPECT_EQ(Logon()->bConfirmAnim, 0) << "no row picked";
  ClickRow(3);
  Click("confirm");
  EXPECT_EQ(Logon()->bConfirmAnim, 0) << "a free row";
  ClickRow(1);
  // The roster was read on entry and still shows Able, so the confirm gets past the check for a
  // free row and fails on loading the record.
  std::filesystem::remove(FilePath(1));
  Click("confirm");
  EXPECT_EQ(Logon()->bConfirmAnim, 0) << "a record that does not load";
  EXPECT_EQ(Game()->CurrentPage, LOGON_PAGE_ID);
  EXPECT_NE(Logon()->pAttached, nullptr);
}

TEST_F(LogonPageTest, TheRouteAfterALogon) {
  // The table fixes which rule wins. For the US Air Force and the Soviets retirement goes before
  // training, while a retired Navy pilot still goes to the base; a training request in turn goes
  // before the tour movie of a new pilot, as Fox shows.
  struct Case {
    int service;
    PilotRecord pilot;
    bool typed, training;
    PageId page;
  } cases[] = {
      {1, Veteran(1, "Able", 1, 0), false, false, USAF_BASE_PAGE_ID},
      {1, Veteran(1, "Able", 1, 1), false, false, RETIRED_MENU_PAGE_ID},
      {1, Veteran(1, "Able", 1, 1), false, true, RETIRED_MENU_PAGE_ID},
      {1, Veteran(1, "Able", 1, 0), false, true, TRAIN_AF_SELECT_PAGE_ID},
      {2, Veteran(2, "Navy", 1, 0), false, false, NAVY_BASE_PAGE_ID},
      {2, Veteran(2, "Navy", 1, 1), false, false, NAVY_BASE_PAGE_ID},
      {2, Veteran(2, "Navy", 1, 0), false, true, TRAIN_NAVY_SELECT_PAGE_ID},
      {2, NewPilot(2, "Newbie"), true, false, F51_SCENE_PAGE_ID},
      {3, Veteran(3, "Ivan", 1, 0), false, false, RUS_BASE_PAGE_ID},
      {3, Veteran(3, "Ivan", 0, 1), false, false, RETIRED_MENU_PAGE_ID},
      {3, Veteran(3, "Ivan", 1, 1), false, true, RETIRED_MENU_PAGE_ID},
      {3, Veteran(3, "Ivan", 1, 0), false, true, TRAIN_RUS_SELECT_PAGE_ID},
      {3, NewPilot(3, "Oleg"), true, false, YAK_SCENE_PAGE_ID},
      {1, NewPilot(1, "Fox"), true, true, TRAIN_AF_SELECT_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pilot.Name + " of service " + std::to_string(c.service));
    // Each case uses row 1, so the files of the case before must be gone.
    std::filesystem::remove_all("PlayerData");
    std::filesystem::create_directories("PlayerData");
    // A typed case starts without a file, because a pilot counts as new when the name is entered
    // on the page.
    if (!c.typed) WritePilots(c.service, {c.pilot});
    if (c.training) CMenuPage::PushRequest(2, "takeoff", 3, 0);
    EnterLogon(c.service);
    ClickRow(1);
    if (c.typed) Type(c.pilot.Name + "\r");
    Click("confirm");
    const PageId reached = FinishConfirm();
    EXPECT_EQ(Logon()->NextPageId, c.page);
    // Some of these targets are not among the pages the fixture starts, so the page reached is
    // compared with what FindPage gives for the target, and the target itself is checked through
    // NextPageId.
    EXPECT_EQ(reached, FindPage(c.page)->PageId) << "a page the list lacks shows the error page";
    EXPECT_EQ(CMenuPage::FindRequest(2), -1) << "the training request is used up";
  }
}

TEST_F(LogonPageTest, NewPilotFlagsBelongToTheirServiceAndRow) {
  EnterLogon(1);
  ClickRow(1);
  // Yankee is named but never confirmed, so the mark of a new pilot on row 1 is still unused when
  // the Soviet page opens.
  Type("Yankee\r");
  WritePilots(3, {Veteran(3, "Ivan", 1, 0)});
  EnterLogon(3);
  ClickRow(1);
  Click("confirm");
  EXPECT_EQ(FinishConfirm(), RUS_BASE_PAGE_ID) << "the USAF row's flag sends no Soviet pilot to a tour movie";
}

TEST_F(LogonPageTest, TheHandPointsAtThePickedRowInTheServicesColours) {
  WritePilots(3, {Veteran(3, "Ivan", 1, 0)});
  WritePilots(2, {Veteran(2, "Navy", 1, 0)});
  // The hand frame is 4 * (service - 1) + (row - 1) % 4, with rows 1 to 4 on the first hand item
  // and 5 to 8 on the second. Soviet row 6 gives 8 + 1 = 9, and US rows 4 and 8 both give 3.
  struct Case {
    int service, row;
    const char* hand;
    int32_t frame;
  } cases[] = {{3, 6, "hand pos2", 9}, {3, 1, "hand pos1", 8}, {2, 2, "hand pos1", 5},
               {1, 4, "hand pos1", 3}, {1, 8, "hand pos2", 3}, {2, 5, "hand pos2", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + " row " + std::to_string(c.row));
    EnterLogon(c.service);
    EXPECT_EQ(Frame("title bar"), c.service - 1);
    EXPECT_EQ(Frame("table icons"), c.service - 1);
    ClickRow(c.row);
    EXPECT_EQ(Frame(c.hand), c.frame);
    EXPECT_EQ(Visible("hand pos1"), c.row <= 4);
    EXPECT_EQ(Visible("hand pos2"), c.row > 4);
  }
}

TEST_F(LogonPageTest, PickingAnotherRowDropsTheUnfinishedName) {
  EnterLogon(1);
  ClickRow(3);
  Type("Half");
  // The new pick must wipe "Half" from the cell and from the entry, or "Whole" would be added to
  // it.
  ClickRow(5);
  EXPECT_EQ(CellDiffers(3, LogonCell::kName, ""), 0);
  Type("Whole\r");
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {NewPilot(1, ""), NewPilot(1, ""), NewPilot(1, ""),
                                                        NewPilot(1, ""), NewPilot(1, "Whole")}));
  ExpectRow(3, "", "", "", "");
}

TEST_F(LogonPageTest, TheWaysOutFreeTheRosterAndForgetAnUnfinishedName) {
  struct Case {
    const char* spot;
    PageId page;
  } cases[] = {{"previous", START_CAREER_PAGE_ID}, {"main", MAIN_MENU_PAGE_ID}, {"setup", SETUP_MENU_PAGE_ID}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    EnterLogon(1);
    // Set after the entry, so that "previous" has a known target whichever page the loop came
    // from.
    Logon()->PrevPageId = START_CAREER_PAGE_ID;
    ClickRow(2);
    Type("Gone");
    Click(c.spot);
    EXPECT_EQ(Game()->CurrentPage, c.page);
    EXPECT_EQ(Logon()->pAttached, nullptr);
    EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {})) << "an unfinished name is not written";
    EnterLogon(1);
    ExpectRow(2, "", "", "", "");
  }
}

TEST_F(LogonPageTest, ProgrammerNamesFromTheSettingSetTheFlag) {
  std::string error;
  // Written before the logon page is entered, so the list is in place whenever the names are read.
  ASSERT_TRUE(writers::WriteProgrammerNames(kProgrammerNamesPath, {"Ace"}, error)) << error;
  EnterLogon(1);
  ClickRow(1);
  Type("Ace\r");
  Click("confirm");
  FinishConfirm();
  EXPECT_EQ(Game()->bIsProgrammer, 1);
}

// Log on A, remove A's row, name B there and apply a made-up result with
// key '9': the save cannot put A back over B.
TEST_F(LogonPageTest, TheRecordOfARemovedRowIsNotSavedOverItsNewPilot) {
  WritePilots(1, {Veteran(1, "Able", 1, 0)});
  EnterLogon(1);
  ClickRow(1);
  Click("confirm");
  ASSERT_EQ(FinishConfirm(), USAF_BASE_PAGE_ID);
  // Able stays the logged-on pilot with his row number in memory while the page changes that same
  // row in the file.
  EnterLogon(1);
  ClickRow(1);
  Click("remove btn box");
  Click("confirm remove btn box");
  Type("Baker\r");
  Game()->bIsProgrammer = 1;
  // Baker's name is finished by now, so the digits act as programmer keys on Able's record.
  Type("79");
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {NewPilot(1, "Baker")}));
}

TEST_F(LogonPageTest, DigitsInANameReachOnlyTheName) {
  WritePilots(1, {Veteran(1, "Able", 1, 0)});
  EnterLogon(1);
  ClickRow(1);
  Click("confirm");
  ASSERT_EQ(FinishConfirm(), USAF_BASE_PAGE_ID);
  // With the flag set these digits would act as programmer keys, so it is the open text entry that
  // has to hold them back.
  Game()->bIsProgrammer = 1;
  EnterLogon(1);
  ClickRow(2);
  Type("0123456789!");
  ExpectRow(2, "0123456789", "", "", "");
  // The logged-on pilot is Able from row 1; the name is being typed into row 2.
  EXPECT_EQ(Game()->pAFPilot->CurMsnNum, 5) << "no career reset";
  EXPECT_EQ(Game()->GameMode, kCareerMode) << "no test flight";
  EXPECT_EQ(GetMenuExitCode(), kMenuExitStay);
  auto* menus = static_cast<CMenuPageObj*>(Game()->FindProcess(kMenuProcessId));
  EXPECT_EQ(menus->DbgAirKills + menus->DbgFriendlyKills + menus->bDbgComplete + menus->bDbgSuccess, 0);
  Type("\r");
  EXPECT_EQ(FileBytes(1), writers::EncodePlayerFile(1, {Veteran(1, "Able", 1, 0), NewPilot(1, "0123456789")}));
  // The counterpart of the check above: the same key now sets Able back to mission 1, so it was
  // the typing that kept it quiet.
  Type("0");
  EXPECT_EQ(Game()->pAFPilot->CurMsnNum, 1) << "once the name is entered the keys act again";
}

TEST_F(LogonPageTest, AMissingWorkOrBlankSurfaceStopsTheHandler) {
  for (const char* missing : {kLogonWorkArt, kLogonBlankArt}) {
    SCOPED_TRACE(missing);
    // The list is built anew on each pass, so exactly one of the two pictures is missing at a
    // time.
    std::vector<writers::ArchiveEntry> entries = writers::MenuArtEntries(menuPages_);
    std::erase_if(entries, [&](const writers::ArchiveEntry& e) { return e.name == missing; });
    std::string error;
    ASSERT_TRUE(writers::WriteArchive("KelvoData/RelArtWork.tmr", entries, error)) << error;
    TamrelFile archive;
    ASSERT_EQ(archive.Open("KelvoData/RelArtWork.tmr", 1), 1);
    // The archive is local to the pass, so the one in use is remembered here and put back at the
    // end of the pass.
    TamrelFile* shown = GetMenuArtArchive();
    SetMenuArtArchive(&archive);
    CMenuPage* page = Logon();
    // Surfaces loaded earlier would hide the missing entry; releasing both makes the handler load
    // them from the archive again.
    for (int s = kLogonWorkSurface; s <= kLogonBlankSurface; ++s) platform::ReleaseAndClear(page->pSurface[s]);
    testing::internal::CaptureStderr();
    // The handler is called directly, without the menu process, so its return value and its report
    // can be checked by themselves.
    EXPECT_EQ(sel_AF_LOGON(3, nullptr, page, 0, Game()), 0);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find(missing == kLogonWorkArt ? "1001-sel_AF_LOGON load work surface failed"
                                                   : "1002-sel_AF_LOGON load Blank surface failed"),
              std::string::npos)
        << report;
    EXPECT_EQ(page->pAttached, nullptr) << "nothing was done";
    SetMenuArtArchive(shown);
  }
}

}  // namespace
