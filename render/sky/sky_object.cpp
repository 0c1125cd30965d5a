/*
 * Picks the sky for the viewer's position on each frame of a flight and keeps its layers in place.
 * Execute gets a choice from ChooseSkyState, makes or removes the deck, applies light and fog only
 * when the state changes, then moves the layers and the world box. The world holds both layers, so
 * pDome and pDeck are borrowed and are dropped once pVisual is null.
 */
#include "render/sky/sky_object.h"

#include "core/game.h"
#include "render/sky/sky_instance.h"
#include "render/sky/sky_state.h"
#include "render/world/world.h"

namespace {

bool Moved(const float* position, const float* to) {
  return position[0] != to[0] || position[1] != to[1] || position[2] != to[2];
}

void MoveTo(CSkyInstance& layer, const float* to) {
  if (!Moved(layer.position, to)) return;
  for (int i = 0; i < 3; ++i) layer.position[i] = to[i];
  layer.positionChanged = 1;
}

// Each channel must be 0 to 255, or it spills into its neighbour: (16, 32, 48) gives 0x102030.
uint32_t PackColour(const int32_t* rgb) { return uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]); }

}  // namespace

CSkyObject::CSkyObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                       CWorld* world, uint32_t classMask)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindSky, kSkyModelIndex, kSkyList, classMask) {
  fViewDistance = 90.0f;
  ViewMode = 0x100;
  mOrient[0][0] = 1.0f;
  mOrient[1][1] = 1.0f;
  mOrient[2][2] = 1.0f;
  // Null when the visual is missing or of another type; Execute then does nothing.
  pDome = dynamic_cast<CSkyInstance*>(pVisual);
  if (pDome) pDome->SetDrawOrder(1);
}

CSkyObject::~CSkyObject() {
  // After the world was cleared neither layer exists any more.
  if (pVisual) RemoveDeck();
}

void CSkyObject::MakeDeck() {
  if (pDeck) return;
  pDeck = static_cast<CSkyInstance*>(pWorld->CreateVisual(kSkyModelIndex, kSkyList));
  // The deck stays null on failure, and the next frame that wants one tries again.
  if (!pDeck) return;
  for (int i = 0; i < 3; ++i) {
    pDeck->forward[i] = mOrient[0][i];
    pDeck->right[i] = mOrient[1][i];
  }
  pDeck->SetDrawOrder(0);
}

void CSkyObject::RemoveDeck() {
  if (pDeck) pWorld->RemoveVisual(pDeck, kSkyList);
  pDeck = nullptr;
  // A new deck starts hidden. Resetting the variant makes Execute select one for it, even the same
  // as before.
  DeckVariant = -1;
}

int CSkyObject::ApplyState(int32_t state) {
  CGame& game = *pGame;
  const SkyLighting& lighting = LightingOfSkyState(state);
  game.bClearsOn = game.bZBufferOn;
  game.FogColor = PackColour(lighting.FogColor);
  game.FogStart = lighting.FogStart;
  game.FogEnd = lighting.FogEnd;
  const bool plainBackground = state >= kSkyPlainOffset && state < kSkyPlainOffset + 4;
  if (plainBackground) {
    game.bClearsOn = 1;
    const int32_t* background = lighting.Background;
    // Returning before SkyState is stored leaves the new state unapplied, so another Execute would
    // try it again.
    if (!pWorld->SetBackgroundColor(background[0], background[1], background[2])) return 0;
  }
  SkyState = state;
  float low[3], high[3];
  // A state from kSkyPlainOffset up takes its box from the variant that many keys lower, then
  // shows its own: kSkyPlainOffset + 2 uses the box of key 2.
  if (state >= kSkyPlainOffset) {
    pDome->SelectVariant(state - kSkyPlainOffset);
    pDome->GetBounds(low, high);
    pDome->SelectVariant(state);
  } else {
    pDome->SelectVariant(state);
    pDome->GetBounds(low, high);
  }
  BoxMin = {low[0], low[1], low[2]};
  BoxMax = {high[0], high[1], high[2]};
  const int32_t* sun = game.bHardware ? lighting.SunHardware : lighting.SunSoftware;
  pWorld->SetAmbientLight(lighting.Ambient, lighting.Ambient, lighting.Ambient);
  pWorld->SetSunLight(lighting.SunDirection[0], lighting.SunDirection[1], lighting.SunDirection[2], sun[0], sun[1],
                      sun[2]);
  pWorld->ApplyFogColor();
  pWorld->ApplyFogRange();
  return 1;
}

int CSkyObject::Execute() {
  if (bFailed) return 0;
  if (!pVisual) {
    // A cleared world took both layers with it.
    pDome = pDeck = nullptr;
  }
  if (!pGame->bFlight || !pDome) return 1;
  pGame->bSkyFog = 0;
  const Vec3& camera = pWorld->vCamPos;
  const float eye[3] = {camera.x, camera.y, camera.z};
  // vPosition.z is still the dome height of the previous pass here; it is overwritten only after
  // the choice.
  const SkyChoice choice = ChooseSkyState(*pGame, eye, vPosition.z);
  if (choice.DeckVariant >= 0) {
    MakeDeck();
  } else {
    RemoveDeck();
  }
  vPosition = {choice.DomePosition[0], choice.DomePosition[1], choice.DomePosition[2]};
  pGame->bSkyFog = choice.bSkyFog;
  // SkyState starts at -1, so the first state from 0 up is applied. This must precede SetWorldBox
  // below, as ApplyState fills BoxMin and BoxMax.
  if (choice.State != SkyState && !ApplyState(choice.State)) return 0;
  if (pDeck) {
    if (choice.DeckVariant != DeckVariant) {
      DeckVariant = choice.DeckVariant;
      pDeck->SelectVariant(DeckVariant);
    }
    MoveTo(*pDeck, choice.DeckPosition);
  }
  const float dome[3] = {vPosition.x, vPosition.y, vPosition.z};
  MoveTo(*pDome, dome);
  // RenderBatched passes this on as the polygon list's fog flag.
  pDome->batchState = pGame->bSkyFog;
  Vec3 low, high;
  // The stored box is relative to the dome, so it is shifted each frame: x from -500 to 500 around
  // a dome at 1000 becomes 500 to 1500.
  pWorld->SetWorldBox(Vec3Add(low, vPosition, BoxMin), Vec3Add(high, vPosition, BoxMax));
  return 1;
}
