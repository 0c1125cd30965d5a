#include "cockpit/console/sortie_art.h"

#include <optional>

#include "core/aircraft_type_table.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/training_lessons.h"
#include "render/world/world.h"
#include "sim/builder/mission_path.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr const char* kArtFolder = "ArtWork\\";

// A career aircraft's kneeboards and maps: each in its own folder below the
// aircraft's art folder, named from its stem.
struct CareerArt {
  const char* Folder;  // below the aircraft's art folder
  const char* Suffix;  // after the aircraft's stem
};
constexpr CareerArt kKneeboardArt{"kneetxt", "kneetxt"};
constexpr CareerArt kMapArt{"mvgmap", "map"};

// The map a lesson's kind flies by: the airfield's for takeoffs, the area's
// for the others.
MapKind LessonMapKind(LessonKind kind) {
  switch (kind) {
    case kTakeoff: return kAirfieldMap;
    case kNavigation:
    case kGroundAttack: return kAreaMap;
  }
  return kAreaMap;
}

bool IsCustomCombat(GameModeId mode) { return IsCustomCombatMode(mode) || IsLinkedMode(mode); }

// The training pages' time codes: 0 day, 1 dusk, 2 night, 3 dawn.
const char* TrainingTimeName(int32_t time) {
  switch (time) {
    case 0: return "Day";
    case 2: return "Nite";
    case 1:
    case 3: return "Dusk";
    default: return nullptr;
  }
}

// The flight's time of day: 0 day, 1 dusk, 2 dawn, 3 night.
const char* FlightTimeName(int32_t time) {
  switch (time) {
    case 0: return "Day";
    case 3: return "Nite";
    case 1:
    case 2: return "Dusk";
    default: return nullptr;
  }
}

// The "ArtWork\" folder alone for an aircraft without a picture.
std::string CareerName(const CareerArt& art, CareerAircraftCode aircraft, int32_t mission) {
  if (!IsCareerAircraft(aircraft)) return kArtFolder;
  const CareerAircraft& row = CareerAircraftEntry(aircraft);
  return kArtFolder + std::string(row.ArtFolder) + "\\" + art.Folder + "\\" + row.FileStem + art.Suffix +
         std::to_string(mission) + ".bmp";
}

// The career picture of the pilot's aircraft and mission; the given name for
// an aircraft without one, nothing without a pilot record.
std::optional<std::string> CareerPilotName(const CGame& game, const CareerArt& art, const char* otherAircraft) {
  const std::optional<CareerSortie> sortie = CurrentCareerSortie(game);
  if (!sortie) return std::nullopt;
  if (!IsCareerAircraft(sortie->CurAircraft)) return std::string(otherAircraft);
  return CareerName(art, sortie->CurAircraft, sortie->CurMsnNum);
}

std::string TrainingName(const char* stem, GameModeId mode, int32_t time) {
  const char* timeName = TrainingTimeName(time);
  if (!timeName || !IsTrainingMode(mode)) return kArtFolder;
  return std::string(kArtFolder) + "Training\\" + stem + LessonOfMode(mode).ArtName + timeName + ".bmp";
}

std::string CustomCombatName(const char* stem, bool soviet, int32_t time) {
  const char* timeName = FlightTimeName(time);
  if (!timeName) return kArtFolder;
  return std::string(kArtFolder) + "CCombat\\" + stem + (soviet ? "RUS" : "US") + timeName + ".bmp";
}

// Whether the human plane, the first aircraft flagged human-flown or else
// the last aircraft, flies a type that shows the Soviet custom-combat art;
// nothing when the world holds no aircraft.
std::optional<bool> HumanIsSoviet(CWorld* world) {
  ObjectListNode* aircraft = world ? world->GetObjectsOfKind(kKindAircraft) : nullptr;
  const CPlaneObject* human = nullptr;
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    const auto* plane = static_cast<const CPlaneObject*>(node->pObject);
    if (!human || !human->bHuman) human = plane;
    if (human->bHuman) break;
  }
  CWorld::FreeObjectList(&aircraft);
  if (!human) {
    ReportError("CMoveMap: could not find human controlled A/C");
    return std::nullopt;
  }
  return AircraftTypeEntry(human->nAircraftType).Art == kSovietArt;
}

int32_t MsnTimeOfDay(const CGame& game) { return game.CCombatSettings[CGame::kMsnTimeOfDay]; }

}  // namespace

std::string CareerKneeboardName(CareerAircraftCode aircraft, int32_t mission) {
  return CareerName(kKneeboardArt, aircraft, mission);
}

std::string CareerMapName(CareerAircraftCode aircraft, int32_t mission) { return CareerName(kMapArt, aircraft, mission); }

std::string TrainingKneeboardName(GameModeId mode, int32_t msnTimeOfDay) {
  return TrainingName("KneeTxt", mode, msnTimeOfDay);
}

MovingMapArt TrainingMapArt(GameModeId mode, int32_t msnTimeOfDay) {
  return {TrainingName("TrainingMap", mode, msnTimeOfDay),
          IsTrainingMode(mode) ? LessonMapKind(LessonOfMode(mode).Kind) : kWorldMap};
}

std::string CustomCombatKneeboardName(bool soviet, int32_t timeOfDay) {
  return CustomCombatName("KneeTxtCC", soviet, timeOfDay);
}

std::string CustomCombatMapName(bool soviet, int32_t timeOfDay) { return CustomCombatName("MapCC", soviet, timeOfDay); }

std::string ChooseKneeboardName(const CGame& game, CWorld* world) {
  const GameModeId mode = game.GameMode;
  std::optional<std::string> name;
  if (mode == kCareerMode) {
    name = CareerPilotName(game, kKneeboardArt, kFirstKneeboardName);
  } else if (mode == kTestFlightMode) {
    name = CustomCombatKneeboardName(false, 1);
  } else if (IsTrainingMode(mode)) {
    name = TrainingKneeboardName(mode, MsnTimeOfDay(game));
  } else if (IsCustomCombat(mode)) {
    if (const std::optional<bool> soviet = HumanIsSoviet(world)) name = CustomCombatKneeboardName(*soviet, game.SkyTime);
  }
  return name.value_or(kFirstKneeboardName);
}

MovingMapArt ChooseMovingMapArt(const CGame& game, CWorld* world) {
  const GameModeId mode = game.GameMode;
  if (mode == kCareerMode) {
    return {CareerPilotName(game, kMapArt, "ArtWork\\YAK9map1.bmp").value_or(kFirstMapName), kWorldMap};
  }
  if (mode == kTestFlightMode) return {CustomCombatMapName(false, 0), kWorldMap};
  if (IsTrainingMode(mode)) return TrainingMapArt(mode, MsnTimeOfDay(game));
  if (IsCustomCombat(mode)) {
    if (const std::optional<bool> soviet = HumanIsSoviet(world)) return {CustomCombatMapName(*soviet, game.SkyTime)};
  }
  return {kFirstMapName, kWorldMap};
}
