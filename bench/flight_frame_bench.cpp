// Whole frames of the built stand-in test flight, headless on one core: the
// program's main-loop pass (simulation, cockpit, world render with its
// rasterizer, screen layer, presentation), and apart from it the
// simulation's processes, the world's render pass without its triangles and
// the triangles themselves (assembly and rasterizer, as the 3D device times
// them); last, whole frames with sixteen aircraft firing, each with the
// cockpit panel's keyed copy timed apart by its opaque runs against the
// copies in groups and pixel by pixel, and sixteen AI pilots thinking. Every
// run reports the peak memory of the process.
//
// The test flight's data set is written once, by a child process
// (test_flight.h), so the peak memory is the flight's own. Run headless:
// KELVO_HEADLESS=1.

#include <benchmark/benchmark.h>
#include <numbers>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/ai_pilot_table.h"
#include "cockpit/overlay.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/process_ids.h"
#include "core/setup_process.h"
#include "core/system_requests.h"
#include "flight/flight_model_table.h"
#include "platform/clock.h"
#include "platform/d3d/d3d_device.h"
#include "platform/input/event_source.h"
#include "platform/peak_memory.h"
#include "platform/surface/blitter.h"
#include "platform/surface/surface.h"
#include "render/framework/render_context.h"
#include "render/world/world.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "test_flight.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr int32_t kFiringAircraft = 16;
constexpr uint32_t kAIPlaneMask = 0x40010;
// The frames each case that flies the flight on times, the same on every
// run: a case runs once, so every run times the same stretch of the flight
// (left to pick its count, the library runs a case several times over a
// flight that goes on between them). The sixteen aircraft keep firing over
// these frames, 50-90 rounds in the air.
constexpr int64_t kFlownFrames = 1000;
// The simulation's processes: world objects, land pager, mission director,
// flak sites.
constexpr int32_t kSimulationIds[] = {WORLD_OBJECT_PROCESS_ID, LAND_PAGER_PROCESS_ID, MISSION_DIR_PROCESS_ID,
                                      FLAK_SITES_PROCESS_ID};

using bench::Flight;

Flight& TheFlight() {
  static Flight flight(bench::FlightClock::FixedStep, kFrameMs);
  return flight;
}

void ReportMemory(benchmark::State& state) {
  state.counters["peak_memory_MiB"] = double(platform::PeakMemoryKiB()) / 1024.0;
}

bool Ready(benchmark::State& state) {
  if (TheFlight().ok_) return true;
  state.SkipWithError(TheFlight().error_.c_str());
  return false;
}

using Clock = std::chrono::steady_clock;

// How the cockpit panel is copied onto the back buffer: by its opaque runs,
// as the screen layer's blit now does, or by the keyed copies before them,
// eight pixels at a time and pixel by pixel (the anchors).
enum class PanelCopy { ByOpaqueRuns, InGroups, PixelByPixel };

// Seconds of one keyed copy of the cockpit panel the last frame left in the
// overlay onto the back buffer.
double PanelCopySeconds(PanelCopy way) {
  auto* overlay = static_cast<COverlay*>(GetGame()->FindProcess(OVERLAY_PROCESS_ID));
  platform::Surface* panel = overlay ? overlay->pOverlaySurface : nullptr;
  platform::Surface* screen = GetGame()->pBackBuffer;
  platform::ColorKey key;
  if (!panel || !screen || platform::Failed(panel->GetColorKey(platform::ColorKeySourceBlt, key))) return 0;
  const OverlayView& view = overlay->Views[size_t(overlay->CurView)];
  const platform::Rect whole{0, 0, panel->Width(), panel->Height()};
  if (way == PanelCopy::ByOpaqueRuns) {
    const Clock::time_point start = Clock::now();
    const platform::SurfaceResult result =
        screen->BltFast(view.X, view.Y, panel, &whole, platform::BltFastSourceColorKey | platform::BltFastWait);
    const Clock::time_point end = Clock::now();
    return platform::Failed(result) ? 0 : std::chrono::duration<double>(end - start).count();
  }
  platform::PixelBuffer from;
  platform::PixelBuffer onto;
  if (platform::Failed(panel->Lock(nullptr, from, platform::LockReadOnly))) return 0;
  if (platform::Failed(screen->Lock(nullptr, onto, 0))) {
    panel->Unlock();
    return 0;
  }
  const platform::Rect target{view.X, view.Y, view.X + from.width, view.Y + from.height};
  const platform::KeyedRows rows =
      way == PanelCopy::InGroups ? platform::KeyedRows::InGroups : platform::KeyedRows::PixelByPixel;
  const Clock::time_point start = Clock::now();
  platform::CopyPixels(onto, target, from, whole, &key, rows);
  const Clock::time_point end = Clock::now();
  screen->Unlock();
  panel->Unlock();
  return std::chrono::duration<double>(end - start).count();
}

// Whole frames of the flight with sixteen aircraft firing: the test flight's
// three and thirteen more with the MiG's guns, in a ring 1500 ft round the
// player; every frame the player holds the trigger and each AI aircraft
// fires its next gun (the AI holds fire at 50 live rounds, as it does in a
// flight). The test flight's own aircraft take no hits meanwhile, and the
// added aircraft leave the flight afterwards. It runs first, while the test
// flight's own aircraft still fly.
void BM_SixteenAircraftFiring(benchmark::State& state) {
  if (!Ready(state)) return;
  Flight& flight = TheFlight();
  CWorld* world = flight.World();
  if (!world) {
    state.SkipWithError("the test flight is over");
    return;
  }
  std::vector<CPlaneObject*> planes;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) {
    if (node->pItem->nKind == kKindAircraft) planes.push_back(static_cast<CPlaneObject*>(node->pItem));
  }
  CPlaneObject* player = nullptr;
  CPlaneObject* gunner = nullptr;
  for (CPlaneObject* plane : planes) (plane->bHuman ? player : gunner) = plane;
  if (!player || !gunner) {
    state.SkipWithError("the test flight has no player or no AI aircraft");
    return;
  }
  // The flight's own aircraft take no hits, so the cases after this one
  // find them as they were.
  const std::vector<CPlaneObject*> own = planes;
  for (CPlaneObject* plane : own) plane->bInvulnerable = 1;
  std::vector<CPlaneObject*> added;
  for (int32_t slot = int32_t(planes.size()); slot < kFiringAircraft; ++slot) {
    auto* plane = new CPlaneObject(GetGame(), GetExecuteList(), GetPostOffice(), GetGameHandle(), world,
                                   gunner->nModelIndex, kAIPlaneMask);
    const float angle = 2 * std::numbers::pi_v<float> * float(slot) / float(kFiringAircraft);
    MoveTo(*plane, player->vPosition.x + 1500 * std::cos(angle), player->vPosition.y + 1500 * std::sin(angle),
           player->vPosition.z);
    std::copy(&gunner->mOrient[0][0], &gunner->mOrient[0][0] + 9, &plane->mOrient[0][0]);
    plane->vVelocity = gunner->vVelocity;
    plane->nPlaneId = slot;
    plane->NumGuns = gunner->NumGuns;
    std::copy(gunner->GunType, gunner->GunType + CPlaneObject::kMaxGuns, plane->GunType);
    std::copy(gunner->vGunPos, gunner->vGunPos + CPlaneObject::kMaxGuns, plane->vGunPos);
    std::copy(gunner->vGunDir, gunner->vGunDir + CPlaneObject::kMaxGuns, plane->vGunDir);
    std::copy(gunner->fMuzzleSpeed, gunner->fMuzzleSpeed + CPlaneObject::kMaxGuns, plane->fMuzzleSpeed);
    plane->RoundsPerShot = 0;
    added.push_back(plane);
    planes.push_back(plane);
  }
  for (CPlaneObject* plane : planes) plane->nAmmo = std::max(plane->nAmmo, 1000);
  int64_t rounds = 0;
  double byRuns = 0;
  double inGroups = 0;
  double pixelByPixel = 0;
  double frames = 0;
  for (auto _ : state) {
    // Aircraft that crash leave the world, so the firing ones are found anew
    // each frame.
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind != kKindAircraft) continue;
      auto* plane = static_cast<CPlaneObject*>(node->pItem);
      plane->bHuman ? plane->FireGuns(GetGame(), 1) : plane->AIFireGuns();
    }
    const Clock::time_point start = Clock::now();
    flight.Passes(1);
    frames += std::chrono::duration<double>(Clock::now() - start).count();
    rounds += GetGame()->NumLiveRounds;
    state.PauseTiming();
    byRuns += PanelCopySeconds(PanelCopy::ByOpaqueRuns);
    inGroups += PanelCopySeconds(PanelCopy::InGroups);
    pixelByPixel += PanelCopySeconds(PanelCopy::PixelByPixel);
    state.ResumeTiming();
  }
  const double iterations = double(state.iterations());
  state.counters["panel_by_runs_ms"] = byRuns * 1e3 / iterations;
  state.counters["panel_in_groups_ms"] = inGroups * 1e3 / iterations;
  state.counters["panel_pixel_by_pixel_ms"] = pixelByPixel * 1e3 / iterations;
  state.counters["panel_ratio_vs_in_groups"] = byRuns > 0 ? inGroups / byRuns : 0;
  state.counters["panel_ratio_vs_pixel_by_pixel"] = byRuns > 0 ? pixelByPixel / byRuns : 0;
  state.counters["panel_share_of_frame"] = frames > 0 ? byRuns / frames : 0;
  state.counters["panel_in_groups_share_of_frame"] = frames > 0 ? inGroups / frames : 0;
  state.counters["aircraft"] = double(planes.size());
  state.counters["live_rounds"] = double(rounds) / double(state.iterations());
  ReportMemory(state);
  // Of the aircraft still in the world (a crashed one has left it), the
  // flight's own are vulnerable again and the added ones are deleted by the
  // system process.
  for (auto* node = world->Objects.pHead; node; node = node->pNext) {
    CWorldObject* object = node->pItem;
    if (std::find(own.begin(), own.end(), object) != own.end()) static_cast<CPlaneObject*>(object)->bInvulnerable = 0;
    if (std::find(added.begin(), added.end(), object) != added.end())
      PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, object);
  }
  flight.Passes(1);
}
BENCHMARK(BM_SixteenAircraftFiring)->Unit(benchmark::kMillisecond)->Iterations(kFlownFrames);

// Sixteen AI pilots thinking: eight aircraft a side, of eight types, in a
// ring 3000 ft round the player, each pilot running its think cycle once
// per iteration (one physics sub-step: the gun test, the tactic routine and,
// every 61st call, the re-planning over the sixteen). The aircraft stay in
// place, so each pilot keeps re-planning on the same picture.
void BM_SixteenAIPilotsThinking(benchmark::State& state) {
  if (!Ready(state)) return;
  Flight& flight = TheFlight();
  CWorld* world = flight.World();
  CPlaneObject* player = nullptr;
  for (auto* node = world ? world->Objects.pHead : nullptr; node; node = node->pNext) {
    if (node->pItem->nKind == kKindAircraft && static_cast<CPlaneObject*>(node->pItem)->bHuman)
      player = static_cast<CPlaneObject*>(node->pItem);
  }
  if (!player) {
    state.SkipWithError("the test flight has no player");
    return;
  }
  constexpr AircraftTypeCode kTypes[8] = {kF86TypeCode, kMig15TypeCode, kF51TypeCode, kYak9TypeCode,
                                          kB29TypeCode, kF9FTypeCode, kF86bTypeCode, kLa7TypeCode};
  std::vector<CPlaneObject*> pilots;
  for (int32_t slot = 0; slot < kFiringAircraft; ++slot) {
    auto* plane = new CPlaneObject(GetGame(), GetExecuteList(), GetPostOffice(), GetGameHandle(), world,
                                   player->nModelIndex, kAIPlaneMask);
    const float angle = 2 * std::numbers::pi_v<float> * float(slot) / float(kFiringAircraft);
    MoveTo(*plane, player->vPosition.x + 3000 * std::cos(angle), player->vPosition.y + 3000 * std::sin(angle),
           player->vPosition.z);
    plane->nPlaneId = slot;
    plane->nSide = slot % 2;
    plane->nAircraftType = kTypes[slot % 8];
    plane->fControlMode = 0;
    plane->bOnGround = 0;
    plane->nAmmo = 1000;
    plane->fAltitude = -plane->vPosition.z;
    plane->fSpeed = 500;
    plane->SetOrientation(0, 0, angle + 1.5708f);
    plane->vVelocity = {500 * plane->mOrient[0][0], 500 * plane->mOrient[0][1], 0};
    plane->pAIPilot = MakeAIPilot(plane);
    plane->pFlightModel = MakeFlightModel(plane);
    plane->pAIPilot->fAggression = 1;
    pilots.push_back(plane);
  }
  for (CPlaneObject* plane : pilots) std::copy(pilots.begin(), pilots.end(), plane->pAIPilot->apSlotPlane);
  int64_t attacking = 0;
  for (auto _ : state) {
    for (CPlaneObject* plane : pilots) plane->pAIPilot->Think(plane);
    for (CPlaneObject* plane : pilots) attacking += plane->pAIPilot->pTarget ? 1 : 0;
  }
  state.counters["pilots"] = double(pilots.size());
  state.counters["with_target"] = double(attacking) / double(state.iterations());
  ReportMemory(state);
  for (CPlaneObject* plane : pilots) PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, plane);
  flight.Passes(1);
}
BENCHMARK(BM_SixteenAIPilotsThinking)->Unit(benchmark::kMicrosecond);

// One pass of the main loop in flight: the whole frame.
void BM_FlightFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  Flight& flight = TheFlight();
  const uint64_t before = flight.TriangleNanoseconds();
  for (auto _ : state) flight.Passes(1);
  state.counters["triangles_ms_per_frame"] =
      double(flight.TriangleNanoseconds() - before) / 1e6 / double(state.iterations());
  ReportMemory(state);
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMillisecond)->Iterations(kFlownFrames);

// The simulation's processes of one frame, each frame 16 ms later.
void BM_FlightSimulation(benchmark::State& state) {
  if (!Ready(state)) return;
  CExecuteList* executeList = GetExecuteList();
  std::vector<CProcessObj*> processes;
  for (int32_t id : kSimulationIds) GetGame()->CollectProcesses(processes, id);
  for (auto _ : state) {
    executeList->FrameTime += kFrameMs / 1000.0;
    for (CProcessObj* process : processes) benchmark::DoNotOptimize(process->Execute());
  }
  state.counters["processes"] = double(processes.size());
  ReportMemory(state);
}
BENCHMARK(BM_FlightSimulation)->Unit(benchmark::kMillisecond)->Iterations(kFlownFrames);

// The 3D view of the flight's camera (the world's render pass in its
// scene): the time without the triangles, and the triangles' assembly and
// rasterizer apart.
void BM_WorldRender(benchmark::State& state) {
  if (!Ready(state)) return;
  Flight& flight = TheFlight();
  CProcessObj* view = GetGame()->FindProcess(VIEW_PROCESS_ID);
  platform::d3d::Device* device = pRenderContext->pDevice;
  uint64_t triangles = 0;
  for (auto _ : state) {
    const uint64_t before = flight.TriangleNanoseconds();
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(view->Execute());
    device->EndScene();
    const double total = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t spent = flight.TriangleNanoseconds() - before;
    triangles += spent;
    state.SetIterationTime(total - double(spent) / 1e9);
  }
  state.counters["rasterizer_ms"] = double(triangles) / 1e6 / double(state.iterations());
  ReportMemory(state);
}
BENCHMARK(BM_WorldRender)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
