/*
 * Builds the smallest world in which planes can be made and flown without a window. The
 * constructor sets up the render context, device, view and world in that order, since the later
 * ones take the earlier ones, and then adds the two models that stand for aircraft and shadow. The
 * destructor takes it all down in reverse and puts the former context back.
 */
#include "tools/envelope/envelope_world.h"

#include <sstream>
#include <string>

#include "core/model_files.h"
#include "flight/flight_model_table.h"
#include "platform/surface/pixel_buffer.h"
#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/model/model_stream.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tools/writers/model_writer.h"

namespace envelope {

namespace {

constexpr int32_t kAircraftModel = 8, kShadowModel = kShadowsModel;
constexpr int kWidth = 32, kHeight = 20;

}  // namespace

// Writes the model to bytes in memory and reads them back through the model loader, so no file is
// opened.
std::unique_ptr<CModel> SquareModel(int32_t index) {
  writers::ObjectModelFile file;
  writers::MaterialRecord skin;
  skin.name = "Skin";
  file.materials = {skin};
  writers::MeshRecord mesh;
  mesh.name = "square";
  mesh.material = "Skin";
  mesh.vertices = {{-1, -1, 0, 0, 1, 0, 0, 0}, {1, -1, 0, 0, 1, 0, 0, 0}, {1, 1, 0, 0, 1, 0, 0, 0}};
  mesh.faces = {{0, 1, 2}};
  writers::LodRecord lod;
  lod.name = "lod";
  lod.boundingRadius = 20;
  lod.meshes = {mesh};
  file.variants = {{"body", 0, {lod}}};
  const std::vector<uint8_t> bytes = writers::WriteObjectModel(file);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  ModelStream stream(in, bytes.size(), "Models\\Square.mdl");
  return ReadModel(stream, index, nullptr);
}

EnvelopeWorld::EnvelopeWorld() : previousContext_(pRenderContext), colour_(kWidth * kHeight, 0) {
  // The global context is replaced for the lifetime of this object; the old one was saved in the
  // initializer list.
  pRenderContext = &context_;
  device_.SetRenderTarget(platform::PackedPixels16(colour_.data(), kWidth, kHeight), platform::PixelBuffer{});
  device_.SetViewport({0, 0, kWidth, kHeight, kWidth / 2.0f, kHeight / 2.0f, 1, 1});
  game_.bFlight = 1;
  view_ = std::make_unique<CViewObj>(&game_, &executeList_, &postOffice_, &gameHandle_);
  view_->InitDevice(&device_);
  world_ = std::make_unique<CWorld>(&game_, &executeList_, &postOffice_, &gameHandle_, view_.get());
  world_->AddModel(SquareModel(kAircraftModel).release());
  world_->AddModel(SquareModel(kShadowModel).release());
}

// Objects go first, while their world and view still exist. The loop relies on each deleted object
// leaving the list.
EnvelopeWorld::~EnvelopeWorld() {
  while (world_->Objects.pHead) delete world_->Objects.pHead->pItem;
  // The world was built with a pointer to the view, so it is destroyed before it.
  world_.reset();
  view_.reset();
  pRenderContext = previousContext_;
}

CPlaneObject* EnvelopeWorld::MakePlane(AircraftTypeCode typeCode) {
  auto* plane =
      new CPlaneObject(&game_, &executeList_, &postOffice_, &gameHandle_, world_.get(), kAircraftModel, 0x40010);
  plane->nAircraftType = typeCode;
  plane->bLocal = 1;
  // The type code must be set by now, because MakeFlightModel is given nothing but the plane.
  plane->pFlightModel = MakeFlightModel(plane);
  return plane;
}

}  // namespace envelope
