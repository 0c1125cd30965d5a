// One pilot of each service with career pages flown from his first mission to
// his retirement, all missions won with two victories each: after every
// mission the pages that show his record are read as a player reads them
// (the words of the frames they show) and compared with each other: the rank
// on the roster, the barracks insignia, the promotion letter and the
// personnel file; the decorations of the award letters, the barracks and the
// file; the mission number of the roster and the briefing; the victories and
// successful missions of the file and the flight line. At the end the
// retirement file, the retired awards and the retired flight line must tell
// the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/career_update.h"
#include "career/grid_layouts.h"
#include "career/logon.h"
#include "career/mail/mail_letters.h"
#include "career/player_file.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rank_names.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"
#include "tests/support/temp_folder.h"

namespace kelvo_test {
namespace {

// The words of a letter's overlay on one line.
std::string OneLine(std::string words) {
  std::replace(words.begin(), words.end(), '\n', ' ');
  return words;
}

// The pages of one service.
struct ServicePages {
  ServiceId service;
  PageId barracks, file, retirementFile, retiredAwards, mail, missionText;
  std::string missionArtPrefix[3];  // the briefing's text art of each tour, before the mission number
  PageId flightLine[3];             // the flight line of each tour
  PageId retiredFlightLine;
};

const ServicePages kUSAF = {CAFPlayerData::kService, USAF_BARRACKS_PAGE_ID, USAF_YOURFILE_PAGE_ID,
                            US_RETIREMENT_FILE_PAGE_ID, US_VIEW_AWARDS_PAGE_ID, USAF_READMAIL_PAGE_ID,
                            USAF_MSN_TEXT_PAGE_ID, {"afmtf51_", "afmtf80_", "afmtf86_"},
                            {F51_FLTLINE_PAGE_ID, F80_FLTLINE_PAGE_ID, F86_FLTLINE_PAGE_ID}, US_RETIRED_FLTLINE_PAGE_ID};
const ServicePages kSoviet = {CRusPlayerData::kService, RUS_BARRACKS_PAGE_ID, RUS_YOURFILE_PAGE_ID,
                              RUS_RETIREMENT_FILE_PAGE_ID, RUS_VIEW_AWARDS_PAGE_ID, RUS_READMAIL_PAGE_ID,
                              RUS_MSN_TEXT_PAGE_ID, {"YAK_Msn_", "Mig_Msn_", ""},
                              {YAK_FLTLINE_PAGE_ID, MIG_FLTLINE_PAGE_ID, kNoPage}, RUS_RETIRED_FLTLINE_PAGE_ID};

class CareerRecordsWalk : public CareerPageTest {
 protected:
  // The words the item shows at its current frame ("" when hidden).
  std::string Words(PageId pageId, const std::string& item) {
    const int32_t frame = Shown(pageId, item);
    return frame < 0 ? "" : FrameWords(pageId, item, frame);
  }
  static std::string FrameWords(PageId pageId, const std::string& item, int32_t frame) {
    const GridPageLayout* layout = FindGridLayout(pageId);
    for (const GridItem& i : layout->Items) {
      if (i.Name != item) continue;
      const int32_t grid = i.FrameGrids.empty() ? i.Grid : i.FrameGrids[size_t(frame)];
      const int32_t cell = i.FrameCells.empty() ? frame : i.FrameCells[size_t(frame)];
      return layout->Grids[size_t(grid)].Labels[size_t(cell)];
    }
    ADD_FAILURE() << "no item " << item << " on page " << pageId;
    return "";
  }
  // A number shown in digit items, left to right ("" when none shows).
  std::string Digits(PageId pageId, std::initializer_list<const char*> places) {
    std::string digits;
    for (const char* place : places) digits += Words(pageId, place);
    return digits;
  }
  // The decoration lines of a file page, from the top.
  std::vector<std::string> Decorations(PageId pageId, int32_t lines) {
    std::vector<std::string> shown;
    for (int32_t n = 1; n <= lines; ++n) {
      const std::string line = Words(pageId, "desc medal" + std::to_string(n));
      if (!line.empty()) shown.push_back(line);
    }
    return shown;
  }
  // The victories and successful missions a flight line counts when its
  // mission marks are clicked.
  std::string FlightLineCount(PageId pageId) {
    Enter(pageId);
    DispatchPageClick(FindPage(pageId), SpotPoint(*FindGridLayout(pageId), "msn vics box"), &world_.game);
    return Digits(pageId, {"vics 100s pos", "vics 10s pos", "vics 1s pos"}) + " victories, " +
           Digits(pageId, {"missions 10s pos", "missions 1s pos"}) + " missions";
  }
  // The medal indices whose small medal the awards page shows.
  std::set<int32_t> MiniMedals(PageId pageId, int32_t medals) {
    std::set<int32_t> shown;
    for (int32_t i = 0; i < medals; ++i)
      if (Shown(pageId, "mini medal" + std::to_string(i + 1)) >= 0) shown.insert(i);
    return shown;
  }

  // The letters waiting for the pilot are read: a promotion letter names the
  // rank, an award letter the decoration it brings.
  template <typename Pilot>
  void ReadLetters(const ServicePages& s, Pilot& pilot) {
    for (; pilot.HasMail(); pilot.PopMail()) {
      const MailPicture* picture = FindMailPicture(s.mail, MailOfNumber(pilot.GetFirstMail()));
      if (!picture || !picture->Overlay) continue;
      const std::string words = OneLine(FrameWords(s.mail, picture->Overlay, picture->OverlayFrame));
      if (std::string(picture->Overlay) == kRankOverlay) promotedTo_ = words;
      if (std::string(picture->Overlay) == kMedalOverlay) awardLetters_.push_back(words);
    }
  }

  // Every page of the walk compared after a mission.
  template <typename Pilot>
  void ComparePages(const ServicePages& s, Pilot& pilot, int32_t decorationLines, int32_t medals) {
    SCOPED_TRACE("tour " + std::to_string(TourNumber(pilot.aircraft)) + " mission " + std::to_string(pilot.CurMsnNum) +
                 ", missions completed " + std::to_string(pilot.num_CompleteMsns));
    ASSERT_EQ(pilot.SaveData(), 1);
    const PlayerFile roster(s.service);
    const RosterCells cells = RosterRowCells(s.service, roster, 0);
    ReadLetters(s, pilot);
    Enter(s.barracks);
    Enter(s.file);

    // Rank: roster, insignia, the last promotion letter, the file.
    EXPECT_EQ(Words(s.barracks, "rank right"), cells.rank);
    if (!promotedTo_.empty()) {
      EXPECT_EQ(promotedTo_, cells.rank) << "the last promotion letter";
    }
    const RankName* rank = FindRankName(s.service, pilot.GetRank());
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->brief, cells.rank);
    EXPECT_EQ(Words(s.file, "rank"), rank->full) << "the file names the roster's rank in full";

    // Decorations: every award letter's decoration is on a file line, and
    // every line was announced by a letter; the barracks show the medals held.
    const std::vector<std::string> lines = Decorations(s.file, decorationLines);
    std::set<std::string> announced;
    for (const std::string& letter : awardLetters_) {
      const auto line = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return letter.rfind(l, 0) == 0; });
      EXPECT_NE(line, lines.end()) << "the file lists no \"" << letter << "\"";
      if (line != lines.end()) announced.insert(*line);
    }
    EXPECT_EQ(announced, std::set<std::string>(lines.begin(), lines.end())) << "every file line has its letter";
    std::set<int32_t> held;
    for (int32_t i = 0; i < medals; ++i)
      if (pilot.HasMedal(MedalOfNumber(i))) held.insert(i);
    EXPECT_EQ(MiniMedals(s.barracks, medals), held);

    // Victories and successes.
    EXPECT_EQ(Digits(s.file, {"vics 100s", "vics 10s", "vics 1s"}), std::to_string(pilot.num_vics));
    EXPECT_EQ(Digits(s.file, {"sucess msn 10s", "sucess msn 1s"}), std::to_string(pilot.num_SucessMsns));
    const std::string counted =
        std::to_string(pilot.num_vics) + " victories, " + std::to_string(pilot.num_SucessMsns) + " missions";
    if (!pilot.RetirementStatus) {
      EXPECT_EQ(FlightLineCount(s.flightLine[size_t(TourNumber(pilot.aircraft))]), counted) << "the flight line's counter";
    } else {
      EXPECT_EQ(FlightLineCount(s.retiredFlightLine), counted) << "the retired flight line's counter";
    }

    // Mission: the roster's number is the briefing's mission of the tour; the
    // file counts the career's missions (a new US Air Force pilot's 16th), and
    // says so.
    Enter(s.missionText);
    if (pilot.RetirementStatus) return;  // the roster says "Ret."; the retirement pages follow
    const std::string art = FindGridLayout(s.missionText)->AssociatedSurfaces[size_t(Shown(s.missionText, "msn text"))];
    char tourMission[16];
    std::snprintf(tourMission, sizeof tourMission, "%02d.bmp", std::stoi(cells.mission));
    EXPECT_EQ(art, s.missionArtPrefix[size_t(TourNumber(pilot.aircraft))] + tourMission) << "the briefing's mission is the roster's";
    EXPECT_EQ(Digits(s.file, {"current msn 10s", "current msn 1s"}), std::to_string(pilot.num_CompleteMsns + 1));
    bool careerLabel = false;
    for (const GridLabel& label : FindGridLayout(s.file)->Labels)
      careerLabel = careerLabel || label.Text.find("career mission") != std::string::npos;
    EXPECT_TRUE(careerLabel) << "the file's mission number is labelled as the career's";
  }

  // The keepsakes of the retired pilot tell what his last file told.
  template <typename Pilot>
  void CompareRetirement(const ServicePages& s, Pilot& pilot, int32_t decorationLines, int32_t medals) {
    ASSERT_EQ(pilot.SaveData(), 1);
    const PlayerFile roster(s.service);
    EXPECT_EQ(RosterRowCells(s.service, roster, 0).mission, "Ret.");
    const std::string rank = Words(s.file, "rank");
    const std::vector<std::string> lines = Decorations(s.file, decorationLines);
    const std::string victories = Digits(s.file, {"vics 100s", "vics 10s", "vics 1s"});
    Enter(s.retirementFile);
    Enter(s.retiredAwards);
    EXPECT_EQ(Words(s.retirementFile, "rank"), rank);
    EXPECT_EQ(Words(s.retiredAwards, "rank right"), Words(s.barracks, "rank right"));
    EXPECT_EQ(Decorations(s.retirementFile, decorationLines).size(), lines.size());
    std::vector<std::string> retired = Decorations(s.retirementFile, decorationLines);
    std::vector<std::string> filed = lines;
    std::sort(retired.begin(), retired.end());
    std::sort(filed.begin(), filed.end());
    EXPECT_EQ(retired, filed) << "the same decorations, in the retirement file's order";
    EXPECT_EQ(Digits(s.retirementFile, {"vics 100s", "vics 10s", "vics 1s"}), victories);
    EXPECT_EQ(MiniMedals(s.retiredAwards, medals), MiniMedals(s.barracks, medals));
  }

  // Names the pilot in row 1 of the service's file.
  template <typename Pilot>
  void FileThePilot(const ServicePages& s, Pilot& pilot) {
    PlayerFile roster(s.service);
    std::snprintf(roster.Name[0], sizeof roster.Name[0], "Walker");
    ASSERT_EQ(roster.alterPlayer(s.service, 0), 1);
    pilot.SetName("Walker");
    pilot.PlayerIndex = 0;
    world_.game.Service = s.service;
  }

  // Names the pilot in row 1 of the service's file and flies him to the end.
  template <typename Pilot>
  void Walk(const ServicePages& s, Pilot& pilot, int32_t decorationLines, int32_t medals) {
    FileThePilot(s, pilot);
    std::set<TourIndex> tours{pilot.aircraft};
    std::set<int32_t> ranks{pilot.GetRank()};
    for (int mission = 0; mission < 40 && !pilot.RetirementStatus; ++mission) {
      ComparePages(s, pilot, decorationLines, medals);
      UpdateCareerAfterMission(world_.game, {1, 1, 2, 0, 0, 0, pilot.IsLastMission()});
      tours.insert(pilot.aircraft);
      ranks.insert(pilot.GetRank());
    }
    ASSERT_EQ(pilot.RetirementStatus, 1) << "the career ended";
    ComparePages(s, pilot, decorationLines, medals);
    CompareRetirement(s, pilot, decorationLines, medals);
    EXPECT_GE(tours.size(), 2u) << "the walk changed tours";
    EXPECT_GE(ranks.size(), 3u) << "the walk saw promotions";
    EXPECT_GE(awardLetters_.size(), 5u) << "the walk saw medals";
  }

  TempFolder folder_;
  std::string promotedTo_;
  std::vector<std::string> awardLetters_;
};

TEST_F(CareerRecordsWalk, ASovietPilotFromTheYakToRetirement) { Walk(kSoviet, *rus_, 10, CRusPlayerData::kNumMedals); }

// A new US Air Force pilot starts on mission 1 of the F-86 tour with 15
// missions of the earlier tours counted: his file's career mission is the
// 16th, and his first letter brings the national defense medal.
TEST_F(CareerRecordsWalk, ANewUSAirForcePilot) {
  FileThePilot(kUSAF, *af_);
  ComparePages(kUSAF, *af_, 13, kNumUSMedals);
  EXPECT_EQ(awardLetters_, std::vector<std::string>{"National Defense for service in the armed forces in a national emergency"});
  EXPECT_EQ(Digits(USAF_YOURFILE_PAGE_ID, {"current msn 10s", "current msn 1s"}), "16");
}

// The US Air Force pilot restarted on the F-51 tour, so that he changes
// tours twice and is promoted from 2nd Lt.
TEST_F(CareerRecordsWalk, AUSAirForcePilotFromTheMustangToRetirement) {
  af_->Reset();
  Walk(kUSAF, *af_, 13, kNumUSMedals);
}

}  // namespace
}  // namespace kelvo_test
