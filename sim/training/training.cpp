/*
 * Sets up a training lesson and drives it once a pass. The constructor finds the world, the
 * player's plane and the screen, notes how the aircraft start, reads the waypoint file and the
 * sound map, then runs the lesson's set-up. Execute refreshes the frame time first, since later
 * steps such as the voice queue and the landing check time themselves by fNow. A load failure sets
 * bFailed, which keeps later passes out of those steps.
 */
#include "sim/training/training.h"

#include <string>

#include "core/data_set_files.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/system_requests.h"
#include "core/units.h"
#include "platform/whole_file.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "core/mission_events.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr char kWaypointFolder[] = ".\\Missions\\Training\\Waypts\\";
constexpr size_t kMaxWaypointFileBytes = (kMaxTrainWaypoints + 1) * train_waypoint_record::kSize;
constexpr size_t kMaxSoundMapBytes = 1 << 20;

}  // namespace

CTraining::CTraining(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, TRAINING_PROCESS_ID, 0, kClassMask) {
  pWorld = static_cast<CWorld*>(game->FindProcess(WORLD_PROCESS_ID));
  if (pWorld) pPlane = static_cast<CPlaneObject*>(pWorld->pCameraObject);
  pScreen = static_cast<CScreenObj*>(game->FindProcess(SCREEN_PROCESS_ID));
  // Zero would pass for a cue number; -1 is the value PlayCue ignores, so entries a lesson leaves
  // unset stay silent.
  CueTable.fill(-1);
  if (pPlane) {
    RecordStartStates();
    pPlane->bPadlock = 0;
  }
  if (!LoadWaypoints()) {
    bFailed = 1;
    return;
  }
  pCurrent = pLastPassed = pFirst;
  // When the second node already ends the course there is no leg to fly: pCurrent goes null and
  // InitLesson is not run, while pLastPassed still points at the first node.
  if (pFirst->pNext && pFirst->pNext->EndsCourse()) pCurrent = nullptr;
  if (pCurrent) InitLesson();
}

CTraining::~CTraining() {
  CTrainWaypoint::DeleteList(pFirst);
  for (std::vector<CueLine>& lines : CueLines) {
    for (CueLine& line : lines) {
      if (line.hShown && pScreen) pScreen->RemoveTextMessage(line.hShown);
    }
  }
}

void CTraining::RecordStartStates() {
  auto record = [](const CPlaneObject& plane, StartState& start) {
    start.bPresent = true;
    start.vPosition = plane.vPosition;
    start.vVelocity = plane.vVelocity;
    start.vBodyVelocity = plane.vBodyVelocity;
    start.fFuel = plane.fFuel;
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 3; ++i) start.mOrient[row][i] = plane.mOrient[row][i];
    }
    start.fGear = plane.fGear;
    start.fFlaps = plane.fFlaps;
    start.fBrakes = plane.fBrakes;
    start.bGearRequest = plane.bGearRequest;
    start.Waypoint = plane.pAIPilot ? plane.pAIPilot->nWaypoint : -1;
  };
  record(*pPlane, PlayerStart);
  // The other aircraft are reached through the slot table of the player's AI pilot, so without one
  // just the player's start is kept. Empty slots leave bPresent false.
  if (!pPlane->pAIPilot) return;
  for (int32_t slot = 0; slot < kNumSlots; ++slot) {
    const CPlaneObject* plane = pPlane->pAIPilot->apSlotPlane[slot];
    if (plane && plane != pPlane) record(*plane, Starts[size_t(slot)]);
  }
}

// A lesson that cannot run is reported once and the flight goes back to the
// menus.
void CTraining::FailToMenus(const std::string& report) {
  bFailed = 1;
  // Execute comes back here on every pass after a failure; this flag keeps the report and the menu
  // request to one. The first report wins, so a file error from the constructor is not followed by
  // "Fatal error".
  if (bReportedFailure) return;
  bReportedFailure = true;
  ReportError("%s", report.c_str());
  Post(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
}

int CTraining::LoadWaypoints() {
  const TrainingLesson& lesson = LessonOfMode(pGame->GameMode);
  TrainingType = lesson.Mode;
  WaypointFile = std::string(pGame->DataRoot) + kWaypointFolder + lesson.WaypointFile;
  std::vector<uint8_t> bytes;
  if (platform::ReadWholeFile(WaypointFile, kMaxWaypointFileBytes + 1, bytes) != platform::WholeFileRead::Read) {
    FailToMenus("CTraining: Error opening waypt file:" + WaypointFile + " ");
    return 0;
  }
  std::string error;
  pFirst = ReadTrainWaypoints(bytes, error);
  if (!pFirst) {
    FailToMenus("CTraining: Bad waypt file:" + WaypointFile + " " + error);
    return 0;
  }
  return InitSoundToCue();
}

int CTraining::InitSoundToCue() {
  const std::string path = std::string(pGame->DataRoot) + data_set::kSoundMapPath;
  std::vector<uint8_t> bytes;
  if (platform::ReadWholeFile(path, kMaxSoundMapBytes, bytes) != platform::WholeFileRead::Read) {
    FailToMenus("CTraining::InitSoundToCue Error opening sound map file:" + std::string(data_set::kSoundMapPath) + " ");
    return 0;
  }
  std::vector<std::string> reports;
  std::string error;
  const bool read = SoundMap.Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path,
                                  reports, error);
  // These reports go out whether or not the read succeeded; they do not end the lesson by
  // themselves.
  for (const std::string& report : reports) ReportError("%s", report.c_str());
  if (!read) {
    FailToMenus(error);
    return 0;
  }
  // CueLines runs parallel to SoundMap.CueTexts, because ShowCueText and RemoveCueText index it
  // with the number from SoundMap.CueOfSound. Handles stay null until a line is on the screen.
  CueLines.clear();
  for (const std::vector<std::string>& text : SoundMap.CueTexts) {
    std::vector<CueLine>& lines = CueLines.emplace_back();
    for (const std::string& line : text) lines.push_back({line, nullptr});
  }
  return 1;
}

int32_t CTraining::MapSound(const std::string& name, int32_t count, int32_t& hint) {
  std::vector<std::string> reports;
  const int32_t sound = SoundMap.MapSound(name, count, hint, reports);
  for (const std::string& report : reports) ReportError("%s", report.c_str());
  return sound;
}

int CTraining::Execute() {
  if (!pWorld || !pPlane || bFailed) {
    FailToMenus("CTraining: Fatal error");
    return 1;
  }
  fNow = float(pExecuteList->FrameTime);
  fKnots = pPlane->fSpeed * kKnotsPerFeetPerSecond;
  if (!bLessonOver) TrackWaypoints();
  if (IsGroundAttackLesson()) ScoreImpact();
  ReadMsgs();
  HandOver();
  // Comes after the steps that may queue cues, so a cue queued in this pass can start in it if the
  // previous one has finished.
  CueFinished();
  LandingEnd();
  return 1;
}

// While the plane rolls on its gear after having flown it looks for a
// landing zone, and once it has found one, again after 31 seconds: the
// flight ends 30 seconds after the landing in a field's zone. A touch on the
// gear outside every zone ends nothing here: the plane's ground rules make
// it a crash, whose explosion and end the flight must show.
void CTraining::LandingEnd() {
  if (!pPlane->bAirborne || !pPlane->bOnGround || pPlane->fGear == 0) return;
  const int32_t s = Seconds();
  int32_t& endTime = Lesson.T[0];
  int32_t& nextLook = Lesson.T[1];
  // Off a field nextLook is not moved on, so the zone is looked up again on the next pass. On a
  // field found at second 100, endTime is 130 and nextLook 131: the flight-over event is posted
  // during second 131, and at 132 a new look, if still on the field, moves endTime to 162.
  if (nextLook < s) {
    Lesson.bOnField = pPlane->GetLandingZone() > 19 ? 1 : 0;
    if (Lesson.bOnField) {
      endTime = s + 30;
      nextLook = s + 31;
    }
  }
  if (Lesson.bOnField && endTime < s) {
    Post(MISSION_EVENT_MESSAGE_CLASS, kEventFlightOver, MessageValue::FromInt(pPlane->nPlaneId),
         EventValue2(pPlane->nPlaneId));
  }
}
