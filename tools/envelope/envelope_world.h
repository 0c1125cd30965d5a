#pragma once
// A headless world for flying aircraft without a window or data files: a
// small software 3D device and view, a flat world at sea level holding a
// one-square model for the aircraft and their shadows, and planes made in
// it on the flight model of their type code.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/execute_list.h"
#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/post_office.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/render_context.h"

class CModel;
class CPlaneObject;
class CViewObj;
class CWorld;

namespace envelope {

// A model of one square, enough to stand for an aircraft or its shadow.
std::unique_ptr<CModel> SquareModel(int32_t index);

class EnvelopeWorld {
 public:
  EnvelopeWorld();
  ~EnvelopeWorld();
  EnvelopeWorld(const EnvelopeWorld&) = delete;
  EnvelopeWorld& operator=(const EnvelopeWorld&) = delete;

  // A plane of the type code, built with its flight model; the world owns
  // it.
  CPlaneObject* MakePlane(AircraftTypeCode typeCode);

 private:
  RenderContext context_;
  RenderContext* previousContext_;
  std::vector<uint16_t> colour_;
  platform::d3d::Device device_;
  CPostOffice postOffice_;
  CGame game_;
  CGameHandle gameHandle_{&game_};
  CExecuteList executeList_;
  std::unique_ptr<CViewObj> view_;
  std::unique_ptr<CWorld> world_;
};

}  // namespace envelope
