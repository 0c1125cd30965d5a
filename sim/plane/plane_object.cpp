/*
 * Gives a new aircraft a full set of starting values and frees what it owns at the end. The
 * constructor places it in level flight, then two helpers fill the store and gun positions and the
 * zone and nav tables. The AI pilot, flight model, moving parts and force monitor stay null until
 * attached later.
 */
#include "sim/plane/plane_object.h"

#include "core/execute_list.h"
#include "core/game.h"
#include "core/model_files.h"
#include "core/process_ids.h"
#include "render/model/model_instance.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/force_feedback_monitor.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_tables.h"

int32_t BailOutPlaneId = -1;

namespace {

constexpr int32_t kShadowModel = kShadowsModel;

}  // namespace

CPlaneObject::CPlaneObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                           CGameHandle* gameHandle, CWorld* world, int32_t modelIndex, uint32_t classMask)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindAircraft, modelIndex, kMovingList,
                   classMask | STREAM_DONE_MESSAGE_CLASS) {
  pModel = dynamic_cast<CModelInstance*>(pVisual);
  if (pModel) {
    pModel->SelectVariant(0);
  } else {
    // The cast gives null for a missing visual or one of another class; construction still runs to
    // its end, so bFailed is what tells of it.
    bFailed = 1;
  }
  fViewDistance = 90;
  vEyeOffset = {0, 0, -1};
  ViewMode = 0x100;
  pViewTarget = this;
  fLastFrameTime = float(pExecuteList->FrameTime);

  SetOrientation(0, 0, 0);
  // With z down this is 10000 ft up. The zero attitude lines the body axes up with the world axes,
  // so the velocity below equals the default vBodyVelocity.
  MoveTo(*this, 1, 1, -10000);
  vVelocity = {300, 0, -21};

  bTargetInfo = pGame->IsNetworkGame() ? 1 : 0;

  for (int i = 0; i < kNumProps; ++i) {
    vPropAxisX[i] = {1, 0, 0};
    vPropAxisY[i] = {0, 1, 0};
    vPropAxisZ[i] = {0, 0, 1};
  }
  SetStartingStores();
  SetLandingZonesAndNavPoints();

  pShadow = dynamic_cast<CModelInstance*>(pWorld->CreateVisual(kShadowModel, kShadowList));
  NetStateTime = -10;
  LastHitBy = 16;

  pScreen = static_cast<CScreenObj*>(pGame->FindProcess(SCREEN_PROCESS_ID));
  TimeOfDay = pGame->SkyTime;
  fSpawnTime = float(pExecuteList->FrameTime);
}

void CPlaneObject::SetStartingStores() {
  // Even entries lie left and odd ones right: pair 2 puts bombs at y -16 and 16 and rockets at -18
  // and 18. Both bombs of pair 0 share the centre line.
  for (int pair = 0; pair < 5; ++pair) {
    const float bombY = 8.0f * float(pair);
    vBombPoints[2 * pair] = {0, -bombY, 2};
    vBombPoints[2 * pair + 1] = {0, bombY, 2};
    const float railY = 10.0f + 4.0f * float(pair);
    vRocketRails[2 * pair] = {0, -railY, 2};
    vRocketRails[2 * pair + 1] = {0, railY, 2};
  }
  vNapalmPoints[0] = {0, 0, 2};
  vNapalmPoints[1] = {0, 0, 2};
  vNapalmPoints[2] = {0, -8, 2};
  vNapalmPoints[3] = {0, 8, 2};
  vTankPoints[0] = {0, -10, 2};
  vTankPoints[1] = {0, 10, 2};
  vTankPoints[2] = {0, -14, 2};
  vTankPoints[3] = {0, 14, 2};
  for (int gun = 0; gun < kMaxGuns; ++gun) {
    vGunPos[gun] = {50, 0, -2};
    vGunDir[gun] = {1, 0, 0};
    fMuzzleSpeed[gun] = kMuzzleSpeed;
    // AIAimedFire needs a cosine above this value, and no cosine exceeds 1, so a turret gun needs
    // a smaller cone before it can bear.
    fTurretCone[gun] = 1.0f;
  }
}

void CPlaneObject::SetLandingZonesAndNavPoints() {
  for (int32_t zone = 0; zone < kNumZones; ++zone) {
    // Zones past the own ones repeat entry 0, open to every side, so no slot stays unset.
    const LandingZone& source = kLandingZones[zone < kNumOwnZones ? zone : 0];
    ZoneCentre[zone] = source.centre;
    ZoneHalf[zone] = source.half;
    ZoneSide[zone] = zone < kNumOwnZones ? source.side : kEverySide;
  }
  for (int32_t point = 0; point < kNumNavPoints; ++point) NavTable[point] = kNavPoints[point];
}

CPlaneObject::~CPlaneObject() {
  delete pAIPilot;
  delete pFlightModel;
  delete[] pMovingParts;
  delete pForceMonitor;
}

void CPlaneObject::AttachForceMonitor() {
  if (!pGame->pForceStick) return;
  pForceMonitor = new CForceFeedbackMonitor;
  pForceMonitor->Attach(this);
}
