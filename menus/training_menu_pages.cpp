/*
 * Runs the training menu, where the player sets trainer, weapons, time of day and clouds, and the
 * text page that describes the lesson. The two pages talk through queued requests: one kind names
 * a training, the other tells the menu to keep its choices on return. Choices live in one shared
 * state object, in the item frames and in the game's training stores. Choosing a trainer sets the
 * pilot's next aircraft; confirming advances the pilot to it, then derives the game mode from the
 * aircraft now current, sets the load and starts the flight.
 */
#include "menus/training_menu_pages.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/player_data.h"
#include "core/service_id.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/service_pilot.h"

namespace {

// The pilot in training and his game, which both pages' events read.
struct Trainee {
  CGame* game;
  CPlayerData* pilot;
};

// Request kinds: 2 carries a training's name between pages, 3 marks a return on which the menu
// must not reset itself.
constexpr int32_t kTrainingRequest = 2;
constexpr int32_t kKeepChoicesRequest = 3;
constexpr const char* kKeepChoices = "DUMMY";
constexpr int32_t kLeaveDelayMs = 500;
constexpr int32_t kCarrierQualificationTitle = 3;

// These codes are stored in the state and published to the game. They are not the button frames,
// which put night before dusk.
enum TimeOfDay : int32_t { kDay = 0, kDusk = 1, kNight = 2, kDawn = 3 };

// The loads of the ground-attack flights.
constexpr int32_t kGunAmmo = 1600, kSovietGunAmmo = 800;
// Bombs and napalm share the kTrainStores slot, so the number itself tells them apart.
constexpr int32_t kTwoBombs = 2, kTwoNapalmTanks = 200, kEightRockets = 8;

bool IsAirForce(const CGame* game) { return game->Service == kAirForceService; }
// The side whose lessons the trainee flies: the pages act for the US Air
// Force and the Soviet service only.
ServiceId TraineeSide(const CGame* game) { return IsAirForce(game) ? kAirForceService : kSovietService; }

// Returns a reference, so assigning to the result changes the game's stores.
int32_t& Load(CGame* game, int index) { return game->TrainingStores[size_t(index)]; }

void ClearLoad(CGame* game) { game->TrainingStores = {}; }

void Show(CMenuPage* page, const char* item, int32_t shown) {
  // The found index is used directly, so the item must be one the page's layout defines.
  page->bVisible[CMenuPage::FindItem(page, item)] = shown;
}

void ShowAt(CMenuPage* page, const char* item, int32_t frame) {
  Show(page, item, 1);
  CMenuPage::SetItemState(page, item, frame);
}

bool FrameIs(const CMenuPage* page, const char* item, int32_t frame) {
  return CMenuPage::GetItemState(page, item) == frame;
}

// The lesson's trainer pictured and taken for the flight.
void ShowTrainer(CMenuPage* page, CPlayerData* pilot, const TrainingLesson& lesson) {
  CMenuPage::SetItemState(page, "AC view", lesson.TrainerFrame);
  CMenuPage::SetItemState(page, "AC text", lesson.TrainerFrame);
  // This names the next aircraft only; AdvanceAircraft at confirm makes it the current one.
  pilot->SetNextAircraft(lesson.Trainer);
}

// The side's takeoff lessons in its primary and its advanced trainer.
const TrainingLesson& PrimaryTakeoff(const CGame* game) { return FirstLessonFor(TraineeSide(game), kTakeoff); }
const TrainingLesson& AdvancedTakeoff(const CGame* game) { return LessonFor(TraineeSide(game), kTakeoff, kNoAircraft); }

void ShowTitle(CMenuPage* page, LessonKind kind) { CMenuPage::SetItemState(page, "train type", KindFacts(kind).Title); }

void ShowTrainerButtons(CMenuPage* page, int32_t shown) {
  Show(page, "prm but", shown);
  Show(page, "adv but", shown);
}

// --- Page 39 ---

// A kind-2 request: the training and its trainer.
void ChooseTraining(CMenuPage* page, CGame* game, CPlayerData* pilot, const char* name) {
  TrainingMenuState& state = TrainingChoices();
  const bool airForce = IsAirForce(game);
  if (std::strcmp(name, KindFacts(kNavigation).Request) == 0) {
    state.TrainingType = kNavigation;
    // Ignores clicks on the two trainer spots, since navigation offers no choice of trainer.
    state.bTrainerChoice = 0;
    ShowTitle(page, kNavigation);
    ShowTrainerButtons(page, 0);
    ShowTrainer(page, pilot, FirstLessonFor(TraineeSide(game), kNavigation));
  } else if (std::strcmp(name, KindFacts(kTakeoff).Request) == 0) {
    state.TrainingType = kTakeoff;
    ShowTitle(page, kTakeoff);
    // Only a pilot with TrainingStatus 1 may choose between the trainers, and he starts on the
    // advanced one; others get the primary trainer with both buttons hidden.
    state.bTrainerChoice = pilot->TrainingStatus == 1 ? 1 : 0;
    ShowTrainerButtons(page, state.bTrainerChoice);
    if (state.bTrainerChoice) {
      CMenuPage::SetItemState(page, "adv but", 1);
      CMenuPage::SetItemState(page, "prm but", 0);
      ShowTrainer(page, pilot, AdvancedTakeoff(game));
    } else {
      ShowTrainer(page, pilot, PrimaryTakeoff(game));
    }
  } else if (std::strcmp(name, KindFacts(kGroundAttack).Request) == 0) {
    state.TrainingType = kGroundAttack;
    state.bTrainerChoice = 0;
    ShowTitle(page, kGroundAttack);
    ShowTrainerButtons(page, 0);
    ShowAt(page, "weapons sign", 0);
    Load(game, CGame::kTrainRockets) = 0;
    // Two bombs are the starting load for either side, matching the bomb button lit below.
    Load(game, CGame::kTrainStores) = kTwoBombs;
    if (airForce) {
      ShowAt(page, "napalm", 0);
      ShowAt(page, "bombs", 1);
      ShowAt(page, "rockets", 0);
    } else {
      // The Soviet side has no choice of weapon, so one sign replaces the three buttons.
      ShowAt(page, "bombs only", 0);
    }
    ShowTrainer(page, pilot, FirstLessonFor(TraineeSide(game), kGroundAttack));
  } else if (std::strcmp(name, "carrier qual") == 0) {
    state.bTrainerChoice = 0;
    CMenuPage::SetItemState(page, "train type", kCarrierQualificationTitle);
    ShowTrainerButtons(page, 0);
  }
}

// Without a "DUMMY" request the time, the clouds and the weapons start
// afresh and a queued training is shown; with one the page keeps all.
void EnterTrainingMenu(CMenuPage* page, CGame* game, CPlayerData* pilot) {
  CMenuPage::SetItemState(page, "view text", 0);
  // The marker is used up on this visit, so the next entry without one resets the page.
  const int32_t keep = CMenuPage::FindRequest(kKeepChoicesRequest);
  if (keep != -1) {
    CMenuPage::RemoveRequest(keep);
  } else {
    // The weapon items are hidden before the queued training is applied, because a ground attack
    // shows them again in ChooseTraining.
    for (const char* item : {"napalm", "bombs", "rockets", "weapons sign", "bombs only"}) Show(page, item, 0);
    for (const char* item : {"combat", "time_of_day", "cld elv but"}) CMenuPage::SetItemState(page, item, 0);
    TrainingChoices().TrainTimeOfDay = kDay;
    TrainingChoices().TrainClouds = 0;
    const int32_t request = CMenuPage::FindRequest(kTrainingRequest);
    if (request != -1) {
      // The name is read while the request is still queued; it is removed afterwards.
      ChooseTraining(page, game, pilot, CMenuPage::GetRequestName(request));
      CMenuPage::RemoveRequest(request);
    }
  }
  // Undoes the flag that a click on the combat spot sets when leaving.
  page->bPassPrevOn = 0;
}

// The name and value of the text page's request for the training shown:
// the side's navigation lesson under the navigation title, else the lesson
// beyond navigation flown in the trainer pictured, if any.
void PushTextRequest(const CMenuPage* page, const CGame* game) {
  // The title and not TrainingType decides here, so the request follows what the page displays.
  const int32_t navigationTitle = KindFacts(kNavigation).Title;
  if (FrameIs(page, "train type", navigationTitle)) {
    CMenuPage::PushRequest(kTrainingRequest, FirstLessonFor(TraineeSide(game), kNavigation).TextRequest,
                           navigationTitle, 0);
    return;
  }
  const int32_t frame = CMenuPage::GetItemState(page, "AC view");
  const char* name = "";
  // The search runs through all lessons, so if several share the pictured frame the last one
  // supplies the name.
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (lesson.Kind != kNavigation && lesson.TrainerFrame == frame) name = lesson.TextRequest;
  }
  CMenuPage::PushRequest(kTrainingRequest, name, frame, 0);
}

// The flight: the pilot takes the trainer, the game mode names the training
// flight and the ground-attack flights get their load.
void ConfirmTrainingMenu(CMenuPage* page, CGame* game, CPlayerData* pilot) {
  // Starts from an empty load, so navigation and takeoff flights carry nothing left from an
  // earlier choice.
  ClearLoad(game);
  // Must come before the mode is looked up, because LessonFor goes by CurAircraft.
  pilot->AdvanceAircraft();
  const LessonKind type = TrainingChoices().TrainingType;
  game->GameMode = LessonFor(TraineeSide(game), type, pilot->CurAircraft).Mode;
  if (IsAirForce(game)) {
    if (type == kGroundAttack) {
      Load(game, CGame::kTrainAmmo) = kGunAmmo;
      // The load is rebuilt from the lit button, as the stores were just cleared. With rockets lit
      // the result is 1600 rounds, no stores and 8 rockets.
      if (FrameIs(page, "napalm", 1)) Load(game, CGame::kTrainStores) = kTwoNapalmTanks;
      if (FrameIs(page, "rockets", 1)) Load(game, CGame::kTrainRockets) = kEightRockets;
      if (FrameIs(page, "bombs", 1)) Load(game, CGame::kTrainStores) = kTwoBombs;
    }
  } else if (type == kGroundAttack) {
    Load(game, CGame::kTrainStores) = kTwoBombs;
    // Replaces the larger gun load that a bomb click writes through ChooseWeapon for either side.
    Load(game, CGame::kTrainAmmo) = kSovietGunAmmo;
  }
  StartConfirm(page, 0);
  page->NextPageId = FLY_PAGE_ID;
}

// One weapon button of the US Air Force's ground attack lit, the others dark.
void ChooseWeapon(CMenuPage* page, CGame* game, const char* lit, int32_t stores, int32_t rockets) {
  PlayClickSound(0);
  for (const char* item : {"napalm", "bombs", "rockets"}) {
    CMenuPage::SetItemState(page, item, std::strcmp(item, lit) == 0 ? 1 : 0);
  }
  Load(game, CGame::kTrainAmmo) = kGunAmmo;
  Load(game, CGame::kTrainStores) = stores;
  // All three slots are written, so the former weapon goes: rockets after bombs turns stores 2,
  // rockets 0 into stores 0, rockets 8.
  Load(game, CGame::kTrainRockets) = rockets;
}

void ChooseTrainer(CMenuPage* page, CPlayerData* pilot, const char* lit, const char* dark, const TrainingLesson& lesson) {
  PlayClickSound(0);
  CMenuPage::SetItemState(page, lit, 1);
  CMenuPage::SetItemState(page, dark, 0);
  // Pictures and next aircraft change along with the buttons, so a later confirm flies the trainer
  // shown.
  ShowTrainer(page, pilot, lesson);
}

// Clouds exist only by day: a cloud layer brings the day back, another time
// of day clears the clouds.
void ChooseClouds(CMenuPage* page, int32_t clouds) {
  PlayClickSound(0);
  TrainingMenuState& state = TrainingChoices();
  CMenuPage::SetItemState(page, "cld elv but", clouds);
  state.TrainClouds = clouds;
  // Choosing a clear sky (0) leaves the time alone. At night, picking layer 1 stores clouds 1 and
  // sets the time back to day.
  if (clouds != 0 && state.TrainTimeOfDay != kDay) {
    CMenuPage::SetItemState(page, "time_of_day", 0);
    state.TrainTimeOfDay = kDay;
  }
}

void ChooseTime(CMenuPage* page, int32_t frame, int32_t time) {
  PlayClickSound(0);
  TrainingMenuState& state = TrainingChoices();
  CMenuPage::SetItemState(page, "time_of_day", frame);
  state.TrainTimeOfDay = time;
  // Clicking dusk shows frame 2, stores code 1 and resets the clouds to 0; clicking day leaves the
  // clouds as they are.
  if (time != kDay) {
    CMenuPage::SetItemState(page, "cld elv but", 0);
    state.TrainClouds = 0;
  }
}

// The spots of the weather: the times of day with their frame and code, the
// cloud layers with theirs.
struct WeatherSpot {
  const char* Name;
  int32_t Frame;
  int32_t Code;
};
// Frame and code differ for two entries: night is frame 1 with code 2, dusk is frame 2 with code
// 1. Swapping them would show one time and fly another.
constexpr WeatherSpot kTimeSpots[] = {{"tod-day", 0, kDay}, {"tod-night", 1, kNight}, {"tod-dusk", 2, kDusk},
                                      {"tod-dawn", 3, kDawn}};
// Frame and code are equal here, and ChooseClouds uses the one number for both.
constexpr WeatherSpot kCloudSpots[] = {{"cld-clr", 0, 0}, {"cld-oneK", 1, 1}, {"cld-threeK", 2, 2}, {"cld-sixK", 3, 3},
                                       {"cld-tenK", 4, 4}};

// Returns true once a weather spot has taken the click, which lets the caller stop looking.
bool ClickWeather(const HotSpotHit& spot, CMenuPage* page) {
  for (const WeatherSpot& time : kTimeSpots) {
    if (SpotIs(spot, time.Name)) {
      ChooseTime(page, time.Frame, time.Code);
      return true;
    }
  }
  for (const WeatherSpot& clouds : kCloudSpots) {
    if (SpotIs(spot, clouds.Name)) {
      ChooseClouds(page, clouds.Code);
      return true;
    }
  }
  return false;
}

void ClickTrainingMenu(const HotSpotHit& spot, CMenuPage* page, CGame* game, CPlayerData* pilot) {
  TrainingMenuState& state = TrainingChoices();
  const bool airForce = IsAirForce(game);
  const bool groundAttack = state.TrainingType == kGroundAttack;
  if (ClickWeather(spot, page)) return;
  if (SpotIs(spot, "previous")) {
    LeaveTo(page, airForce ? TRAIN_AF_SELECT_PAGE_ID : TRAIN_RUS_SELECT_PAGE_ID);
    // Set so that this backward step is not itself recorded as the previous page.
    page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "main")) {
    // Going to the main page gives up the training, so its load is dropped.
    ClearLoad(game);
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "setup")) {
    // The marker waits in the queue during the visit to setup, so coming back keeps the weather
    // and weapons.
    CMenuPage::PushRequest(kKeepChoicesRequest, kKeepChoices, 0, 0);
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "pr AC") && state.bTrainerChoice) {
    // The spot reacts only while the trainer buttons are offered; otherwise the click falls
    // through without effect.
    ChooseTrainer(page, pilot, "prm but", "adv but", PrimaryTakeoff(game));
  } else if (SpotIs(spot, "adv AC") && state.bTrainerChoice) {
    ChooseTrainer(page, pilot, "adv but", "prm but", AdvancedTakeoff(game));
  } else if (SpotIs(spot, "combat")) {
    CMenuPage::SetItemState(page, "combat", 1);
    // The delay leaves the lit button on view for half a second before the page goes.
    page->LeaveDelay = kLeaveDelayMs;
    page->bPassPrevOn = 1;
    LeaveTo(page, airForce ? USAF_BASE_PAGE_ID : RUS_BASE_PAGE_ID);
  } else if (SpotIs(spot, "view text")) {
    CMenuPage::SetItemState(page, "view text", 1);
    page->LeaveDelay = kLeaveDelayMs;
    // Queued before leaving, because the text page picks its text from this request on entry.
    PushTextRequest(page, game);
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    ConfirmTrainingMenu(page, game, pilot);
  } else if (SpotIs(spot, "napalm btn") && airForce && groundAttack) {
    // Napalm and rockets need the US Air Force as well as a ground attack; bombs are open to both
    // sides.
    ChooseWeapon(page, game, "napalm", kTwoNapalmTanks, 0);
  } else if (SpotIs(spot, "bomb btn") && groundAttack) {
    ChooseWeapon(page, game, "bombs", kTwoBombs, 0);
  } else if (SpotIs(spot, "rocket btn") && airForce && groundAttack) {
    ChooseWeapon(page, game, "rockets", 0, kEightRockets);
  }
}

// The weather for the flight builder and the sky picture: day, night, and
// dusk and dawn sharing a row.
void PublishWeather(CMenuPage* page, CGame* game) {
  const TrainingMenuState& state = TrainingChoices();
  game->CCombatSettings[CGame::kMsnTimeOfDay] = state.TrainTimeOfDay;
  // Cloud layers 1 and 2 both publish 2, while 0, 3 and 4 pass unchanged.
  game->CCombatSettings[CGame::kVisibility] = state.TrainClouds == 1 ? 2 : state.TrainClouds;
  const int32_t row = state.TrainTimeOfDay == kDay ? 0 : state.TrainTimeOfDay == kNight ? 1 : 2;
  // The sky pictures lie in rows of five, one per cloud code: day with layer 3 is frame 3, clear
  // night is 5, clear dusk or dawn is 10.
  CMenuPage::SetItemState(page, "sky pics", 5 * row + state.TrainClouds);
}

// --- Page 51 ---

void EnterTrainingText(CMenuPage* page, Trainee trainee) {
  CMenuPage::SetItemState(page, "return", 0);
  const int32_t request = CMenuPage::FindRequest(kTrainingRequest);
  // Without a request the text, the type and the next aircraft stay as they were.
  if (request == -1) return;
  const char* name = CMenuPage::GetRequestName(request);
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (std::strcmp(name, lesson.TextRequest) != 0) continue;
    CMenuPage::SetItemState(page, "training text", lesson.TextFrame);
    // The text page keeps its own type, so its confirm does not depend on the menu's TrainingType.
    TrainingChoices().TextTrainingType = lesson.Kind;
    trainee.pilot->SetNextAircraft(lesson.Trainer);
  }
  // Removed after the loop, which still compares against the request's name.
  CMenuPage::RemoveRequest(request);
}

// The same flight as the training menu's; a US Air Force ground attack keeps
// the stores chosen there.
void ConfirmTrainingText(CMenuPage* page, CGame* game, CPlayerData* pilot) {
  pilot->AdvanceAircraft();
  const LessonKind type = TrainingChoices().TextTrainingType;
  // For a ground attack the stores must survive to this point, as they hold the weapon picked on
  // the menu.
  if (type != kGroundAttack) ClearLoad(game);
  game->GameMode = LessonFor(TraineeSide(game), type, pilot->CurAircraft).Mode;
  if (type == kGroundAttack && IsAirForce(game)) {
    // Only the gun load is written; bombs, napalm or rockets stay as chosen.
    Load(game, CGame::kTrainAmmo) = kGunAmmo;
  } else if (type == kGroundAttack) {
    Load(game, CGame::kTrainAmmo) = kSovietGunAmmo;
    Load(game, CGame::kTrainStores) = kTwoBombs;
    // Written out because the load was not cleared for a ground attack.
    Load(game, CGame::kTrainRockets) = 0;
  }
  StartConfirm(page, 0);
  page->NextPageId = FLY_PAGE_ID;
}

void ClickTrainingText(const HotSpotHit& spot, CMenuPage* page, Trainee trainee) {
  if (SpotIs(spot, "previous")) {
    GoBack(page);
    // Without this marker the menu would reset its weather and hide its weapon buttons on the way
    // back.
    CMenuPage::PushRequest(kKeepChoicesRequest, kKeepChoices, 0, 0);
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) {
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "return")) {
    CMenuPage::SetItemState(page, "return", 1);
    page->LeaveDelay = kLeaveDelayMs;
    page->bSkipPrevOnce = 1;
    CMenuPage::PushRequest(kKeepChoicesRequest, kKeepChoices, 0, 0);
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    ConfirmTrainingText(page, trainee.game, trainee.pilot);
  }
}

void DefineTrainingPage(CMenuPage* page, const char* name, PageId pageId, PageId previous) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  // Stands until a click or a confirm sets the real target.
  page->NextPageId = NOT_AVL_PAGE_ID;
  page->PrevPageId = previous;
  DefineFromLayout(page, *FindFrontEndLayout(pageId));
}

void HoverTrainingPage(const HotSpotHit& spot, CMenuPage* page, Trainee) {
  LightNamedItem(page, spot, {"setup", "previous", "main"});
}

constexpr PageEvents<Trainee> kTextEvents = {EnterTrainingText, ClickTrainingText, HoverTrainingPage};

// The menu publishes its weather after each of its events.
void EnterMenu(CMenuPage* page, Trainee trainee) {
  EnterTrainingMenu(page, trainee.game, trainee.pilot);
  // Runs after the handler, so the game and the sky picture get the choices just made or reset.
  PublishWeather(page, trainee.game);
}

void ClickMenu(const HotSpotHit& spot, CMenuPage* page, Trainee trainee) {
  ClickTrainingMenu(spot, page, trainee.game, trainee.pilot);
  PublishWeather(page, trainee.game);
}

void HoverMenu(const HotSpotHit& spot, CMenuPage* page, Trainee trainee) {
  HoverTrainingPage(spot, page, trainee);
  PublishWeather(page, trainee.game);
}

constexpr PageEvents<Trainee> kMenuEvents = {EnterMenu, ClickMenu, HoverMenu};

}  // namespace

TrainingMenuState& TrainingChoices() {
  // Created on first use and kept for the whole run, so choices outlast a page change. Both pages
  // and outside callers share this one object.
  static TrainingMenuState state;
  return state;
}

void def_TrainingMenu(CMenuPage* page) {
  DefineTrainingPage(page, "training menu", TRAINING_MENU_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID);
  // The weapon items start hidden; choosing a ground attack brings up those of the pilot's side.
  for (const char* item : {"napalm", "bombs", "rockets", "bombs only", "weapons sign"}) Show(page, item, 0);
}

void def_TrainingText(CMenuPage* page) {
  DefineTrainingPage(page, "Training Text", TRAINING_TEXT_PAGE_ID, TRAINING_MENU_PAGE_ID);
}

int sel_TrainingMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  CPlayerData* pilot = ServicePilot(game);
  // Stops before any handler runs, so the handlers can use the trainee's pilot without testing it.
  // The return value 0 marks an event that was not handled.
  if (!pilot) return 0;
  return HandlePageEvent(kMenuEvents, {game, pilot}, event, spot, page);
}

int sel_TrainingText(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  CPlayerData* pilot = ServicePilot(game);
  if (!pilot) return 0;
  // The braces build the Trainee passed to the event table's handlers for this one event.
  return HandlePageEvent(kTextEvents, {game, pilot}, event, spot, page);
}
